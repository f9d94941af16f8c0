#include "base/log.h"
#include "server/server_test.h"
#include "server/storage.h"

namespace lk::server {
namespace {

class DiskFullTest : public ServerTest {
 protected:
  DiskFullTest() {
    SetLogListener([this](LogLevel level, std::string_view line) {
      EXPECT_NE(level, LogLevel::Error) << line;
      EXPECT_EQ(line.find("rollback"), std::string_view::npos) << line;
      lines.emplace_back(line);
    });
  }

  // SQLite keeps a limit no lower than the pages in use, so the store then takes no new page, as a full disk.
  void FillDisk() { world.storage.Query("PRAGMA max_page_count = 1"); }
  void FreeDisk() { world.storage.Query("PRAGMA max_page_count = 1073741823"); }

  static bool IsDiskFull(const Json& answer) {
    return answer["error"] == Json("the world's disk is full") && answer["refused"] == Json(false);
  }

  std::vector<std::string> lines;
};

// Each new player is a login and the new player's setting-up, which together write some hundred rows.
TEST_F(DiskFullTest, WhatCannotBeStoredIsRefusedAndWhatWasAnsweredIsKept) {
  const auto accounts = [&] { return world.storage.Query("SELECT count(*) FROM accounts")[0].Long(0); };
  const int64_t accounts_before = accounts();
  FillDisk();
  std::vector<std::string> kept;
  std::vector<Client> unset;
  int full = 0;
  for (int i = 0; i < 200 && full < 4; ++i) {
    const Json login = me.Operation("login", {{"Kind", "device"}, {"Key", "filler " + std::to_string(i)}});
    if (IsDiskFull(login)) {
      ++full;
      continue;
    }
    ASSERT_TRUE(login.Has("data")) << login.Dump();
    const Client player(backend, world, login["data"]);
    const Json set_up = player.Operation("function", {{"FunctionName", "defaultPlayerSetting"}, {"Arguments", {}}});
    if (IsDiskFull(set_up)) {
      ++full;
      unset.push_back(player);
    } else {
      ASSERT_EQ(set_up["data"]["Answer"]["error"], Json()) << set_up.Dump();
      kept.push_back(player.Id());
    }
  }
  ASSERT_EQ(full, 4) << "the store never filled";
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(lines.size(), size_t(full));
  for (const std::string& line : lines) EXPECT_NE(line.find("the world's disk is full"), std::string::npos) << line;

  // A reader still gets its answer, and the store has what was answered and nothing of what was not.
  EXPECT_TRUE(me.Operation("getInventory").Has("data"));
  const auto heroes = [&](const std::string& id) { return LoadTeam(world.GetPlayer(id), "character_slot_dungeon"); };
  for (const std::string& id : kept) EXPECT_EQ(Slots(heroes(id)), Starters()) << id;
  for (const Client& player : unset) EXPECT_FALSE(player.data.Has("is_default_settings_applied"));
  EXPECT_EQ(accounts(), accounts_before + int64_t(kept.size() + unset.size()));

  FreeDisk();
  lines.clear();
  for (const Client& player : unset) {
    player.Ok("defaultPlayerSetting");
    EXPECT_EQ(Slots(heroes(player.Id())), Starters());
  }
  EXPECT_TRUE(me.Operation("login", {{"Kind", "device"}, {"Key", "after the clean-up"}}).Has("data"));
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace lk::server
