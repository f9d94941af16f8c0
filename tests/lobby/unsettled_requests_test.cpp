#include "base/clock.h"
#include "battle/setup/inter_scene_manager.h"
#include "core/balance/balance_tables.h"
#include "core/balance/hero_growth.h"
#include "core/ui/ui_popup_alert.h"
#include "lobby/lobby_test.h"
#include "screens/heroes_shop_account/summons/ui_popup_gacha_result.h"
#include "screens/modes_guild/dungeons/ui_popup_tower.h"
#include "server/goods.h"

namespace lk {
namespace {

const std::string kHero = "character_001";

class UnsettledRequestsTest : public LobbyTest {
 protected:
  void SetUp() override { OpenLobby(Stage::Late); }

  std::string Shown() {
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    return alert ? TextIn(*alert, "contentText") : "";
  }
  int Held(const std::function<int(server::Player&)>& measure) {
    int held = 0;
    OnBackend([&](server::Player& player) { held = measure(player); });
    return held;
  }
  static int Gold(server::Player& player) { return player.Amount(server::kGold); }
};

struct ChangingRequest {
  const char* function;
  std::function<void()> send;
  // What it changes, on the backend and in the cache, and whether its outcome shows once the answer has come.
  std::function<int(server::Player&)> held;
  std::function<int()> cached;
  std::function<bool()> shows_outcome;
};

// The backend carried each out, and its answer was lost: the player is told that it is not known yet, never that it
// failed, and once a copy is answered from what the backend kept, sees the true outcome of what was done once.
TEST_F(UnsettledRequestsTest, AChangingRequestWhoseAnswerIsLostIsSettledAndDoneOnce) {
  constexpr ItemSlotType kSlot = ItemSlotType::Helmet;
  const auto gearLevel = [] { return Gateway().Inventory.GetPurchasedCharacterInfo(kHero)->SlotInfo[kSlot]; };
  const int level = gearLevel();
  const std::string gear = Balance().GetCharacterGrowth(kHero)->GearId(kSlot);
  const ChangingRequest requests[] = {
      {"upgradeGear", [&] { Lobby().UpgradeGear(kHero, kSlot, gear.substr(gear.find('_') + 1), level + 1); },
       [](server::Player& player) { return player.Hero(kHero).SlotInfo[kSlot]; }, gearLevel,
       [this] { return Shown().empty(); }},
      {"gacha", [] { Lobby().Gacha("bundle_gacha_normal_01", {}); },
       [](server::Player& player) { return player.Amount("GP"); }, [] { return Gateway().Inventory.GachaPoint; },
       [this] {
         const UIPopupGachaResult* result = FindObject<UIPopupGachaResult>();
         return result && result->IsOpen();
       }},
      {"guildDonate", [] { Lobby().GuildDonate(1'000); }, Gold, [] { return Gateway().Inventory.Gold; },
       [this] { return Shown().empty(); }},
  };
  for (const ChangingRequest& request : requests) {
    SCOPED_TRACE(request.function);
    ClosePopups();
    const int before = Held(request.held);
    const int sent = TimesSent(request.function);
    transport->FailNext(request.function, Fault::LoseAnswer);
    request.send();
    Run(1);
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(Shown(), UiText("message_request_unsettled"));
    const int done = Held(request.held);
    EXPECT_NE(done, before);
    EXPECT_EQ(request.cached(), before);

    for (int pause = 0; pause < 2; ++pause) {
      Clock::Advance(5);
      Run(1);
    }
    EXPECT_TRUE(request.shows_outcome());
    EXPECT_EQ(Held(request.held), done);
    EXPECT_EQ(request.cached(), done);
    EXPECT_EQ(TimesSent(request.function), sent + 2);
  }
}

// No copy could settle it: it is told as unconfirmed, and what it may have changed is read again.
TEST_F(UnsettledRequestsTest, AChangingRequestGivenUpIsToldAsUnconfirmedWithWhatTheBackendHolds) {
  const int before = Held(Gold);
  transport->FailNext("guildDonate", Fault::LoseAnswer);
  for (int i = 0; i < 40; ++i) transport->FailNext("guildDonate", Fault::Network);
  Lobby().GuildDonate(1'000);
  Run(1);
  EXPECT_EQ(Shown(), UiText("message_request_unsettled"));
  EXPECT_EQ(Gateway().Inventory.Gold, before);
  for (int minute = 0; minute < 10; ++minute) {
    Clock::Advance(60);
    Run(1);
  }
  EXPECT_EQ(Shown(), UiText("message_request_unconfirmed"));
  EXPECT_NE(Held(Gold), before);
  EXPECT_EQ(Gateway().Inventory.Gold, Held(Gold));
  EXPECT_FALSE(IsCovered());
}

// A battle's end report is waited for under the fade: lost, it must neither leave the player under the fade nor say
// that the battle was not counted. The result follows once a copy is answered.
TEST_F(UnsettledRequestsTest, ABattleEndWhoseAnswerIsLostLiftsTheFadeAndShowsTheResultOnceSettled) {
  const int floor = Gateway().LastClearTowerFloor;
  Gateway().ReportTowerStart(floor + 1, Success(), Failure());
  ASSERT_EQ(Outcome(), "ok");
  transport->FailNext("towerEnd", Fault::LoseAnswer);
  transport->FailNext("towerEnd", Fault::Network);
  InterSceneManager::Instance()->BattleData = {};
  InterSceneManager::Instance()->BattleData.IsTowerBattle = true;
  BattleResultModel& result = InterSceneManager::Instance()->BattleResult = {.didWin = true};
  result.validCompletion = true;
  LoadLobby();
  EXPECT_FALSE(UIManager::Instance()->IsCanvasShowing(kFadeCanvas));
  EXPECT_FALSE(IsCovered());
  EXPECT_EQ(Shown(), UiText("message_request_unsettled"));
  EXPECT_EQ(Gateway().LastClearTowerFloor, floor);

  for (int pause = 0; pause < 3; ++pause) {
    Clock::Advance(5);
    Run(1);
  }
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Gateway().LastClearTowerFloor, floor + 1);
  const UIPopupTower* tower = FindObject<UIPopupTower>();
  EXPECT_TRUE(tower && tower->IsOpen());
  EXPECT_FALSE(UIManager::Instance()->IsCanvasShowing(kFadeCanvas));
}

// A read claims only that something could not be loaded, which stays true, so it fails as it always did.
TEST_F(UnsettledRequestsTest, AReadWhoseAnswerIsLostStillFails) {
  const int sent = TimesSent("getInventory");
  transport->FailNext("getInventory", Fault::LoseAnswer);
  Lobby().RefreshInventory();
  Run(1);
  EXPECT_EQ(Shown(), UiText("message_etc"));
  EXPECT_EQ(TimesSent("getInventory"), sent + 1);
  EXPECT_FALSE(IsCovered());
  ClosePopups();

  // Nor does a change made in the background, whose failure tells the player nothing, wait for a copy and a notice.
  const int reports = TimesSent("updatePlayerPower");
  transport->FailNext("updatePlayerPower", Fault::LoseAnswer);
  Gateway().SetPlayerPowerRankingLeaderboardList(1, {}, {});
  Run(1);
  Clock::Advance(5);
  Run(1);
  EXPECT_EQ(services.backend.Outstanding(), 0);
  EXPECT_EQ(TimesSent("updatePlayerPower"), reports + 1);
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace lk
