#include "backend/social_platform_manager.h"
#include "base/clock.h"
#include "core/ui/ui_popup_alert.h"
#include "lobby/lobby_test.h"
#include "platform/local_game_service.h"
#include "screens/common/list_item_slot.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_result.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_reward_result.h"

namespace lk {
namespace {

class ModeFlowsTest : public LobbyTest {
 protected:
  ModeFlowsTest() { OpenLobby(Stage::Mid); }

  // Up to its result.
  static constexpr double kSecondsOfAPlay = 10;
  void PlayFirstFloor(bool isClear) {
    Lobby().ShowDungeonInfo(1, 1, false, false);
    ClosePopups();
    Gateway().ReportDungeonStart(1, 1, false, false, 1, Success(), Failure());
    ASSERT_EQ(Outcome(), "ok");
    Clock::Advance(kSecondsOfAPlay);
    Lobby().DungeonEnd(1, 1, false, false, isClear, 1);
    Run(2);
  }
  static bool IsAlertOnTop() { return Lobby().TopPopup() && Lobby().TopPopup()->As<UIPopupAlert>(); }
  static int FinishedPlays() { return Preferences::GetInt("stat_play_count"); }
};

TEST_F(ModeFlowsTest, EachDeploymentEditsTheTeamOfItsMode) {
  using enum SlotType;
  enum Mode { Dungeon, Tower, Mine, Raid, GuildArena, Arena, Champion, Trade };
  const struct {
    Mode mode;
    int dungeon, floor;
    bool isDefence;
    SlotType team;
  } cases[] = {{Dungeon, 2, 3, false, DUNGEON},
               {Tower, 1, 3, false, TOWER},
               {Mine, 0, 0, false, MINE_1},
               {Mine, 3, 0, false, MINE_4},
               {Raid, 1, 0, false, RAID_GUILD},
               {GuildArena, 1, 2, false, ARENA_GUILD},
               {Arena, 1, 2, false, ARENA},
               {Arena, 1, 0, true, ARENA_DEFENCE},
               {Champion, 2, 0, false, CHAMPION_ARENA_2},
               {Champion, 3, 0, true, CHAMPION_ARENA_DEFENCE_3},
               {Trade, 1, 2, false, TRADE_2}};
  for (const auto& [mode, dungeon, floor, isDefence, team] : cases) {
    Lobby().ShowCharacterDeploy(dungeon, floor, mode == Tower, mode == Mine, mode == Raid, mode == GuildArena,
                                mode == Arena, mode == Champion, mode == Trade, {.IsDefence = isDefence}, {});
    EXPECT_EQ(FindObject<UIPopupDeploy>()->GetSlotTypeToUse(), team) << "mode " << mode;
  }
}

TEST_F(ModeFlowsTest, OnlyThePlacesOfADeploymentTakeAHeroOut) {
  const CharacterSlotModel& team = Gateway().User.DungeonSlotInfo;
  const HeroPtr hero = team.ToCharacterInstanceModelList().front();
  Lobby().ShowCharacterDeploy(1, 1, false, false, false, false, false, false, false, {}, {});
  ListItemSlot& place = *FindObject<ListItemSlot>();

  place.Show(hero);
  EXPECT_FALSE(place.TakesTaps());
  place.OnCharaterButtonClicked();
  EXPECT_TRUE(team.IsCharacterInSlots(hero->CharacterId));

  place.UpdateEntity(hero->CharacterId, 1, 0, 0, 1, false, SlotType::DUNGEON);
  place.OnCharaterButtonClicked();
  EXPECT_FALSE(team.IsCharacterInSlots(hero->CharacterId));
  EXPECT_EQ(team.Slot4, "");
}

TEST_F(ModeFlowsTest, OnlyAClearEarnsTheAchievement) {
  SocialPlatformManager::Instance()->LoginSocialService({}, {});
  Run(1);
  PlayFirstFloor(false);
  EXPECT_EQ(LocalGameService::Progress("achievement_first_dungeon_clear"), 0);
  PlayFirstFloor(true);
  EXPECT_EQ(LocalGameService::Progress("achievement_first_dungeon_clear"), 100);
}

TEST_F(ModeFlowsTest, ASweepLeadsOnOnlyWithTheFreshLimits) {
  // A normal dungeon has no limits to fetch.
  for (const auto& [isHard, limitsFail] : {std::pair{false, false}, {true, false}, {true, true}}) {
    AnswerNext("dungeonStart", Json::Object());
    AnswerNext("dungeonEndSkipped", {{"rewardTotalGold", 10}, {"rewardItemsList", "{}"}});
    if (limitsFail) transport->FailNext("dailyAllowedCountAndUsedCounts", Fault::Error);
    bool ledOn = false;
    Lobby().DungeonSkip(1, 1, isHard, false, 1, [&] { ledOn = true; });
    Run(2);
    EXPECT_EQ(ledOn, !limitsFail) << isHard;
    EXPECT_EQ(TimesSent("dailyAllowedCountAndUsedCounts") > 0, isHard);
    EXPECT_FALSE(IsCovered());
    ClosePopups();
  }
}

TEST_F(ModeFlowsTest, AResultThatIsClosedTwiceLeadsOnOnce) {
  for (const bool isClear : {false, true}) {
    const int plays = FinishedPlays();
    PlayFirstFloor(isClear);
    UIPopup* last = FindObject<UIPopupDungeonResult>();
    ASSERT_TRUE(last);
    if (isClear) {
      last->Close();
      last = FindObject<UIPopupDungeonRewardResult>();
      ASSERT_TRUE(last);
      Run(1);
    }
    EXPECT_EQ(FinishedPlays(), plays);
    last->Close();
    last->Close();
    EXPECT_EQ(FinishedPlays(), plays + 1);
  }
}

TEST_F(ModeFlowsTest, AHeroAtTheEndOfTheLevelTableHasAFullBar) {
  const std::string id = Gateway().User.DungeonSlotInfo.Slot1;
  Gateway().Inventory.GetPurchasedCharacterInfo(id)->GrowthInfo.Level = Balance().LevelCount();
  Lobby().ShowDungeonResult({});
  Run(2);
  EXPECT_EQ(FindObject<ListItemResultCharacter>()->Find("expSlider")->As<Slider>()->value(), 1);
}

TEST_F(ModeFlowsTest, AStartWithNobodyToFightSpendsNoTry) {
  Gateway().TowerBalanceInfo.MonsterTable.clear();
  const std::pair<const char*, Action> starts[] = {{"towerStart", [] { Lobby().TowerStart(1); }},
                                                   {"arenaStart", [] { Lobby().ArenaStart(0); }},
                                                   {"championArenaStart", [] { Lobby().ChampionArenaStart(0); }}};
  // No opponent at that place, and then one whose team has not come.
  for (const bool listed : {false, true}) {
    if (listed) Gateway().Arena.ArenaOpponentList = Gateway().ChampionArena.ArenaOpponentList = {{}};
    for (const auto& [function, start] : starts) {
      start();
      Run(1);
      EXPECT_EQ(TimesSent(function), 0) << function;
      EXPECT_TRUE(IsAlertOnTop()) << function;
      EXPECT_FALSE(IsCovered()) << function;
      ClosePopups();
    }
  }
}

// The deployment has closed by then, so a defence that was not saved must say so.
TEST_F(ModeFlowsTest, AFailedDefenceSaveAlerts) {
  const std::pair<const char*, Action> saves[] = {
      {"setArenaDefenceTeam", [] { Lobby().SetDefenceTeam(); }},
      {"setChampionArenaDefenceTeam", [] { Lobby().SetChampionDefenceTeam(); }}};
  for (const auto& [function, save] : saves) {
    transport->FailNext(function, Fault::Error);
    save();
    Run(1);
    EXPECT_EQ(TimesSent(function), 1) << function;
    EXPECT_TRUE(IsAlertOnTop()) << function;
    EXPECT_FALSE(IsCovered()) << function;
    ClosePopups();
  }
}

}  // namespace
}  // namespace lk
