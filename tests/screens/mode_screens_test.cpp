#include "core/balance/hero_growth.h"
#include "core/ui/ui_popup_alert.h"
#include "core/ui/ui_popup_generic_info.h"
#include "core/ui/ui_popup_toast.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll.h"
#include "lobby/lobby_test.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"
#include "screens/modes_guild/adventure_temples/ui_popup_adventure_group.h"
#include "screens/modes_guild/adventure_temples/ui_popup_temple.h"
#include "screens/modes_guild/arenas/arena_lobbies.h"
#include "screens/modes_guild/arenas/ui_popup_select_arena.h"
#include "screens/modes_guild/dungeons/dungeon_cells.h"
#include "screens/modes_guild/dungeons/dungeon_outcome.h"
#include "screens/modes_guild/dungeons/floor_facts.h"
#include "screens/modes_guild/dungeons/list_item_dungeon_floor.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_info.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_reward_result.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_skip_result.h"
#include "screens/modes_guild/dungeons/ui_popup_dungeon_world_map.h"
#include "screens/modes_guild/dungeons/ui_popup_tower.h"
#include "screens/modes_guild/guild/guild_donations.h"
#include "screens/modes_guild/guild/guild_home_tab.h"
#include "screens/modes_guild/guild/guild_management.h"
#include "screens/modes_guild/guild/guild_raid_tab.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"
#include "screens/modes_guild/guild/ui_popup_guild_chat.h"
#include "screens/modes_guild/mine_trade/list_item_mine_floor.h"
#include "screens/modes_guild/mine_trade/list_item_mine_team.h"
#include "screens/modes_guild/mine_trade/ui_popup_ingredient.h"
#include "screens/modes_guild/mine_trade/ui_popup_mine.h"
#include "screens/modes_guild/mine_trade/ui_popup_mine_detail.h"
#include "screens/modes_guild/mine_trade/ui_popup_trade.h"

namespace lk {
namespace {

class ModeScreensTest : public LobbyTest {
 protected:
  void SetUp() override { OpenLobby(Stage::Late); }

  static std::vector<Node*> Named(Node& root, std::string_view name) {
    std::vector<Node*> found;
    root.Visit([&](Node& node) {
      if (node.name == name) found.push_back(&node);
      return true;
    });
    return found;
  }
  template <class T>
  static std::vector<T*> All(Node& root) {
    std::vector<T*> found;
    root.Visit([&](Node& node) {
      if (T* object = node.Get<T>()) found.push_back(object);
      return true;
    });
    return found;
  }
  static bool IsShown(Node& root, std::string_view name) { return root.Find(name) != nullptr; }
  // A screen shown from unusual data: what it then draws, and the line that names what was missing.
  struct LoggedCase {
    const char* what;
    std::function<void()> show, expect;
    const char* logged;
  };
  template <size_t N>
  void ShowEach(const LoggedCase (&cases)[N]) {
    for (const auto& [what, show, expect, logged] : cases) {
      log.clear();
      show();
      Run(1);
      expect();
      EXPECT_NE(log.find(logged), std::string::npos) << what << " logs " << logged << " in\n" << log;
      ClosePopups();
    }
  }
  // On the tab of the player's own guild, by way of another, so that it is fetched as a player would.
  UIPopupGuild& OpenMyGuild() {
    Lobby().ShowGuildPopupRanking();
    Run(1);
    UIPopupGuild& guild = *Lobby().uiPopupGuild;
    guild.OnTabButtonClicked(1);
    Run(1);
    return guild;
  }
};

// A hard floor's surcharge, and a special floor's own row, both above the price of a normal floor of that dungeon.
TEST_F(ModeScreensTest, ARetryIsOffUntilTheFloorsOwnPriceIsPaid) {
  const DungeonFloor normal{.Dungeon = 1, .Floor = 1};
  for (const DungeonFloor& floor : {DungeonFloor{.Dungeon = 1, .Floor = 1, .IsHard = true},
                                    DungeonFloor{.Dungeon = 1, .Floor = 1, .IsSpecial = true}}) {
    const int cost = floor.FeatherCost(1);
    ASSERT_GT(cost, normal.FeatherCost(1)) << floor.IsHard;
    Lobby().ShowDungeonRewardResult({.floor = floor, .isCleard = true});
    Run(0.5f);
    UIPopupDungeonRewardResult& result = *Lobby().uiPopupDungeonRewardResult;
    EXPECT_EQ(TextIn(result, "retryCostText"), std::to_string(cost));
    for (const int feathers : {cost - 1, cost}) {
      Gateway().Inventory.Feather = feathers;
      result.Refresh();
      EXPECT_EQ(result.Find("retryButton")->As<Button>()->interactable, feathers >= cost) << feathers;
    }
  }
}

TEST_F(ModeScreensTest, TodaysTriesComeFromTheFloorsRecordOrTheDefaultAllowance) {
  using Limits = std::vector<DailyLimitAndUseCountModel>;
  const DungeonFloor hard{.Dungeon = 3, .Floor = 2, .IsHard = true}, special{.Dungeon = 2, .IsSpecial = true};
  const struct {
    const char* what;
    DungeonFloor floor;
    Limits limits;
    DailyTries tries;
  } kCases[] = {
      {"a hard floor's own record", hard, {{"03_01", 5, 0}, {"03_02", 3, 1}}, {3, 2, true}},
      {"more used than allowed", hard, {{"03_02", 2, 3}}, {2, 0, true}},
      {"an unlisted hard floor takes the first allowance", hard, {{"01_01", 4, 4}}, {4, 4}},
      {"no hard record at all", hard, {}, {3, 3}},
      {"a special dungeon's floors share one record", special, {{"1", 2, 0}, {"2", 2, 1}}, {2, 1, true}},
      {"no special record at all", special, {}, {2, 2}},
  };
  for (const auto& [what, floor, limits, expected] : kCases) {
    Gateway().DungeonHardDailyLimitAndUseList.DailyLimitAndUseCountList = floor.IsHard ? limits : Limits{};
    Gateway().DungeonSpecialDailyLimitAndUseList.DailyLimitAndUseCountList = floor.IsSpecial ? limits : Limits{};
    const DailyTries got = TriesOf(floor);
    EXPECT_EQ(std::tuple(got.allowed, got.left, got.isListed),
              std::tuple(expected.allowed, expected.left, expected.isListed))
        << what;
  }
}

TEST_F(ModeScreensTest, ASweepWithoutItsPlaysShowsEachPlaysShareOfTheTotals) {
  const auto rowsOf = [this](const SweepOutcome& outcome) {
    Lobby().ShowDungeonSkipResult(outcome);
    Run(1);
    std::vector<std::tuple<std::string, std::string, size_t>> rows;
    for (ListItemDungeonSkipResult* row : All<ListItemDungeonSkipResult>(*Lobby().uiPopupDungeonSkipResult)) {
      rows.emplace_back(TextIn(*row, "roundText"), TextIn(*row, "expRewardText"),
                        All<ListItemDungeonSkipReward>(*row).size());
    }
    Lobby().uiPopupDungeonSkipResult->Close();
    Run(0.5f);
    return rows;
  };
  // A third of a big potion is none, so each play shows its gold alone.
  const auto shares =
      rowsOf({.usedSkipTicket = 3, .rewardTotalExp = 100, .rewardTotalGold = 1000, .rewardTotalBigPotion = 1});
  ASSERT_EQ(shares.size(), 3u);
  for (int play = 1; play <= 3; ++play) {
    EXPECT_EQ(shares[play - 1], std::tuple(UiText("skip_round", play), "33", size_t{1})) << play;
  }

  // The backend's own plays come as they are, and a play without gems has no gem.
  const DungeonSkipRewardModel withGems{.ExpReward = 40, .GoldReward = 300, .GemReward = 2},
      withoutGems{.ExpReward = 41, .GoldReward = 310};
  const auto plays = rowsOf({.usedSkipTicket = 2,
                             .rewardTotalExp = 81,
                             .rewardTotalGold = 610,
                             .rewardTotalGem = 2,
                             .dungeonClearRewardInfo = {{withGems, withoutGems}}});
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0], std::tuple(UiText("skip_round", 1), "40", size_t{2}));
  EXPECT_EQ(plays[1], std::tuple(UiText("skip_round", 2), "41", size_t{1}));
}

TEST_F(ModeScreensTest, ThePlusButtonStopsAtTwentyFiveSweepsAndAtTheBoostersPlays) {
  InventoryModel& inventory = Gateway().Inventory;
  inventory.Feather = 100000;
  inventory.SkipTicket.Count = 100;
  const DungeonFloor floor{.Dungeon = 1, .Floor = 1};
  ASSERT_EQ(floor.Stars(Gateway().User), kMaxFloorStars);
  UIPopupDungeonInfo& info = *Lobby().uiPopupDungeonInfo;
  const auto pressPlus = [&](int times) {
    for (int i = 0; i < times; ++i) info.OnUseSkipTicketPlusClicked();
    Run(0.3f);
    return std::pair(TextIn(info, "skipTicketUseCount"), TextIn(*Lobby().uIPopupToast, "toastText"));
  };

  inventory.BoosterTicket.Count = 0;
  Lobby().ShowDungeonInfo(floor.Dungeon, floor.Floor, false, false);
  Run(0.5f);
  EXPECT_EQ(pressPlus(30), std::pair(std::string("25"), UiText("message_info_limit_feather_using", 25)));

  // One ticket is ten plays, of which seven are spent: with the booster on, three plays are the most.
  inventory.BoosterTicket.Count = 1;
  Gateway().UsedSubRewardBoosterTicket = 7;
  Lobby().SetRewardBooster(true);
  Lobby().ShowDungeonInfo(floor.Dungeon, floor.Floor, false, false);
  Run(0.5f);
  ASSERT_TRUE(info.Find("rewardBoosterUseToggle")->As<Toggle>()->IsOn());
  EXPECT_EQ(pressPlus(5), std::pair(std::string("3"), UiText("message_not_enough_reward_booster")));
}

// A quarter of a second past a whole one: an event that ended at that second is over, and an hour from it is less
// than an hour from now.
TEST_F(ModeScreensTest, AHotTimeIsTimedToTheFractionOfASecond) {
  const int second = static_cast<int>(Clock::EpochSeconds());
  Clock::Simulate(second + 0.25);
  const struct {
    int endsAfter;
    bool isOn;
    std::string timeLeft;
  } kCases[] = {{0, false, ""},
                {kSecondsPerHour, true, UiText("time_mins", 59)},
                {kSecondsPerHour + 1, true, UiText("time_hours", 1)},
                {60, true, UiText("time.end_soon")}};
  UIPopupDungeonInfo& info = *Lobby().uiPopupDungeonInfo;
  for (const auto& [endsAfter, isOn, timeLeft] : kCases) {
    Gateway().HotTimeEventInfo = {{"Gold", true, second - kSecondsPerHour, second + endsAfter, 2}};
    Lobby().ShowDungeonInfo(1, 1, false, false);
    Run(0.5f);
    EXPECT_EQ(UIPopupDungeonInfo::IsOnHotTimeEvent("Gold"), isOn) << endsAfter;
    EXPECT_EQ(IsShown(info, "goldHotTimeBadge"), isOn) << endsAfter;
    if (isOn) {
      info.OnHotTimeEventBadgeClicked("Gold");
      Run(0.3f);
      EXPECT_TRUE(TextIn(*Lobby().uIPopupToast, "toastText").ends_with(" " + timeLeft)) << endsAfter;
    }
    ClosePopups();
  }
}

TEST_F(ModeScreensTest, WithoutABuffATowerEnemyHasItsOwnPower) {
  for (const HeroPtr& hero : Gateway().Inventory.PurchasedCharacterList) {
    StatBlock stats{};
    for (int stat = 0; stat < kStatCount; ++stat) stats[stat] = hero->CurrentStat(static_cast<StatType>(stat));
    EXPECT_EQ(TowerEnemyPower(stats, 0), hero->CurrentPower()) << hero->CharacterId;
  }
}

TEST_F(ModeScreensTest, ALockedFloorShowsItsEmptyStars) {
  Lobby().ShowDungeonWorldMapPopup(kDungeonCount, false, false, {});
  Run(1);
  bool sawLocked = false;
  for (ListItemDungeonFloor* cell : All<ListItemDungeonFloor>(*Lobby().uiPopupDungeonWorldMap)) {
    const std::vector<Node*> stars = Named(*cell, "clearStarList");
    ASSERT_EQ(stars.size(), 4u);
    const bool isLocked = cell->Find("lockPanel") != nullptr;
    sawLocked |= isLocked;
    if (isLocked) {
      EXPECT_TRUE(stars[0]->IsActive() && !stars[1]->IsActive() && !stars[3]->IsActive());
    }
  }
  EXPECT_TRUE(sawLocked);
}

TEST_F(ModeScreensTest, AnEmptyEnemyPlaceHasTheFrameOfRankNaught) {
  Lobby().ShowDungeonInfo(1, 1, false, false);
  Run(1);
  const auto cells = All<ListItemDungeonMonster>(*Lobby().uiPopupDungeonInfo);
  ASSERT_EQ(cells.size(), 6u);
  Node& empty = *cells.back();
  ASSERT_TRUE(IsShown(empty, "emptySlot"));
  EXPECT_EQ(empty.Find("background")->As<Image>()->sprite(), Sprite::Load("UI/rank_0"));
  EXPECT_FALSE(empty.Find("thumbNail")->As<Image>()->sprite());
  EXPECT_EQ(TextIn(empty, "levelText"), "");
  EXPECT_FALSE(IsShown(*cells.front(), "emptySlot"));
}

TEST_F(ModeScreensTest, ARewardCellCountsCurrenciesPlainlyAndPotionsWithAnX) {
  Lobby().ShowDungeonInfo(1, 1, false, false);
  Run(1);
  const auto cells = All<ListItemDungeonReward>(*Lobby().uiPopupDungeonInfo);
  ASSERT_FALSE(cells.empty());
  ListItemDungeonReward& cell = *cells.front();
  const struct {
    const char* id;
    int count;
    const char *currency, *item;
  } kCases[] = {{"gold", 1200, "1200", ""},  {"gem", 15000, "15000", ""},     {"potion_normal", 3, "", "x3"},
                {"potion_big", 0, "", "x0"}, {"ingredient_05_03", 2, "", ""}, {"character_001", 4, "", ""}};
  for (const auto& [id, count, currency, item] : kCases) {
    cell.UpdateEntity(id, count, false, false);
    EXPECT_EQ(std::pair(TextIn(cell, "currencyCountText"), TextIn(cell, "itemCountText")),
              std::pair(std::string(currency), std::string(item)))
        << id;
  }
}

// Owned heroes at full mastery, one short of it, one whose reward was claimed (which never lost its hero's look, so it
// is drawn as not owned to show that a claimed cell takes none), and one not owned.
TEST_F(ModeScreensTest, AMasteryCellTakesItsOwnersLookUnlessItsRewardWasClaimed) {
  Gateway().AdventureGroupBalanceData = {
      .MasterCharacterGemReward = 300, .UnlockExpReward = 100, .RankUpExpReward = 50, .LevelUpExpReward = 10};
  Gateway().Setting.MaxLevel = 60;
  Gateway().HiddenCharacter.HiddenCharacterList.clear();
  HeroList& owned = Gateway().Inventory.PurchasedCharacterList;
  ASSERT_GE(owned.size(), 4u);
  const std::string full = owned[0]->CharacterId, short_ = owned[1]->CharacterId, claimed = owned[2]->CharacterId,
                    stranger = owned[3]->CharacterId;
  owned[0]->GrowthInfo = {.Rank = 11, .Level = 60};
  owned[1]->GrowthInfo = {.Rank = 11, .Level = 59};
  owned.erase(owned.begin() + 2, owned.begin() + 4);
  Gateway().AdventureGroup.MasterCharacterIdList = {claimed};

  UIPopupAdventureGroup& popup = *Lobby().uiPopupAdventureGroup;
  popup.Open();
  Run(1);
  const struct {
    const std::string& id;
    std::string points;
    bool isMastered, canClaim, isWaiting;
    const char *background, *button;
  } kCases[] = {
      {full, "1150/1150", false, true, false, "UI/rank_3", "UI/button_teal"},
      {short_, "1140/1150", false, false, true, "UI/rank_3", "UI/button_teal"},
      {claimed, "MAX", true, false, true, "UI/rank_3", "UI/button_teal"},
      {stranger, "0/1150", false, false, true, "UI/rank_0", "UI/button_navy"},
  };
  const auto cells = All<ListItemCharacterMaster>(popup);
  for (const auto& [id, points, isMastered, canClaim, isWaiting, background, button] : kCases) {
    const auto cell = std::ranges::find_if(cells, [&](ListItemCharacterMaster* c) {
      return c->Find("thumbnailImage")->As<Image>()->sprite() == FaceOf(id);
    });
    ASSERT_NE(cell, cells.end()) << id;
    ListItemCharacterMaster& shown = **cell;
    EXPECT_EQ(TextIn(shown, "expText"), points) << id;
    EXPECT_EQ(IsShown(shown, "masterPanel"), isMastered) << id;
    EXPECT_EQ(IsShown(shown, "requestRewardButton"), canClaim) << id;
    EXPECT_EQ(IsShown(shown, "disableRequestRewardButton"), isWaiting) << id;
    EXPECT_EQ(shown.Find("backgroundImage")->As<Image>()->sprite(), Sprite::Load(background)) << id;
    Node* buttonShown = shown.Find(canClaim ? "requestRewardButton" : "disableRequestRewardButton");
    EXPECT_EQ(buttonShown->As<Widget>()->bg, Sprite::Load(button)) << id;
  }
}

// A hero that the content draws no face for, as one the backend lists before the game knows it.
TEST_F(ModeScreensTest, TheMasteryListScrollsOnceOpenAndAHeroWithoutAFaceKeepsThePlaceholder) {
  const HeroPtr unknown = std::make_shared<CharacterInstanceModel>();
  unknown->CharacterId = "character_zzz";
  Gateway().Catalog.CharacterList.push_back(unknown);
  Gateway().HiddenCharacter.HiddenCharacterList.clear();

  UIPopupAdventureGroup& popup = *Lobby().uiPopupAdventureGroup;
  popup.Open();
  Scroll& list = *popup.Find("characterMasterRect")->As<Scroll>();
  EXPECT_FALSE(list.vertical) << "while it scales in";
  Run(1);
  EXPECT_TRUE(list.vertical);

  const auto cells = All<ListItemCharacterMaster>(popup);
  const HeroList listed = ListedHeroes();
  ASSERT_EQ(cells.size(), listed.size());
  const auto first = std::ranges::min(listed, {}, [](const HeroPtr& hero) { return hero->CharacterId; });
  EXPECT_EQ(cells.front()->Find("thumbnailImage")->As<Image>()->sprite(), FaceOf(first->CharacterId));
  EXPECT_EQ(cells.back()->Find("thumbnailImage")->As<Image>()->sprite(), Sprite::Find("Icons/heroes"));
}

TEST_F(ModeScreensTest, APrayersChancesAreShownInPercent) {
  const std::string templeId = Gateway().TempleData->TempleList.at(0).TempleId;
  const struct {
    int base, chance;
    std::string line;
  } kCases[] = {{5000, 5000, UiText("message_temple_upgrade_chance_no_bonus", 50)},
                {1250, 1250, UiText("message_temple_upgrade_chance_no_bonus", 12.5)},
                {1500, 2000, UiText("message_temple_upgrade_chance", 15, 5)}};
  for (const auto& [base, chance, line] : kCases) {
    Lobby().ShowPrayConfirmPopup(base, chance, templeId, [](int, bool, bool) {});
    Run(0.5f);
    EXPECT_TRUE(TextIn(*Lobby().uiPopupPrayConfirm, "infoText").starts_with(line + "\n")) << base << " " << chance;
    Lobby().uiPopupPrayConfirm->Close();
    Run(0.5f);
  }
}

TEST_F(ModeScreensTest, ATempleOfAnUnknownKindNamesNoStatAndTheOthersStillShow) {
  std::vector<TempleModel>& temples = Gateway().TempleData->TempleList;
  ASSERT_GE(temples.size(), 2u);
  temples[0].TempleTypeIndex = 9;
  Lobby().ShowTemplePopup();
  Run(0.5f);
  const auto rows = All<ListItemTemple>(*Lobby().uiPopupTemple);
  ASSERT_EQ(rows.size(), temples.size());
  const int bonus = Gateway().TempleBalanceInfo.BuffValueTable.at(temples[0].Level);
  EXPECT_EQ(TextIn(*rows[0], "buffDescText"), UiText("temple_buff", "", bonus));
  EXPECT_NE(TextIn(*rows[1], "buffDescText"), UiText("temple_buff", "", bonus));

  // An answer for a temple that the cache no longer holds still redraws the row, with no failed tries.
  const std::string id = temples[1].TempleId;
  temples.erase(temples.begin() + 1);
  rows[1]->RefreshWithEffect(4, false, false);
  EXPECT_EQ(TextIn(*rows[1], "levelText"), "Lv 4");
}

// Tables from the backend that lack a row leave that part of a screen blank, say which row in one line, and let the
// rest of the screen be drawn and used.
TEST_F(ModeScreensTest, AScreenWhoseTablesLackARowShowsTheRest) {
  const auto withoutMonstersOf = [](const char* dungeonId) {
    return [dungeonId](Json& data) {
      Json& text = data["TitleData"]["balance_dungeon_monster_json"];
      Json sheet = Json::ParseOrThrow(text.AsString());
      std::erase_if(sheet["DungeonMobInfo"].Items(), [&](const Json& row) { return row["DungeonId"] == dungeonId; });
      text = sheet.Dump();
    };
  };
  const LoggedCase kCases[] = {
      {"a floor beyond the monster patterns", [this] { Lobby().ShowDungeonInfo(1, 16, false, false); },
       [this] {
         UIPopupDungeonInfo& info = *Lobby().uiPopupDungeonInfo;
         for (ListItemDungeonMonster* cell : All<ListItemDungeonMonster>(info))
           EXPECT_TRUE(IsShown(*cell, "emptySlot"));
         const int feathers = Gateway().Inventory.Feather;
         const int cost = DungeonFloor{.Dungeon = 1, .Floor = 16}.FeatherCost(1);
         EXPECT_EQ(TextIn(info, "featherInfo"), Format("{0} ▶ {1}", feathers, feathers - cost));
         EXPECT_FALSE(info.Find("startButton")->As<Button>()->interactable) << "there is no battle to start";
       },
       "No enemies to show on dungeon_01, floor 16"},
      {"a dungeon without monsters, on its map",
       [&, this] {
         EditNextAnswer("login", withoutMonstersOf("dungeon_02"));
         ASSERT_EQ(Relogin(), "ok");
         Lobby().ShowDungeonWorldMapPopup(2, false, false, {});
       },
       [this] {
         UIPopupDungeonWorldMap& map = *Lobby().uiPopupDungeonWorldMap;
         EXPECT_EQ(All<ListItemDungeonFloor>(map).size(), 15u);
         EXPECT_FALSE(IsShown(map, "masterPin"));
         EXPECT_TRUE(IsShown(map, "leaderPin"));
       },
       "No enemies to show on dungeon_02, floor 15"},
      {"temple chances that stop short",
       [this] {
         Gateway().TempleBalanceInfo.ProbabilityTable.resize(1);
         Lobby().ShowTemplePopup();
       },
       [this] {
         const auto rows = All<ListItemTemple>(*Lobby().uiPopupTemple);
         ASSERT_EQ(rows.size(), Gateway().TempleData->TempleList.size());
         for (ListItemTemple* row : rows) {
           EXPECT_NE(TextIn(*row, "buffDescText"), "(hidden)");
           EXPECT_FALSE(row->Find("upgradeButton")->As<Button>()->interactable);
         }
       },
       "in the temples' ProbabilityTable, which holds 1"},
      {"no trade regions at all, and no trades",
       [this] {
         Lobby().ShowTradePopup();
         Run(0.5f);
         Gateway().TradeRegionBalanceInfo.TradeRegionInfoList.clear();
         Gateway().UserTradeInfo.clear();
         Lobby().uiPopupTrade->Refresh();
       },
       [this] {
         UIPopupTrade& trade = *Lobby().uiPopupTrade;
         EXPECT_TRUE(All<ListItemTradeRegion>(trade).empty());
         EXPECT_EQ(TextIn(trade, "regionNameText") + TextIn(trade, "regionInfoText"), "");
         EXPECT_FALSE(trade.Find("tradeReadyButton")->As<Button>()->interactable);
       },
       "No entry 0 in the trade region table"},
      {"a trade region without a number",
       [this] {
         Gateway().TradeRegionBalanceInfo.TradeRegionInfoList = {{.RegionId = "trade_x", .UnlockLevel = 999}};
         Lobby().uiPopupTrade->Refresh();
       },
       [this] {
         const auto cells = All<ListItemTradeRegion>(*Lobby().uiPopupTrade);
         ASSERT_EQ(cells.size(), 1u);
         EXPECT_EQ(TextIn(*cells[0], "unlockInfoText"), UiText("trade_unlock_info", 999));
         // Such an id has no name and no picture either, which are logged as faults of their own.
         errors.clear();
       },
       "in the trade regions' backgroundList, which holds 9"},
  };
  ShowEach(kCases);
}

TEST_F(ModeScreensTest, TheChatDotWaitsForAMessage) {
  UIPopupGuild& guild = OpenMyGuild();
  Node& dot = *Named(guild, "guildMessageRedDot").at(0);
  ASSERT_TRUE(Gateway().Guild.GuildMessageList.empty());
  for (const bool wasShown : {false, true}) {
    dot.SetActive(wasShown);
    guild.OnTabButtonClicked(1);
    Run(1);
    EXPECT_EQ(dot.IsActive(), wasShown);
  }

  Lobby().AddGuildMessage("Hello", {});
  Run(1);
  Preferences::SetInt("guild_message_last_timestamp", 0);
  guild.OnTabButtonClicked(1);
  Run(1);
  EXPECT_TRUE(dot.IsActive());
  Preferences::SetInt("guild_message_last_timestamp", Gateway().Guild.GuildMessageList.back().TimeStamp);
  guild.OnTabButtonClicked(1);
  Run(1);
  EXPECT_FALSE(dot.IsActive());
}

TEST_F(ModeScreensTest, TheChatSendsBlanksAndTheBackendTurnsThemAway) {
  Lobby().ShowGuildChatPopup();
  Run(1);
  UIPopupGuildChat& chat = *Lobby().uiPopupGuildChat;
  InputField& field = *chat.Find("textField")->As<InputField>();
  const Button& send = *chat.Find("sendButton")->As<Button>();
  EXPECT_FALSE(send.interactable);
  field.Insert(" ");
  EXPECT_TRUE(send.interactable);
  field.Insert("  ");

  Clock::Advance(10);
  Run(10);
  chat.OnSendButtonClicked();
  Run(1);
  EXPECT_EQ(TimesSent("guildMessageAdd"), 1);
  const UIPopupAlert* alert = FindObject<UIPopupAlert>();
  ASSERT_TRUE(alert);
  EXPECT_EQ(TextIn(*alert, "contentText"), UiText("message_etc"));
  EXPECT_EQ(field.text(), "   ");
  EXPECT_TRUE(Gateway().Guild.GuildMessageList.empty());
}

TEST_F(ModeScreensTest, TheDonationNamesPlainFiguresWithinItsLimit) {
  SettingModel& setting = Gateway().Setting;
  setting.MaxGuildDonateValue = 1000000;
  const struct {
    int level, exp, gold;
    std::string most;
    int named;
  } kCases[] = {{3, 0, 2500000, "1000000", 1000000},
                {3, 0, 45000, "45000", 1000000},
                {setting.GuildMaxLevel - 1, 800, 45000, "200", 200}};
  UIPopupDonateGuild& popup = *Lobby().uiPopupDonateGuild;
  for (const auto& [level, exp, gold, most, named] : kCases) {
    Gateway().Guild.GuildLevel = level;
    Gateway().Guild.GuildExp = exp;
    Gateway().Guild.GuildNextExp = 1000;
    Gateway().Inventory.Gold = gold;
    Lobby().ShowGuildDonatePopup();
    Run(0.5f);
    EXPECT_EQ(TextIn(popup, "donateGoldStartValueText"), "0") << gold;
    EXPECT_EQ(TextIn(popup, "donateGoldMaxValueText"), most) << gold;
    EXPECT_EQ(TextIn(popup, "contentText"), UiText("desc_guild_donate", setting.LimitGuildDonate, named)) << gold;
    EXPECT_FALSE(popup.Find("donateButton")->As<Button>()->interactable) << gold;
    popup.OnDonateGoldSlider(12345);
    EXPECT_EQ(TextIn(popup, "donateGoldValueText"), "12345") << gold;
    EXPECT_TRUE(popup.Find("donateButton")->As<Button>()->interactable) << gold;
    popup.Close();
    Run(0.5f);
  }
}

TEST_F(ModeScreensTest, TheDonorListIsDrawnOnceItHasOpenedAndEndsAtTheSmallestGift) {
  auto& members = Gateway().Guild.GuildMemberData.GuildMemberList;
  members.clear();
  for (int gift = 0; gift < 30; ++gift) {
    members.push_back({.Id = Format("member-{0}", gift), .Name = Format("Wren{0:D2}tail", gift), .TotalDonate = gift});
  }
  UIPopupGuildDonator& list = *Lobby().uiPopupGuildDonator;
  Lobby().ShowGuildDonatorPopup();
  const auto& rows = list.Find("listParentTransform")->children();
  EXPECT_TRUE(rows.empty()) << "while it grows";
  Run(1);
  ASSERT_EQ(rows.size(), members.size());
  EXPECT_EQ(TextIn(*rows.front(), "nameText"), "Wren29");
  Scroll& scroll = *list.Find("listParentTransform")->Above<Scroll>();
  EXPECT_FLOAT_EQ(scroll.Normalized().y, 1);
}

TEST_F(ModeScreensTest, OnlyTheMasterHasAnApplicantDot) {
  UIPopupGuild& guild = OpenMyGuild();
  GuildHomeTab& home = *FindObject<GuildHomeTab>();
  Node& dot = *Named(guild, "applicantRedDot").at(0);
  GuildModel& cache = Gateway().Guild;
  cache.ApplicantData.ApplicantList.resize(2);
  const std::string me = Gateway().User.PlayerId;
  const struct {
    bool isMaster;
    int seen;
    bool wasShown, shown;
  } kCases[] = {{true, 1, false, true}, {true, 2, true, false}, {false, 0, false, false}, {false, 0, true, true}};
  for (const auto& [isMaster, seen, wasShown, shown] : kCases) {
    cache.GuildMasterId = isMaster ? me : "someone-else";
    Preferences::SetInt("applicant_list_count", seen);
    dot.SetActive(wasShown);
    home.RefreshMyGuildInfo();
    EXPECT_EQ(dot.IsActive(), shown) << isMaster << seen << wasShown;
  }
}

// The privacy is the editor's own business: the panel beneath it is drawn again only when the notice is saved.
TEST_F(ModeScreensTest, APrivacyChangeRedrawsNothingButTheCache) {
  UIPopupGuild& guild = OpenMyGuild();
  ASSERT_TRUE(Gateway().IsGuildMaster());
  const bool wasPrivate = Gateway().Guild.IsPrivate;
  const Node& applicants = *Named(guild, "applicantListButton").at(0);
  ASSERT_EQ(applicants.IsActive(), wasPrivate);

  Lobby().GuildPrviateSet(!wasPrivate);
  Run(0.5f);
  EXPECT_EQ(Gateway().Guild.IsPrivate, !wasPrivate);
  EXPECT_EQ(applicants.IsActive(), wasPrivate);
  EXPECT_FALSE(IsCovered());
  EXPECT_FALSE(FindObject<UIPopupAlert>());
}

// On the own guild's board and behind a recommended guild's information button alike, empty or not.
TEST_F(ModeScreensTest, ANoticeShowsAsPostedEvenWhenNothingIsPosted) {
  UIPopupGuild& guild = OpenMyGuild();
  GuildHomeTab& home = *FindObject<GuildHomeTab>();
  for (const std::string notice : {"", "Raid at nine"}) {
    Gateway().Guild.Notice = notice;
    home.RefreshMyGuildInfo();
    EXPECT_EQ(TextIn(guild, "noticeText"), notice);

    Gateway().Guild.RecommendGuildInfo.GuildList = {{.GuildId = "other-guild", .GuildNotice = notice}};
    home.RefreshRecommendGuild();
    FindObject<ListItemRecommendGuild>()->OnInfoButtonClicked();
    Run(0.5f);
    EXPECT_EQ(TextIn(*FindObject<UIPopupGenericInfo>(), "contentText"), notice);
    FindObject<UIPopupGenericInfo>()->Close();
    Run(0.5f);
  }
}

TEST_F(ModeScreensTest, AGuildThatHasNotScoredHasNoRankAndTheContestPanelsStillShowItsScore) {
  Gateway().Guild.Position = 3;
  Gateway().Guild.GuildBattleTraitIndex = 1;
  const int today = Clock::DayNumber();
  const struct {
    int tab, battleStartDay;
    const char* standing;
    int score;
    std::string rank, shownScore;
  } kCases[] = {
      {UIPopupGuild::kRankingTab, today + 1, "myGuildRankingInfo", 0, "-", "-"},
      {UIPopupGuild::kWarTab, today + 1, "guildArenaStanding", 0, "-", "0k"},
      {UIPopupGuild::kWarTab, today, "guildBattleStanding", 0, "-", "0k"},
      {UIPopupGuild::kRankingTab, today + 1, "myGuildRankingInfo", 120, "#3", "120k"},
      {UIPopupGuild::kWarTab, today, "guildBattleStanding", 120, "#3", "120k"},
  };
  UIPopupGuild& screen = *Lobby().uiPopupGuild;
  for (const auto& [tab, battleStartDay, standing, score, rank, shownScore] : kCases) {
    Gateway().Setting.guildBattleStartDayTimestamp = battleStartDay;
    Gateway().Guild.Score = score;
    screen.OpenWithValues(tab);
    Run(0.5f);
    const Node* panel = screen.Find(standing);
    ASSERT_TRUE(panel) << standing;
    EXPECT_EQ(TextIn(*panel, "rankText"), rank) << standing << score;
    EXPECT_EQ(TextIn(*panel, "scoreText"), shownScore) << standing << score;
    ClosePopups();
  }
}

TEST_F(ModeScreensTest, TheChampionArenaWaitsForTheBackendAndTheFortiethLevel) {
  const struct {
    bool isOpen;
    int level;
    bool isLocked;
    std::string reason;
  } kCases[] = {
      {false, 60, true, UiText("message_coming_soon")},
      {true, 39, true, UiText("message_avail_after_level", 40)},
      {true, 40, false, ""},
  };
  UIPopupSelectArena& choice = *Lobby().uiPopupSelectArena;
  for (const auto& [isOpen, level, isLocked, reason] : kCases) {
    Gateway().Setting.IsChampionArenaOpen = isOpen;
    Gateway().User.Level = level;
    Lobby().ShowSelectArenaPopup();
    Run(0.5f);
    EXPECT_EQ(IsShown(choice, "championArenaLockPanel"), isLocked) << level;
    EXPECT_EQ(choice.Find("championArenaButton")->As<Button>()->interactable, !isLocked) << level;
    if (isLocked) {
      EXPECT_EQ(TextIn(choice, "lockText"), reason) << level;
    }
    choice.Close();
    Run(0.5f);
  }
}

// The master heads the list, then the highest levels in the backend's order; tries of an earlier day count as none.
TEST_F(ModeScreensTest, MembersStandMasterFirstThenByLevelWithTodaysTriesOnly) {
  UIPopupGuild& guild = OpenMyGuild();
  GuildModel& cache = Gateway().Guild;
  cache.CurrentServerTimeStamp = 200 * kSecondsPerDay + 5;
  cache.DailyLimitMaxCount = 3;
  cache.GuildMasterId = "master";
  cache.GuildMemberData.GuildMemberList = {
      {.Id = "low", .Name = "Lowe0001", .Level = 5, .ScoreCount = 2, .ScoreTimeStamp = 200},
      {.Id = "first", .Name = "Firn0002", .Level = 30, .ScoreCount = 2, .ScoreTimeStamp = 199},
      {.Id = "master", .Name = "Mast0003", .Level = 10, .RaidCount = 1, .RaidTimeStamp = 200},
      {.Id = "second", .Name = "Secu0004", .Level = 30, .ScoreCount = 1, .ScoreTimeStamp = 201},
  };
  FindObject<GuildHomeTab>()->RefreshMyGuildInfo();
  std::vector<std::string> rows;
  for (ListItemGuildMember* row : All<ListItemGuildMember>(guild)) {
    rows.push_back(
        Format("{0} {1} {2}", TextIn(*row, "nameText"), TextIn(*row, "arenaCountText"), TextIn(*row, "raidCountText")));
  }
  const std::string raids = Format("/{0})", cache.DailyLimitRaidMaxCount);
  EXPECT_EQ(rows, (std::vector<std::string>{"Mast (0/3) (1" + raids, "Firn (0/3) (0" + raids, "Secu (1/3) (0" + raids,
                                            "Lowe (2/3) (0" + raids}));
}

// Only the master's cog opens the kick and the handover, together, and shuts them again. Each asks first, naming the
// member, and a cancel sends nothing.
TEST_F(ModeScreensTest, TheMastersCogOpensTwoButtonsThatAskBeforeTheyAct) {
  UIPopupGuild& guild = OpenMyGuild();
  ASSERT_TRUE(Gateway().IsGuildMaster());
  Gateway().Guild.GuildMemberData.GuildMemberList.push_back({.Id = "other", .Name = "Oriel0001", .Level = 1});
  Gateway().Guild.GuildMemberData.GuildMemberList.push_back({.Id = "third", .Name = "Thea0002", .Level = 1});
  FindObject<GuildHomeTab>()->RefreshMyGuildInfo();
  const auto rows = All<ListItemGuildMember>(guild);
  const auto other = std::ranges::find_if(rows, [](ListItemGuildMember* row) { return IsShown(*row, "cogButton"); });
  ASSERT_NE(other, rows.end());
  ListItemGuildMember& row = **other;
  EXPECT_EQ(std::ranges::count_if(rows, [](ListItemGuildMember* r) { return IsShown(*r, "cogButton"); }),
            int(rows.size()) - 1)
      << "every row but the master's own";
  EXPECT_FALSE(IsShown(row, "kickButton") || IsShown(row, "transferButton"));

  const std::string name = TextIn(row, "nameText");
  const struct {
    const char *button, *question, *function;
    void (ListItemGuildMember::*press)();
  } kCases[] = {
      {"kickButton", "message_guild_kick", "kickGuildMember", &ListItemGuildMember::OnKickButtonClicked},
      {"transferButton", "message_guild_give_master", "guildMasterTransfer",
       &ListItemGuildMember::OnTransferButtonClicked},
  };
  for (const auto& [button, question, function, press] : kCases) {
    row.OnCogButtonClicked();
    EXPECT_TRUE(IsShown(row, "kickButton") && IsShown(row, "transferButton")) << button;
    (row.*press)();
    Run(0.5f);
    UIPopupAlert* alert = FindObject<UIPopupAlert>();
    ASSERT_TRUE(alert) << button;
    EXPECT_EQ(TextIn(*alert, "contentText"), UiText(question, name));
    alert->Close();
    Run(0.5f);
    EXPECT_EQ(TimesSent(function), 0) << button;
    row.OnCogButtonClicked();
    EXPECT_FALSE(IsShown(row, "kickButton") || IsShown(row, "transferButton")) << button;
  }
}

TEST_F(ModeScreensTest, ANoticeHoldsOneToAHundredUnitsOfText) {
  OpenMyGuild();
  const auto repeat = [](std::string_view part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
  };
  // Hangul takes one unit a letter, and a face beyond the basic plane two.
  const std::pair<std::string, bool> kCases[] = {
      {"", false},
      {repeat("a", 100), true},
      {repeat("a", 101), false},
      {repeat("\xea\xb8\xb8", 100), true},
      {repeat("\xf0\x9f\x98\x80", 50), true},
      {repeat("\xf0\x9f\x98\x80", 50) + "a", false},
  };
  for (const auto& [notice, accepted] : kCases) {
    Lobby().ShowGuildNoticeEditPopup("");
    Run(0.5f);
    UIPopupGuildNoticeEdit& editor = *Lobby().uiPopupGuildNoticeEdit;
    editor.Find("textField")->As<InputField>()->SetText(notice);
    const int sent = TimesSent("guildNoticeUpdate");
    editor.OnConfirmButtonClicked();
    Run(1);
    EXPECT_EQ(TimesSent("guildNoticeUpdate") - sent, accepted ? 1 : 0) << notice.size();
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    EXPECT_EQ(alert && TextIn(*alert, "contentText") == UiText("message_guild_notice_format_wrong"), !accepted)
        << notice.size();
    ClosePopups();
  }
}

TEST_F(ModeScreensTest, AMessageIsAgedFromTheLastRefreshAndNamedWithoutItsTail) {
  constexpr int kNow = 1'000'000;
  Gateway().Guild.CurrentServerTimeStamp = kNow;
  const std::pair<int, std::string> kCases[] = {
      {59 * 60, UiText("raid_time_recent")},     {60 * 60, UiText("raid_time_hours", 1)},
      {86399, UiText("raid_time_hours", 23)},    {86400, UiText("raid_time_days", 1)},
      {-2 * 3600, UiText("raid_time_hours", 2)},
  };
  for (const auto& [age, text] : kCases) {
    auto& row = Lobby().uiPopupGuild->Add<ListItemGuildMessage>("ListItemGuildMessage");
    row.UpdateEntity(kNow - age, "Wren1a2b", "Hello", false);
    EXPECT_EQ(TextIn(row, "timeText"), text) << age;
    EXPECT_EQ(TextIn(row, "nameText"), "Wren") << age;
  }
}

TEST_F(ModeScreensTest, AMembersLastVisitIsCountedFromThePlayersOwn) {
  constexpr int kNow = 500000;
  const std::string me = Gateway().User.PlayerId;
  const auto visitOf = [&](std::optional<int> hoursAgo, bool amListed = true) {
    auto& members = Gateway().Guild.GuildMemberData.GuildMemberList;
    members = {{.Id = "someone-else", .Name = "Wren1a2b", .LastTimeStamp = hoursAgo ? kNow - *hoursAgo : -1}};
    if (amListed) members.push_back({.Id = me, .Name = "Self1a2b", .LastTimeStamp = kNow});
    auto& row = Lobby().uiPopupGuild->Add<ListItemGuildMember>("ListItemGuildMember");
    row.UpdateEntity(members.front());
    const Text& text = *row.Find("lastLoginInfoText")->As<Text>();
    return std::pair(text.text(), text.color);
  };
  // Each case with the entry of the colour list that it takes.
  const struct {
    std::optional<int> hoursAgo;
    bool amListed;
    std::string text;
    int colour;
  } kCases[] = {
      {0, true, UiText("active_time_recent"), 1},    {23, true, UiText("active_time_hours", 23), 1},
      {24, true, UiText("active_time_days", 1), 1},  {95, true, UiText("active_time_days", 3), 1},
      {96, true, UiText("active_time_days", 4), 2},  {191, true, UiText("active_time_days", 7), 2},
      {192, true, UiText("active_time_days", 8), 3}, {-30, true, UiText("active_time_days", 1), 1},
      {{}, true, UiText("active_time_unknown"), 0},  {5, false, UiText("active_time_unknown"), 0},
  };
  std::map<int, Color> colours;
  for (const auto& [hoursAgo, amListed, text, colour] : kCases) {
    const auto [shown, color] = visitOf(hoursAgo, amListed);
    EXPECT_EQ(shown, text) << hoursAgo.value_or(-1);
    EXPECT_EQ(colours.try_emplace(colour, color).first->second, color) << hoursAgo.value_or(-1);
  }
  ASSERT_EQ(colours.size(), 4u);
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(colours[a], colours[b]) << a << " and " << b;
  }
}

TEST_F(ModeScreensTest, ACoveredOpponentCardKeepsItsTextsBelowTheCover) {
  Lobby().ShowArenaPopup(kDefaultRating, kDefaultRating, 0);
  Run(2);
  UIPopupArena& arena = *Lobby().uiPopupArena;
  auto& opponents = Gateway().Arena.ArenaOpponentList;
  opponents = {{.NickName = "Marigold1a2b", .Position = 7, .ScoreValue = 1620}};
  arena.RefreshOpponentList();
  Node& card = *Named(arena, "opponentList").at(0);
  const auto shows = [&] {
    return std::tuple(IsShown(card, "nonExistenceCover"), TextIn(card, "nameText"), TextIn(card, "ratingText"),
                      TextIn(card, "powerText"));
  };
  EXPECT_EQ(shows(), std::tuple(true, "Marigold", "1620", "0"));
  opponents.clear();
  arena.RefreshOpponentList();
  EXPECT_EQ(shows(), std::tuple(true, "Marigold", "1620", "0"));
}

TEST_F(ModeScreensTest, ACoveredMineOpponentKeepsItsTextsBelowTheCover) {
  auto& card = Lobby().uiPopupMineDetail->Add<ListItemMineOpponents>("ListItemMineOpponents");
  const MineBattleOpponentModel heroless{.NickName = "Bramward9z9z", .Floor = 3, .TeamNumber = 2};
  const auto shows = [&] {
    return std::tuple(IsShown(card, "nonExistenceCover"), TextIn(card, "nameText"), TextIn(card, "powerText"));
  };
  card.UpdateEntity(1, &heroless);
  EXPECT_EQ(shows(), std::tuple(true, "Bramward", "0"));
  card.UpdateEntity(1, nullptr);
  EXPECT_EQ(shows(), std::tuple(true, "Bramward", "0"));
}

TEST_F(ModeScreensTest, ARaidWhoseTimeIsUpIsNeverOpenToPlay) {
  Lobby().ShowGuildPopupRaid();
  Run(1);
  GuildRaidModel& raid = Gateway().Guild.GuildRaidData;
  ASSERT_GT(raid.BossHP, 0);
  Gateway().Guild.DailyLimitRaidLeft = 2;
  raid.BossRaidLeftTime = 0;
  Lobby().uiPopupGuild->RefreshGuildRaid();
  EXPECT_FALSE(FindObject<GuildRaidTab>()->Find("raidPlayButton")->As<Button>()->interactable);
  raid.BossRaidLeftTime = kSecondsPerHour;
  Lobby().uiPopupGuild->RefreshGuildRaid();
  EXPECT_TRUE(FindObject<GuildRaidTab>()->Find("raidPlayButton")->As<Button>()->interactable);
}

TEST_F(ModeScreensTest, TheRaidTabShowsHowFarTheBossIsWoundedAndHowLongIsLeft) {
  Lobby().ShowGuildPopupRaid();
  Run(1);
  GuildRaidModel& raid = Gateway().Guild.GuildRaidData;
  raid.LastBossRewardQuarterGold = raid.LastBossRewardQuarterToken = raid.LastBossRewardHalfGold =
      raid.LastBossRewardHalfToken = raid.LastBossRewardGold = raid.LastBossRewardToken = 0;
  raid.BossMaxHP = 1000;
  raid.BossRaidLeftTime = kSecondsPerHour;
  for (const auto& [hp, chest] : {std::pair{1000, "Guild/chest_0"},
                                  {751, "Guild/chest_0"},
                                  {750, "Guild/chest_1"},
                                  {501, "Guild/chest_1"},
                                  {500, "Guild/chest_2"},
                                  {1, "Guild/chest_2"}}) {
    raid.BossHP = hp;
    Lobby().uiPopupGuild->RefreshGuildRaid();
    EXPECT_EQ(FindObject<GuildRaidTab>()->Find("rewardIcon")->As<Image>()->sprite(), Sprite::Load(chest)) << hp;
  }

  raid.BossHP = 500;
  for (const auto& [left, time] : {std::pair{kSecondsPerDay + 61, UiText("time_days", 1)},
                                   {kSecondsPerHour, UiText("time_hours", 1)},
                                   {59, UiText("time_mins", 0)}}) {
    raid.BossRaidLeftTime = left;
    Lobby().uiPopupGuild->RefreshGuildRaid();
    EXPECT_EQ(TextIn(*FindObject<GuildRaidTab>(), "bossRaidLeftTimeText"), UiText("desc_guild_raid_left_time", time))
        << left;
  }
  raid.BossRaidLeftTime = 0;
  Lobby().uiPopupGuild->RefreshGuildRaid();
  EXPECT_EQ(TextIn(*FindObject<GuildRaidTab>(), "bossRaidLeftTimeText"), UiText("desc_guild_raid_left_time_end"));
}

TEST_F(ModeScreensTest, AMineFloorCountsItsTeamsUpToItsRoomAndTheFirstHasNoLimit) {
  auto& row = Lobby().uiPopupMine->Add<ListItemMineFloor>("ListItemMineFloor");
  for (const auto& [floor, teams, room, shown] :
       {std::tuple{1, 7, 5, "∞"}, {2, 7, 5, "5 / 5"}, {3, 2, 5, "2 / 5"}, {4, -1, 5, ""}, {5, 0, 3, "0 / 3"}}) {
    row.UpdateEntity(floor, teams, room, {}, {});
    EXPECT_EQ(std::pair(TextIn(row, "floorText"), TextIn(row, "teamCountText")),
              std::pair(Format("{0}F", floor), std::string(shown)))
        << floor;
  }
}

// Mines and floor flags that the cache lacks leave those cards and chips blank, or the climb undone, say which entry
// in one line, and let the rest of the mine be drawn.
TEST_F(ModeScreensTest, AMineWhoseListsStopShortShowsTheRest) {
  const LoggedCase kCases[] = {
      {"two mines of four",
       [this] {
         Gateway().MineList.resize(2);
         Lobby().uiPopupMine->Open();
       },
       [this] {
         const auto cards = All<ListItemMineTeam>(*Lobby().uiPopupMine);
         ASSERT_EQ(cards.size(), 4u);
         for (size_t i = 0; i < cards.size(); ++i) {
           EXPECT_EQ(TextIn(*cards[i], "teamText"), UiText("mine_team_number", i + 1));
           const bool isShown = IsShown(*cards[i], "nonDeployedCover") || IsShown(*cards[i], "mineTeamInfo") ||
                                IsShown(*cards[i], "lockedCover");
           EXPECT_EQ(isShown, i < 2) << i;
         }
         EXPECT_EQ(All<ListItemMineFloor>(*Lobby().uiPopupMine).size(), 5u);
       },
       "No entry 2 in the mines, which holds 2"},
      {"a floor with fewer flags than teams",
       [this] {
         Lobby().uiPopupMine->Open();
         Run(0.5f);
         MineFloorModel& floor = Gateway().MineFloorList.at(2);
         floor.CurrentMyTeamList = {1, 3};
         floor.CompleteInfoList = {true};
         Lobby().uiPopupMine->RefreshFloors();
       },
       [this] {
         const auto chips = All<ListItemMineTeamsInFloor>(*All<ListItemMineFloor>(*Lobby().uiPopupMine).at(2));
         ASSERT_EQ(chips.size(), 2u);
         EXPECT_TRUE(IsShown(*chips[0], "completeBackground"));
         EXPECT_TRUE(IsShown(*chips[1], "inProgressBackground"));
         EXPECT_FALSE(IsShown(*chips[1], "completeBackground"));
       },
       "No entry 1 in the floor's CompleteInfoList, which holds 1"},
      {"the detail of a team the mines lack",
       [this] {
         Gateway().MineList.resize(1);
         Lobby().uiPopupMineDetail->OpenWithValues(3);
       },
       [this] {
         UIPopupMineDetail& detail = *Lobby().uiPopupMineDetail;
         EXPECT_TRUE(detail.IsOpen());
         EXPECT_EQ(TextIn(detail, "titleText"), "");
         EXPECT_EQ(TextIn(detail, "availabilityInfoText"), UiText("mine_battle_opponent_list"));
         const auto cards = All<ListItemMineOpponents>(detail);
         ASSERT_EQ(cards.size(), 3u);
         for (ListItemMineOpponents* card : cards) EXPECT_TRUE(IsShown(*card, "nonExistenceCover"));
       },
       "No entry 2 in the mines, which holds 1"},
      {"a search whose mine reached the last floor meanwhile",
       [this] {
         Gateway().MineList.assign(kMineCount, {});
         MineModel& mine = Gateway().MineList[0];
         mine.Floor = kMineFloorCount - 1;
         mine.IsDeployed = true;
         mine.RewardRate = 1;
         AnswerNext("mineRefresh", {{"currentFloorList", "[5,0,0,0]"}, {"rewardRateList", "[1,0,0,0]"}});
         // The refresh is answered first; the search, which it lets skip its own, reads the floor above the fourth.
         Lobby().RefreshMineBackground();
         Lobby().ShowMineDetailedPopup(1);
       },
       [this] {
         EXPECT_EQ(Gateway().MineList.at(0).Floor, kMineFloorCount);
         EXPECT_EQ(TimesSent("mineAdvanceWithNoBattle"), 0);
         EXPECT_FALSE(IsCovered());
         EXPECT_FALSE(Lobby().uiPopupMineDetail->IsOpen());
       },
       "No entry 5 in the mine floors, which holds 5"},
  };
  ShowEach(kCases);
}

TEST_F(ModeScreensTest, TheTradePickListsTheTiersGoodsAndPaysTokensForEachChosen) {
  Gateway().Inventory.OwnedIngredientInfo.IngredientList = {
      {"ingredient_01_01", 5}, {"ingredient_05_03", 3}, {"ingredient_06_03", 2}, {"ingredient_05_02", 4}};
  UIPopupIngredient& picker = *Lobby().uiPopupIngredient;
  Lobby().ShowIngredientInventoryPopup("trade_01", 1, 1, 10, 3, 1);
  Run(0.5f);
  EXPECT_TRUE(picker.Find("ingredientListParentTransform")->Children<ListItemIngredientPickUp>().empty())
      << "the first ingredient is never a trade good";
  EXPECT_TRUE(IsShown(picker, "noIngredientText"));
  picker.Close();
  Run(0.5f);

  Lobby().ShowIngredientInventoryPopup("trade_02", 1, 3, 10, 3, 1);
  Run(0.5f);
  const auto rows = picker.Find("ingredientListParentTransform")->Children<ListItemIngredientPickUp>();
  ASSERT_EQ(rows.size(), 2u);
  for (int i = 0; i < 3; ++i) rows[0]->OnPlusButtonClicked();
  rows[1]->OnPlusButtonClicked();
  EXPECT_EQ(TextIn(*rows[0], "onwedCountText"), "0");
  EXPECT_FALSE(rows[0]->Find("plusButton")->As<Button>()->interactable);
  EXPECT_TRUE(rows[1]->Find("plusButton")->As<Button>()->interactable);
  EXPECT_EQ(TextIn(picker, "tradeTokenRewardText"), UiText("trade_token_reward", 12));
  EXPECT_EQ(TextIn(picker, "ingredientCountText"), "4 / 10");
}

}  // namespace
}  // namespace lk
