/*
 * Covers the way from choosing a team to seeing a result in the dungeon, tower, mine, raid, arena
 * and trade modes, mainly where something is refused, fails or is done twice. The battle itself is
 * not fought: a play is a start reported to the backend, some time on the clock and an end given
 * to the lobby. Answers and faults are planted under a function's name before the call that meets
 * them. After a failure the tests typically expect an alert and no loading cover left behind.
 */
#include "backend/social_platform_manager.h"
#include "base/clock.h"
#include "base/format.h"
#include "battle/setup/inter_scene_manager.h"
#include "core/balance/hero_growth.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/ui/ui.h"
#include "lobby/lobby_test.h"
#include "platform/local_game_service.h"
#include "screens/common/list_item_slot.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/gear_views.h"
#include "screens/heroes_shop_account/heroes/ui_popup_item_upgrade_info.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_info.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_result.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_reward_result.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_world_map.h"
#include "screens/modes_guild/mine_trade/ui_popup_ingredient.h"

namespace lk {
namespace {

class ModeFlowsTest : public LobbyTest {
 protected:
  ModeFlowsTest() { OpenLobby(Stage::Mid); }

  // Up to its result.
  static constexpr double kSecondsOfAPlay = 10;
  // Showing the floor comes first and its popup is closed again; the start then goes to the
  // gateway directly, past the battle scene. The caller decides whether the floor counts as
  // cleared, and the final wait lets the result popup open.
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
  // A stored counter, so tests compare it with an earlier reading and not with zero.
  static int FinishedPlays() { return Preferences::GetInt("stat_play_count"); }
};

TEST_F(ModeFlowsTest, EachDeploymentEditsTheTeamOfItsMode) {
  using enum SlotType;
  enum Mode { Dungeon, Tower, Mine, Raid, GuildArena, Arena, Champion, Trade };
  // Numbering differs by mode. Mines count from zero, so 0 is the first team and 3 the fourth;
  // champion teams count from one, so 2 is the second; a trade takes its team from the other
  // number, here 2. For the arena and the champions the defence flag switches to a separate team.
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

  // Show makes the place a mere picture, so a tap leaves the team alone.
  place.Show(hero);
  EXPECT_FALSE(place.TakesTaps());
  place.OnCharaterButtonClicked();
  EXPECT_TRUE(team.IsCharacterInSlots(hero->CharacterId));

  // UpdateEntity ties the same place to a team, after which the same tap takes the hero out.
  place.UpdateEntity(hero->CharacterId, 1, 0, 0, 1, false, SlotType::DUNGEON);
  place.OnCharaterButtonClicked();
  EXPECT_FALSE(team.IsCharacterInSlots(hero->CharacterId));
  EXPECT_EQ(team.Slot4, "");
}

TEST_F(ModeFlowsTest, TheIngredientChoiceTotalsItsEntriesAndTakesOffNoMoreThanWasChosen) {
  Lobby().ShowIngredientInventoryPopup("trade_01", 1, 1, 30, 2, 1);
  // Writes entries and total in one line, so a comparison also catches a wrong order, an entry
  // left at zero or a total that has drifted.
  const auto choice = [] {
    std::string text;
    for (const IngredientModel& entry : Gateway().SelectedIngredientList)
      text += Format("{0}x{1} ", entry.Id, entry.Count);
    return text + "= " + std::to_string(Gateway().TotalSelectedIngredientCount);
  };
  for (int i = 0; i < 3; ++i) Lobby().AddIngredientForTrade("ingredient_01_01", 1);
  Lobby().AddIngredientForTrade("ingredient_02_01", 1);
  EXPECT_EQ(choice(), "ingredient_01_01x3 ingredient_02_01x1 = 4");
  Lobby().SubIngredientForTrade("ingredient_03_01", 1);
  EXPECT_EQ(choice(), "ingredient_01_01x3 ingredient_02_01x1 = 4");
  // Five are asked back where three were chosen: the entry goes and the total falls by three, from
  // 4 to 1.
  Lobby().SubIngredientForTrade("ingredient_01_01", 5);
  EXPECT_EQ(choice(), "ingredient_02_01x1 = 1");
  Lobby().SubIngredientForTrade("ingredient_02_01", 1);
  EXPECT_EQ(choice(), "= 0");

  // Opening the picker starts a new choice, whatever was left from the last.
  Lobby().AddIngredientForTrade("ingredient_01_01", 2);
  Lobby().ShowIngredientInventoryPopup("trade_01", 1, 1, 30, 2, 1);
  EXPECT_EQ(choice(), "= 0");
}

TEST_F(ModeFlowsTest, ARefusedExpeditionClosesItsChoicesSaysWhyAndKeepsTheIngredients) {
  // The reason becomes a text key in two ways, with a longer prefix for the daily limit and a
  // short one for the trade limit; without a reason the general message is shown.
  const std::pair<Json, std::string> cases[] = {
      {{{"error", true}, {"reasonOfError", "exceeded_daily_limit"}}, "message_dungeon_start_fail_exceeded_daily_limit"},
      {{{"error", true}, {"reasonOfError", "trade_over_limit"}}, "message_trade_over_limit"},
      {{{"error", true}}, "message_etc"}};
  for (const auto& [answer, key] : cases) {
    // Reopening empties the choice, so the two goods added next are the whole of it in each round
    // and do not grow to four and six.
    Lobby().ShowIngredientInventoryPopup("trade_01", 1, 1, 30, 2, 1);
    Lobby().AddIngredientForTrade("ingredient_01_02", 2);
    Lobby().uiPopupIngredient->OnConfirmButtonClicked();
    Run(1);
    ASSERT_TRUE(Lobby().uiPopupDeploy->IsOpen());
    AnswerNext("startTrade", answer);
    Lobby().TradeStart(1, 1);
    Run(1);
    EXPECT_FALSE(Lobby().uiPopupIngredient->IsOpen()) << key;
    EXPECT_FALSE(Lobby().uiPopupDeploy->IsOpen()) << key;
    EXPECT_FALSE(IsCovered()) << key;
    // The choice outlives its popup, so the refusal has cost the player nothing.
    EXPECT_EQ(Gateway().TotalSelectedIngredientCount, 2) << key;
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    ASSERT_TRUE(alert) << key;
    EXPECT_EQ(TextIn(*alert, "contentText"), UiText(key));
    ClosePopups();
  }
}

// The picker lists the owned goods of the region's tier, and each plus stops at what is owned and at the region's most.
TEST_F(ModeFlowsTest, ThePickerStopsAtWhatIsOwnedAndAtTheMost) {
  // Two of these five goods are listed below. The first is left out in spite of its fifty, the
  // fourth ends in another number and the last is owned zero times.
  Gateway().Inventory.OwnedIngredientInfo.IngredientList = {{"ingredient_01_01", 50},
                                                            {"ingredient_02_01", 3},
                                                            {"ingredient_03_01", 9},
                                                            {"ingredient_04_02", 9},
                                                            {"ingredient_05_01", 0}};
  // The most is 5, and 3 is what a chosen good is worth: five of them promise 15 further down.
  Lobby().ShowIngredientInventoryPopup("trade_03", 1, 1, 5, 3, 1);
  Run(0.5f);
  UIPopupIngredient& picker = *Lobby().uiPopupIngredient;
  const auto rows = picker.Find("ingredientListParentTransform")->Children<ListItemIngredientPickUp>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(picker.Find("noIngredientText"));
  ListItemIngredientPickUp &few = *rows[0], &many = *rows[1];
  ASSERT_EQ(TextIn(few, "nameText"), EntityText("ingredient_02_01"));
  ASSERT_EQ(TextIn(many, "nameText"), EntityText("ingredient_03_01"));
  const auto plus = [](ListItemIngredientPickUp& row) { return row.Find("plusButton")->As<Button>()->interactable; };

  // Three are owned and three are taken, so the button goes off two short of the most.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(plus(few)) << i;
    few.OnPlusButtonClicked();
  }
  EXPECT_EQ(TextIn(few, "onwedCountText"), "0");
  EXPECT_FALSE(plus(few));
  // Two more bring the total from 3 to 5, where the most stops a row that still has seven in
  // stock.
  many.OnPlusButtonClicked();
  many.OnPlusButtonClicked();
  EXPECT_FALSE(plus(many)) << "the most is reached";
  EXPECT_EQ(TextIn(picker, "ingredientCountText"), "5 / 5");
  EXPECT_EQ(TextIn(picker, "tradeTokenRewardText"), UiText("trade_token_reward", 15));
  // Giving one back makes room, but helps only the row with stock left.
  many.OnMinusButtonClicked();
  EXPECT_TRUE(plus(many));
  EXPECT_FALSE(plus(few));

  // The same popup opens anew with another third number, for which none of the goods fits; the
  // rows of the earlier list must be gone.
  Lobby().ShowIngredientInventoryPopup("trade_03", 1, 3, 5, 3, 1);
  Run(0.5f);
  EXPECT_TRUE(picker.Find("ingredientListParentTransform")->Children<ListItemIngredientPickUp>().empty());
  EXPECT_TRUE(picker.Find("noIngredientText"));
}

TEST_F(ModeFlowsTest, ASweepRecountsTheGearSheetBelowIt) {
  const CharacterInstanceModel& hero = *Gateway().Inventory.PurchasedCharacterList.at(0);
  const std::string gear = GearIdOf(hero, ItemSlotType::Relic);
  const int next = hero.SlotInfo[ItemSlotType::Relic] + 1;
  const auto price = PriceOfGear(gear, next);
  ASSERT_TRUE(price);
  const IngredientModel needed = price->Ingredients.at(0);
  Lobby().ShowItemUpgradeInfoPopup(hero.CharacterId, gear, ItemSlotType::Relic, next);
  Run(0.5f);
  const int owned = Gateway().Inventory.OwnedIngredientInfo.CountOf(needed.Id);

  // Granted on the backend alone. The planted answers name no goods, so the sheet can show the
  // seven only if the client fetches its holdings again.
  OnBackend([&](server::Player& player) { player.Grant(needed.Id, 7); });
  AnswerNext("dungeonStart", Json::Object());
  AnswerNext("dungeonEndSkipped", {{"rewardTotalGold", 10}, {"rewardItemsList", "{}"}});
  Lobby().DungeonSkip(1, 1, false, false, 1, {});
  Run(2);
  const auto cells =
      Lobby().uiPopupItemUpgradeInfo->Find("ingredientListParentTransform")->Children<ListItemIngredient>();
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(TextIn(*cells[0], "itemCountInfoText"), Format("{0}/{1}", owned + 7, needed.Count));
}

TEST_F(ModeFlowsTest, OnlyAClearEarnsTheAchievement) {
  SocialPlatformManager::Instance()->LoginSocialService({}, {});
  Run(1);
  // The lost play comes first; after a clear, the progress already earned would hide whether a
  // loss earns any.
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
    // Requests are counted over the whole test, so the normal dungeon has to be the first round;
    // after a hard one the count could not be zero.
    EXPECT_EQ(TimesSent("dailyAllowedCountAndUsedCounts") > 0, isHard);
    EXPECT_FALSE(IsCovered());
    ClosePopups();
  }
}

TEST_F(ModeFlowsTest, AMapWhoseLimitsDoNotComeAlertsAndThenLeadsOn) {
  for (const auto& [isHard, isSpecial] : {std::pair{true, false}, {false, true}, {true, true}}) {
    transport->FailNext("dailyAllowedCountAndUsedCounts", Fault::Error);
    // A list and not a flag: it shows that the completion ran exactly once, and that the alert was
    // already on top by then.
    std::vector<std::string> seenOnCompletion;
    Lobby().ShowDungeonWorldMapPopup(2, isHard, isSpecial, [&] {
      UIPopup* top = Lobby().TopPopup();
      seenOnCompletion.push_back(top && top->As<UIPopupAlert>() ? TextIn(*top, "contentText") : "no alert");
    });
    Run(1);
    EXPECT_EQ(seenOnCompletion, std::vector{UiText("message_dungeon_init_fail")}) << isHard << isSpecial;
    EXPECT_FALSE(Lobby().uiPopupDungeonWorldMap->IsOpen());
    EXPECT_EQ(InterSceneManager::Instance()->ReOpenData.DungeonIndex, 2);
    EXPECT_FALSE(IsCovered());
    ClosePopups();
  }
}

TEST_F(ModeFlowsTest, AReplayedFloorWhoseLimitsDoNotComeOpensBehindTheAlert) {
  // Opened and closed to set the floor that the result's completion will return to.
  Lobby().ShowDungeonInfo(1, 1, true, false);
  ASSERT_FALSE(InterSceneManager::Instance()->ReOpenData.IsChallenging) << "a floor with stars";
  ClosePopups();
  transport->FailNext("dailyAllowedCountAndUsedCounts", Fault::Error);
  Lobby().OnDungeonResultComplete();
  Run(1);
  // A Ref turns false once its object is destroyed, which the check after the tap needs; a plain
  // pointer would dangle.
  const Ref<UIPopupAlert> alert = FindObject<UIPopupAlert>();
  ASSERT_TRUE(alert && Lobby().uiPopupDungeonInfo->IsOpen());
  EXPECT_GT(alert->SiblingIndex(), Lobby().uiPopupDungeonInfo->SiblingIndex());

  Button* ok = nullptr;
  // Keeps the first button met: once one is found the visitor answers false and no longer assigns.
  alert->Visit([&](Node& node) { return !ok && !(ok = node.As<Button>()); });
  ASSERT_TRUE(ok);
  Canvas::HitTestAll({});  // lays the canvases out
  const Vec2 where = ok->ScreenRect().Center();
  // A real tap at a screen position, so hit testing decides who gets it; calling the button
  // directly would pass even with another popup above it.
  Input::Current().PointerDown(where);
  Input::Current().PointerUp(where);
  Run(1);
  EXPECT_FALSE(alert) << "the tap went to the alert";
  EXPECT_TRUE(Lobby().uiPopupDungeonInfo->IsOpen());
}

TEST_F(ModeFlowsTest, AResultThatIsClosedTwiceLeadsOnOnce) {
  for (const bool isClear : {false, true}) {
    const int plays = FinishedPlays();
    PlayFirstFloor(isClear);
    UIPopup* last = FindObject<UIPopupDungeonResult>();
    ASSERT_TRUE(last);
    // A cleared floor shows its rewards in a second popup, and closing that one finishes the play;
    // a lost floor ends with the first.
    if (isClear) {
      last->Close();
      last = FindObject<UIPopupDungeonRewardResult>();
      ASSERT_TRUE(last);
      Run(1);
    }
    // Nothing is counted while the last popup is still open, so the step of one comes from its
    // closing.
    EXPECT_EQ(FinishedPlays(), plays);
    last->Close();
    last->Close();
    EXPECT_EQ(FinishedPlays(), plays + 1);
  }
}

// The picker hands the deployment a close action of its own, where the team screens would pass none.
TEST_F(ModeFlowsTest, ATradeTeamLeavesOutWhoIsAwayAndASlotInUseGetsItsTeamBack) {
  const CharacterSlotModel team = Gateway().User.DungeonSlotInfo;
  // Sorted, so that teams compare by members and not by place.
  const auto idsOf = [](CharacterSlotModel slots) {
    std::vector<std::string> ids;
    for (const std::string* place : slots.Places()) {
      if (!place->empty()) ids.push_back(*place);
    }
    std::ranges::sort(ids);
    return ids;
  };
  const std::vector<std::string> all = idsOf(team);
  const std::vector<std::string> allButFirst(all.begin() + 1, all.end());
  // Slot 2 is free and loses for good the one hero who is away. Slot 1 is in use with its whole
  // team away: it stands empty while deploying and gets everyone back on closing.
  const struct {
    int slot;
    bool inUse;
    std::vector<std::string> away, whileDeploying, afterwards;
  } cases[] = {{2, false, {all[0]}, allButFirst, allButFirst}, {1, true, all, {}, all}};
  for (const auto& [slot, inUse, away, whileDeploying, afterwards] : cases) {
    Gateway().UserTradeInfo = {{.SlotNumber = 1, .IsDeployed = inUse}};
    Gateway().TradeUsedCharacterIdList = away;
    Gateway().TradeTeamOf(slot) = team;
    Lobby().ShowIngredientInventoryPopup("trade_01", slot, 1, 10, 3, 1);
    Run(0.5f);
    Lobby().uiPopupIngredient->OnConfirmButtonClicked();
    Run(0.5f);
    ASSERT_TRUE(Lobby().uiPopupDeploy->IsOpen()) << slot;
    EXPECT_EQ(idsOf(Gateway().TradeTeamOf(slot)), whileDeploying) << slot;
    Lobby().uiPopupDeploy->Close();
    Run(0.5f);
    EXPECT_EQ(idsOf(Gateway().TradeTeamOf(slot)), afterwards) << slot;
    ClosePopups();
  }
}

TEST_F(ModeFlowsTest, AHeroAtTheEndOfTheLevelTableHasAFullBar) {
  const std::string id = Gateway().User.DungeonSlotInfo.Slot1;
  // The last level has no next entry to measure against, so the bar is expected full.
  Gateway().Inventory.GetPurchasedCharacterInfo(id)->GrowthInfo.Level = Balance().LevelCount();
  Lobby().ShowDungeonResult({});
  Run(2);
  EXPECT_EQ(FindObject<ListItemResultCharacter>()->Find("expSlider")->As<Slider>()->value(), 1);
}

// At the account's top level the account shows no gain, while its heroes still fill their level to one point short of
// the next and show how far they have come.
TEST_F(ModeFlowsTest, AtTheTopLevelTheResultShowsTheHeroesGainAndNotTheAccounts) {
  const std::string full = Gateway().User.DungeonSlotInfo.Slot1, empty = Gateway().User.DungeonSlotInfo.Slot2;
  ASSERT_FALSE(full.empty() || empty.empty());
  int top = 0, needed = 0;
  // Asks for far too high a level and reads back what the backend settled on. One hero starts two
  // points short of the next level, the other at zero.
  OnBackend([&](server::Player& player) {
    player.SetLevel(1000);
    top = player.Level();
    needed = Balance().GetLevelUpInfo(top + 1).C;
    for (const auto& [id, exp] : {std::pair{full, needed - 2}, std::pair{empty, 0}}) {
      CharacterInstanceModel hero = player.Hero(id);
      hero.GrowthInfo.Level = top;
      hero.GrowthInfo.Exp = exp;
      player.SaveHero(std::move(hero));
    }
  });
  // The changes were made on the backend alone; the client's model learns of them by logging in
  // again.
  ASSERT_EQ(Relogin(), "ok");
  ASSERT_TRUE(Gateway().User.IsMaxLevel);

  PlayFirstFloor(true);
  const UIPopupDungeonResult* result = FindObject<UIPopupDungeonResult>();
  ASSERT_TRUE(result);
  EXPECT_EQ(TextIn(*result, "userExpInfoText"), "MAX");
  EXPECT_EQ(TextIn(*result, "addedExpText"), "+0");
  EXPECT_EQ(result->Find("userExpInfoText")->Above<Slider>()->value(), 1);

  const HeroPtr filled = Gateway().Inventory.GetPurchasedCharacterInfo(full);
  const HeroPtr gained = Gateway().Inventory.GetPurchasedCharacterInfo(empty);
  EXPECT_EQ(filled->CharacterLevel(), top);
  // However much was won, this hero could take one point, from two short to one short.
  EXPECT_EQ(filled->CharacterExp(), needed - 1) << "filled to one point short";
  EXPECT_EQ(gained->CharacterLevel(), top);
  EXPECT_GT(gained->CharacterExp(), 0);
  std::vector<std::string> rows;
  for (const auto& row : result->Find("characterListParentTransform")->children()) {
    rows.push_back(TextIn(*row, "expText"));
  }
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], Format("{0}/{1}", needed - 1, needed));
  EXPECT_EQ(rows[1], Format("{0}/{1}", gained->CharacterExp(), needed));

  // The account's gain is no measure of a hero's: a full bar stays full from the first frame.
  Lobby().ShowDungeonResult({.rewardExp = 100000});
  const Node& row = *result->Find("characterListParentTransform")->children().front();
  EXPECT_FLOAT_EQ(row.Find("expSlider")->As<Slider>()->value(), float(needed - 1) / float(needed));
}

TEST_F(ModeFlowsTest, AStartWithNobodyToFightSpendsNoTry) {
  // An empty table leaves the tower nobody to fight in both rounds.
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
    // Exactly one: a failed save is reported and not sent again by itself.
    EXPECT_EQ(TimesSent(function), 1) << function;
    EXPECT_TRUE(IsAlertOnTop()) << function;
    EXPECT_FALSE(IsCovered()) << function;
    ClosePopups();
  }
}

}  // namespace
}  // namespace lk
