/*
 * Runs the guild flows of an advanced player through the real lobby and checks the guild model,
 * the popups and the requests to the backend afterwards. A test writes its starting state into the
 * gateway's model, may plant an answer or a fault for one named backend function, calls the lobby
 * and lets the world run before it looks. What is planted has to be in place before the call that
 * meets it. The model is shared, so references taken from it follow later changes.
 */
#include "base/clock.h"
#include "base/strings.h"
#include "battle/setup/inter_scene_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/ui/input_field.h"
#include "lobby/lobby_test.h"
#include "screens/modes_guild/guild/guild_joining.h"
#include "screens/modes_guild/guild/guild_raid_tab.h"
#include "screens/modes_guild/guild/guild_rewards.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"

namespace lk {
namespace {

// The master of a guild without rivals.
class GuildFlowTest : public LobbyTest {
 protected:
  void SetUp() override { OpenLobby(Stage::Late); }

  // Leaves the player free to found a guild of their own.
  void Disband() {
    Lobby().DeleteGuild();
    Run(1);
    // A failed ASSERT returns from this helper alone; the calling test would go on with the guild
    // still in place.
    ASSERT_FALSE(Gateway().Guild.HasGuild());
    Clock::Advance(Gateway().Setting.GuildReJoinCoolTime);
  }
  // Gives a popup time to appear and then reads it. Without an alert the answer is empty, so a
  // comparison with an expected message fails instead of reading through a null pointer.
  std::string AlertText() {
    Run(0.3f);
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    return alert ? TextIn(*alert, "contentText") : "";
  }
};

TEST_F(GuildFlowTest, AQuestsGuideFindsTheGuildsNameAndBonus) {
  for (const char* quest : {"quest_006", "quest_007"}) {
    // Reduces the model to an id, the player's own. The name and level expected below are not in
    // it, so they must have been filled in by the time the guide has opened the screen.
    Gateway().Guild = {.GuildId = Gateway().User.PlayerId};
    Lobby().GuideDailyQuest(quest);
    Run(1);
    EXPECT_TRUE(Lobby().uiPopupGuild->IsOpen());
    EXPECT_TRUE(Gateway().IsGuildMaster());
    EXPECT_EQ(Gateway().Guild.GuildName, "Beacon Hill");
    EXPECT_EQ(Gateway().Guild.GuildLevel, 1);
    ClosePopups();
  }
}

// Leaving keeps the chat that was fetched last, which must not pass for the new guild's.
TEST_F(GuildFlowTest, AFoundedGuildShowsItsOwnChat) {
  Disband();
  // Planted after the old guild is gone, so that a list cleared on leaving could not hide one that
  // founding fails to replace.
  Gateway().Guild.GuildMessageList = {{.Id = "someone", .Name = "Wren1a2b", .Message = "Farewell", .TimeStamp = 1}};
  Lobby().CreateGuild("Wick and Wax", false);
  Run(1);
  ASSERT_EQ(Gateway().Guild.GuildName, "Wick and Wax");
  EXPECT_TRUE(Gateway().Guild.GuildMessageList.empty());
}

// The field counts characters as the backend does, and stops where it stops, so whatever it holds can be founded.
TEST_F(GuildFlowTest, TheNameFieldHoldsNoMoreThanTheBackendKeeps) {
  Disband();
  Lobby().ShowCreateGuildPopup();
  Run(0.5f);
  UIPopupCreateGuild& popup = *Lobby().uiPopupCreateGuild;
  // Eighteen characters go in and sixteen stay: two syllables, a space, seven letters, a space and
  // five letters. In UTF-8 each of the syllables takes three bytes, so those sixteen take twenty;
  // a limit of sixteen bytes would have cut the name four letters earlier.
  popup.Find("textField")->As<InputField>()->SetText("등불 Lantern Keepers");
  popup.OnCreateButtonClicked();
  Run(1);
  EXPECT_EQ(Gateway().Guild.GuildName, "등불 Lantern Keepe");
}

TEST_F(GuildFlowTest, ATeamWhoseReportWasAnsweredInVainDoesNotFightAgain) {
  // The chained assignment yields its left side, so the reference follows the raid team in the
  // model while the dungeon team stays as the copy to compare with.
  CharacterSlotModel& team = Gateway().User.GuildRaidSlotInfo = Gateway().User.DungeonSlotInfo;
  Gateway().GetGuildRaidData(Success(), Failure());
  Gateway().ReportGuildRaidStart(Success(), Failure());
  ASSERT_EQ(Outcome(), "ok,ok");
  transport->FailNext("guildRaidEnd", Fault::LoseAnswer);
  Lobby().GuildRaidEnd(1);
  EXPECT_EQ(AlertText(), UiText("message_request_unsettled"));
  EXPECT_EQ(team, Gateway().User.DungeonSlotInfo);
  // Settled by a copy, answered from what the backend kept.
  Clock::Advance(5);
  Run(2);
  EXPECT_EQ(team, CharacterSlotModel());

  ClosePopups();
  Lobby().ShowGuildPopupRaid();
  Run(1);
  FindObject<GuildRaidTab>()->OnGuildRaidPlayButtonClicked();
  Run(1);
  EXPECT_EQ(team, CharacterSlotModel());
}

// The ranking tab opens after the alert and still lies beneath it, on the screen and for the back key.
TEST_F(GuildFlowTest, AFailedRaidRefreshIsAlertedAboveTheRankingTab) {
  transport->FailNext("guildRaidRefresh", Fault::Error);
  Lobby().ShowGuildPopupRaid();
  EXPECT_EQ(AlertText(), UiText("message_get_guild_raid_data_failed"));
  UIPopupGuild& screen = *Lobby().uiPopupGuild;
  EXPECT_TRUE(screen.IsOpen());
  EXPECT_EQ(screen.CurrentTabId(), UIPopupGuild::kRankingTab);
  ASSERT_TRUE(Lobby().TopPopup());
  EXPECT_TRUE(Lobby().TopPopup()->As<UIPopupAlert>());
  EXPECT_FALSE(IsCovered());
}

TEST_F(GuildFlowTest, OpponentsThatCannotBeFoundAreReportedWhicheverTabShows) {
  Gateway().Setting.guildBattleStartDayTimestamp = Clock::DayNumber() + 1;
  UIPopupGuild& screen = *Lobby().uiPopupGuild;
  screen.OpenWithValues(UIPopupGuild::kHomeTab);
  Run(1);
  // Without rivals there is nobody to take; or the board cannot be read.
  for (const bool boardFails : {false, true}) {
    if (boardFails) transport->FailNext("getLeaderboardAroundPlayer", Fault::Error);
    // Declared inside the loop, so that a failure reported in the first round cannot pass for one
    // in the second.
    bool failed = false;
    Lobby().InitForGuildArena([] {}, [&] { failed = true; });
    Run(1);
    EXPECT_TRUE(failed) << boardFails;
    EXPECT_EQ(screen.CurrentTabId(), UIPopupGuild::kHomeTab);
    EXPECT_FALSE(IsCovered());
  }
}

TEST_F(GuildFlowTest, LastWeeksRewardLiesAboveTheScreenThatOpensWithIt) {
  Gateway().Setting.guildBattleStartDayTimestamp = Clock::DayNumber() + 1;
  Gateway().Guild.ArenaOpponentList = {{}};
  AnswerNext("guildArenaRefresh", {{"lastWeekRewardGem", 20}, {"lastWeekScore", 900}});
  Lobby().ShowGuildPopupBattle();
  Run(1);
  EXPECT_TRUE(Lobby().uiPopupGuild->IsOpen());
  EXPECT_TRUE(Lobby().TopPopup() && Lobby().TopPopup()->As<UIPopupGuildReward>());
}

TEST_F(GuildFlowTest, AStartWithoutAnOpponentSpendsNoTry) {
  const Action starts[] = {[] { Lobby().GuildArenaStart(0); }, [] { Lobby().GuildBattleStart(3); },
                           [] { Lobby().GuildBattleStart(); },
                           [] {
                             // Repeats the start above after naming three protectors. The list
                             // changes in the shared model as the action runs, so this case has to
                             // come last.
                             Gateway().Guild.GuildProtectorIdList = {"character_001", "character_002", "character_003"};
                             Lobby().GuildBattleStart();
                           }};
  for (const Action& start : starts) {
    start();
    EXPECT_EQ(AlertText(), UiText("message_etc"));
    ClosePopups();
  }
  EXPECT_EQ(TimesSent("guildArenaStart") + TimesSent("guildBattleStart"), 0);
}

TEST_F(GuildFlowTest, TheVoteWarnsOfHarsherTiersAndEndsAtTheTop) {
  SettingModel& setting = Gateway().Setting;
  setting.GuildRaidBossMaxTier = 25;
  setting.GuildRaidTimeDecrement = 5;
  setting.GuildRaidTraitIncrement = 10;
  // Asks at the given tier, reads the text, then accepts. Below 25 the accept button sends an
  // agreement; at 25 the same button still sends a request, now with a refusal.
  const auto question = [&](int tier) {
    Gateway().Guild.GuildRaidData.BossTier = tier;
    AnswerNext("upgradeNextBossTier", {{"error", false}});
    Lobby().ShowAskBossUpgrade();
    const std::string text = AlertText();
    FindObject<UIPopupAlert>()->OnAcceptButton();
    Run(0.3f);
    EXPECT_EQ(ArgumentsOf("upgradeNextBossTier")["isAgree"].AsBool(), tier < 25);
    return text;
  };
  const std::string warning = UiText("message_ask_boss_upgrade_2", 5, 10);
  EXPECT_TRUE(question(10).ends_with(warning));
  EXPECT_FALSE(question(12).ends_with(warning));
  EXPECT_TRUE(question(20).ends_with(UiText("message_ask_boss_upgrade_2", 2, 10)));
  EXPECT_EQ(question(25), UiText("message_boss_tier_max"));
}

TEST_F(GuildFlowTest, AGeneratedTeamIsAQuarterOfTheGuildTeamsSums) {
  const HeroList& owned = Gateway().Inventory.PurchasedCharacterList;
  ASSERT_GE(owned.size(), 4u);
  Gateway().Guild.GuildProtectorIdList = {owned[0]->CharacterId, owned[1]->CharacterId, owned[2]->CharacterId,
                                          owned[3]->CharacterId};
  // Three heroes and a gap: the sums run over three, yet are divided by four. The fourth protector
  // is outside the team and keeps its own growth.
  Gateway().User.ArenaGuildSlotInfo = {owned[0]->CharacterId, "", owned[1]->CharacterId, owned[2]->CharacterId};
  for (int i = 0; i < 3; ++i) owned[i]->GrowthInfo = {.Star = 5, .Rank = 4, .Level = 60};
  AnswerNext("guildBattleStart", {{"error", false}});
  Lobby().GuildBattleStart();
  Run(0.3f);
  const BattleModel& battle = InterSceneManager::Instance()->BattleData;
  ASSERT_TRUE(battle.IsGuildArena);
  ASSERT_EQ(battle.EnemyList.size(), 1u);
  ASSERT_EQ(battle.EnemyList[0].size(), 4u);
  for (const HeroPtr& enemy : battle.EnemyList[0]) {
    // Twelve by four is 3 for the rank and the relic, 180 by four is 45 for the level and the
    // third skill, and fifteen by four is 3.75, cut to 3 stars. Dividing by the three heroes
    // present would give 4, 5 and 60.
    EXPECT_EQ((std::array{enemy->CharacterRank(), enemy->CharacterStar(), enemy->CharacterLevel(),
                          enemy->SlotRelicUpgrade(), enemy->Skill3Level()}),
              (std::array{3, 3, 45, 3, 45}))
        << enemy->CharacterId << ": twelve, fifteen and a hundred and eighty, each shared by four";
  }
  EXPECT_EQ(battle.Difficulty, 0);
}

}  // namespace
}  // namespace lk
