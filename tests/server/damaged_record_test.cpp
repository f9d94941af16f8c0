/*
 * Breaks stored JSON behind the server's back and checks that a player can still log in and play,
 * and that one unreadable guild does not hide the rest. The fixture's log listener fails the test
 * on an Error line and counts the lines that say a record was set aside, so both tests judge the
 * server by its answers and by its log together.
 */
#include "base/log.h"
#include "server/server_test.h"
#include "server/storage.h"

namespace lk::server {
namespace {

class DamagedRecordTest : public WorldTest {
 protected:
  DamagedRecordTest() {
    SetLogListener([this](LogLevel level, std::string_view line) {
      EXPECT_NE(level, LogLevel::Error) << line;
      if (line.find("set aside") != std::string_view::npos) ++set_aside;
    });
  }

  // Every stored value of the collections whose names begin so becomes text that no reader can take.
  int Damage(const std::string& collections) {
    // substr compares the prefix as plain text, where LIKE would take % and _ as wildcards.
    return world.storage.Run("UPDATE documents SET value = '{\"broken' WHERE substr(collection, 1, length(?1)) = ?1",
                             {collections});
  }

  int set_aside = 0;
};

TEST_F(DamagedRecordTest, APlayerWhoseRecordsCannotBeReadStillPlays) {
  backend.PrepareGuest("damaged", Stage::Late);
  const std::string id = LogIn("damaged").Id();
  // The slash ends the prefix: without it the id p1 would also match the collections of p10.
  ASSERT_GT(Damage(id + "/"), 20);

  const Client late = LogIn("damaged");
  ASSERT_EQ(late.Id(), id);
  for (const char* function : {"getGuildDataAndReward", "arenaRefresh", "championArenaRefresh", "mineRefresh",
                               "dailyQuestProgress", "requestAttachedItemAll", "dailyAllowedCountAndUsedCounts"}) {
    late.Send(function);
  }
  EXPECT_FALSE(late.Operation("getInventory").Has("error"));
  EXPECT_FALSE(LogIn("damaged").Operation("getReadOnlyData").Has("error"));
  EXPECT_GT(set_aside, 0);
  // Kept where nothing reads it, for whoever mends it by hand.
  EXPECT_FALSE(
      world.storage.Query("SELECT 1 FROM documents WHERE collection = ?", {"damaged/" + id + "/data"}).empty());
}

TEST_F(DamagedRecordTest, ADamagedGuildLeavesTheOthersListed) {
  Client seeker = NewPlayer();
  seeker.SetLevel(30);
  const std::string server_id = seeker.ServerId();
  const auto guilds =
      world.storage.Query("SELECT key FROM documents WHERE collection = ? ORDER BY key", {"world/guilds/" + server_id});
  ASSERT_GT(guilds.size(), 2u);
  world.storage.Run("UPDATE documents SET value = 'null, broken' WHERE collection = ? AND key = ?",
                    {"world/guilds/" + server_id, guilds[0].Text(0)});

  const Json offered = seeker.Ok("getGuildRecommendation");
  EXPECT_GT(offered["guildList"].AsString().size(), 20u);
  EXPECT_FALSE(seeker.Ok("getGuildArenaRank").Has("error"));
  EXPECT_TRUE(seeker.Refused("getGuildWithId", {{"guildId", guilds[0].Text(0)}}));
  seeker.Ok("getGuildWithId", {{"guildId", guilds[1].Text(0)}});
  // Listing, ranking and looking up all come after the damage, yet the broken guild is set aside
  // once, not at each read.
  EXPECT_EQ(set_aside, 1);
}

}  // namespace
}  // namespace lk::server
