#include "backend/gateway_test.h"
#include "core/balance/mode_levels.h"
#include "server/daily_rules.h"

namespace lk {
namespace {

using DailyGatewayTest = GatewayTest;

TEST_F(DailyGatewayTest, MailIsCreditedAtOnceAndOtherKindsComeByAReload) {
  LogIn();
  const int gems = Gateway().Inventory.Gem, reloads = TimesSent("getInventory");
  const auto receiveAll = [&] {
    Gateway().RequestAttachedItemAll([ok = Success()](bool, const PostRewardListModel&) { ok(); }, Failure());
    return Outcome();
  };
  OnBackend([](server::Player& player) { player.SendMail("", "gem", 5); });
  EXPECT_EQ(receiveAll(), "ok");
  EXPECT_EQ(Gateway().Inventory.Gem, gems + 305);
  EXPECT_EQ(Gateway().Post.MailList.size(), 1u);
  EXPECT_EQ(TimesSent("getInventory"), reloads);

  for (const bool reversed : {false, true}) {
    transport->SetReversed(reversed);
    OnBackend([](server::Player& player) { player.SendMail("", "guild_token", 5); });
    EXPECT_EQ(receiveAll(), "ok");
    EXPECT_EQ(Gateway().Inventory.GuildToken, reversed ? 10 : 5);
  }

  AnswerNext("requestAttachedItemAll", {{"isFeatherLimit", true}});
  EXPECT_EQ(receiveAll(), "ok");
}

TEST_F(DailyGatewayTest, ClaimedQuestsMatchTheBackendWithoutAReload) {
  LogIn();
  const std::array quests{"quest_001", "quest_002", "quest_005", "quest_006"};
  OnBackend([&](server::Player& player) {
    player.SetLevel(ModeLevel::kGuild);
    for (const char* quest : quests) server::SeeQuestProgress(player, quest, 4);
  });
  for (const char* quest : quests) Gateway().UpdateDailyQuestProgress(quest, 4, {}, {});
  Outcome();
  Gateway().RequestDailyQuestReward("quest_005", {}, Failure());
  Gateway().RequestDailyQuestRewardAll({}, Failure());
  EXPECT_EQ(Outcome(), "");
  const auto state = [] {
    const InventoryModel& held = Gateway().Inventory;
    return std::tuple(held.Gold, held.SkipTicket.Count, held.ArenaToken, held.GuildToken,
                      ToJsonText(Gateway().DailyQuestList));
  };
  const auto credited = state();
  EXPECT_EQ(Gateway().Inventory.ArenaToken, 50);
  EXPECT_EQ(Relogin(), "ok");
  EXPECT_EQ(state(), credited);
}

}  // namespace
}  // namespace lk
