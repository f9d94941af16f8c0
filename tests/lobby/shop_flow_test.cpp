#include <set>

#include "backend/interstitial_rewarded_manager.h"
#include "backend/purchase_manager.h"
#include "base/strings.h"
#include "battle/setup/inter_scene_manager.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/device/device.h"
#include "lobby/lobby_test.h"
#include "platform/local_ads.h"
#include "platform/local_store.h"
#include "screens/heroes_shop_account/shop/package_rules.h"
#include "screens/heroes_shop_account/shop/promotion_choice.h"
#include "screens/heroes_shop_account/shop/promotions.h"
#include "screens/heroes_shop_account/shop/ui_popup_shop.h"
#include "screens/modes_guild/arenas/halls_of_fame.h"
#include "server/world.h"

namespace lk {
namespace {

// The real lobby, with a store whose sheet answers by itself.
class ShopFlowTest : public LobbyTest {
 protected:
  using Choice = LocalStore::Choice;
  static constexpr const char* kProduct = "bundle_gem_01";  // 100 gems, and as many again the first time.

  void EnterLobby() {
    OpenLobby(Stage::Mid);
    LocalStore::show_sheet = [this](const StoreProduct&, const auto& done) { done(choice); };
    start_gems_ = Gateway().Inventory.Gem;
  }
  void Buy() {
    Lobby().PurchaseGemPackage(kProduct);
    Run(1);
  }
  int GemsGained() {
    int gems = 0;
    OnBackend([&](server::Player& player) { gems = player.Amount(server::kGem); });
    return gems - start_gems_;
  }
  LocalStore& Store() { return static_cast<LocalStore&>(*services.store); }
  // What the store does in the next run.
  void Redeliver() {
    Store().Initialize(*PurchaseManager::Instance(), {kProduct});
    Run(1);
  }

  Choice choice = Choice::Confirm;

 private:
  int start_gems_ = 0;
};

struct Road {
  const char *build, *validation;
};

class StoreRoadTest : public ShopFlowTest, public testing::WithParamInterface<Road> {
 protected:
  void SetUp() override {
    Device::Current().SetStoreBuild(GetParam().build);
    Store().currencyCode = "";  // Which leaves no road unvalidated.
    EnterLobby();
  }
};

INSTANTIATE_TEST_SUITE_P(Builds, StoreRoadTest,
                         testing::Values(Road{"android", "validateGooglePlayPurchase"},
                                         Road{"ios", "validateIosReceipt"},
                                         Road{"android-second", "validateOnestorePurchase"}));

TEST_P(StoreRoadTest, APurchaseWaitsForItsVerdictAndIsGrantedOnce) {
  transport->FailNext(GetParam().validation, Fault::Network);
  Buy();
  EXPECT_EQ(GemsGained(), 0);
  EXPECT_FALSE(IsCovered());
  EXPECT_TRUE(FindObject<UIPopupAlert>());

  transport->FailNext(GetParam().validation, Fault::LoseAnswer);
  Redeliver();
  EXPECT_TRUE(LocalStore::IsPending(kProduct));
  Redeliver();
  EXPECT_FALSE(LocalStore::IsPending(kProduct));
  EXPECT_EQ(GemsGained(), 200);
  EXPECT_FALSE(IsCovered());
  EXPECT_TRUE(Contains(log, "Analytics: purchase"));
  EXPECT_EQ(Contains(log, "af_level_achieved"), std::string(GetParam().build) != "android-second");
}

TEST_P(StoreRoadTest, OnlyAReceiptThatCanNeverBeGoodIsForgotten) {
  // A refusal that does not name the receipt leaves the purchase owed.
  transport->FailNext(GetParam().validation, Fault::Error);
  Buy();
  EXPECT_TRUE(LocalStore::IsPending(kProduct));
  EXPECT_FALSE(IsCovered());
  EXPECT_EQ(GemsGained(), 0);
  Redeliver();
  EXPECT_FALSE(LocalStore::IsPending(kProduct));
  EXPECT_EQ(GemsGained(), 200);

  ClosePopups();
  OnBackend([](server::Player& player) { player.GetWorld().accepts_stand_in_receipts = false; });
  Buy();
  EXPECT_FALSE(LocalStore::IsPending(kProduct));
  EXPECT_FALSE(IsCovered());
  EXPECT_EQ(GemsGained(), 200);
  // The second store learns of the refusal itself and reports a declined payment.
  const bool isSecondStore = std::string(GetParam().build) == "android-second";
  const UIPopupAlert* alert = FindObject<UIPopupAlert>();
  ASSERT_TRUE(alert);
  EXPECT_EQ(TextIn(*alert, "contentText"),
            isSecondStore ? UiText("message_purchase_fail", kProduct, "PaymentDeclined") : UiText("message_etc"));
}

TEST_F(ShopFlowTest, OnAPlatformWithNoStoreOfOursAPurchaseIsLeftWithTheStoreAndTheCoverComesDown) {
  Device::Current().platform = PhonePlatform::Other;
  EnterLobby();
  Buy();
  for (const char* validation : {"validateGooglePlayPurchase", "validateIosReceipt", "validateOnestorePurchase"}) {
    EXPECT_EQ(TimesSent(validation), 0) << validation;
  }
  EXPECT_TRUE(LocalStore::IsPending(kProduct));
  EXPECT_FALSE(IsCovered()) << "no answer would ever take it down";
  EXPECT_EQ(GemsGained(), 0);
  EXPECT_FALSE(Contains(log, "Analytics: purchase"));

  Device::Current().platform = PhonePlatform::Android;
  Redeliver();
  EXPECT_FALSE(LocalStore::IsPending(kProduct));
  EXPECT_EQ(GemsGained(), 200);
}

// The store sells every cash item but the free gems. Each of its prices goes to the first shop list that holds the
// product, and a later login only prices its new catalog.
TEST_F(ShopFlowTest, TheStoreSellsEveryCashItemButFreeGemsAndPricesTheFirstListThatHoldsIt) {
  EnterLobby();
  const std::string daily(kDailyPackage);
  CatalogModel& catalog = Gateway().Catalog;
  catalog = {};
  catalog.GemPackageList = {{.ItemId = kProduct, .Content = "Paid"}, {.ItemId = "bundle_gem_02", .Content = "Free"}};
  catalog.SubscriptionPackageList = {{.Id = "bundle_package_daily_30"}};
  catalog.NormalPackageList = {{.Id = daily}};
  catalog.GrowthPackageList = {{.Id = daily}, {.Id = "bundle_package_growth_1"}};
  PurchaseManager& manager = world.scene().Create<Node>().Create<PurchaseManager>();
  manager.Initialize(catalog);
  Run(1);
  ASSERT_TRUE(manager.IsInited());

  const auto sold = [&] {
    std::vector<std::string> ids;
    for (const StoreProduct& product : Store().Products()) ids.push_back(product.Id);
    return ids;
  };
  const std::vector<std::string> registered{kProduct, "bundle_package_daily_30", daily, daily,
                                            "bundle_package_growth_1"};
  EXPECT_EQ(sold(), registered);
  const auto priceOf = [&](const std::string& id) { return FindById(Store().Products(), id)->PriceText; };
  const auto expectPrices = [&] {
    EXPECT_EQ(catalog.GemPackageList[0].RealMoneyPrice, priceOf(kProduct));
    EXPECT_EQ(catalog.GemPackageList[1].RealMoneyPrice, "");
    EXPECT_EQ(catalog.SubscriptionPackageList[0].RealMoneyPrice, priceOf("bundle_package_daily_30"));
    EXPECT_EQ(catalog.NormalPackageList[0].RealMoneyPrice, priceOf(daily));
    EXPECT_EQ(catalog.GrowthPackageList[0].RealMoneyPrice, "") << "priced in the normal list first";
    EXPECT_EQ(catalog.GrowthPackageList[1].RealMoneyPrice, priceOf("bundle_package_growth_1"));
  };
  expectPrices();

  // The next login's catalog, with a package that the store was never told of.
  CatalogModel next;
  next.GemPackageList = {{.ItemId = kProduct}, {.ItemId = "bundle_gem_02", .Content = "Free"}};
  next.SubscriptionPackageList = {{.Id = "bundle_package_daily_30"}};
  next.NormalPackageList = {{.Id = daily}, {.Id = "bundle_package_new"}};
  next.GrowthPackageList = {{.Id = daily}, {.Id = "bundle_package_growth_1"}};
  catalog = next;
  manager.Initialize(catalog);
  Run(1);
  EXPECT_EQ(sold(), registered);
  expectPrices();
  EXPECT_EQ(catalog.NormalPackageList[1].RealMoneyPrice, "");
}

// The store calls in at its own times, which may find no gateway. Each call then says so and does no more: nothing is
// priced, bought or validated, and the purchase stays with the store with the cover down.
TEST_F(ShopFlowTest, WithoutAGatewayTheStoresCallsSaySoAndStop) {
  EnterLobby();
  PurchaseManager& manager = world.scene().Create<Node>().Create<PurchaseManager>();
  manager.Initialize(Gateway().Catalog);
  Run(1);
  ASSERT_TRUE(manager.IsInited());
  const StoreProduct product = *FindById(Store().Products(), std::string(kProduct));
  world.Find("Managers")->Destroy();
  Run(0.02f);
  ASSERT_FALSE(ServerNetworkManager::Instance());

  int sheets = 0;
  LocalStore::show_sheet = [&](const StoreProduct&, const auto&) { ++sheets; };
  UIManager::Instance()->ShowCanvas(kLoadingCanvas);
  manager.OnInitialized(Store());
  manager.Purchase(kProduct);
  EXPECT_EQ(manager.ProcessPurchase(product), StoreService::Processing::Pending);
  EXPECT_EQ(sheets, 0);
  EXPECT_FALSE(IsCovered());
  for (const char* validation : {"validateGooglePlayPurchase", "validateIosReceipt", "validateOnestorePurchase"}) {
    EXPECT_EQ(TimesSent(validation), 0) << validation;
  }
  for (const char* call : {"OnInitialized", "Purchase", "ProcessPurchase"}) {
    EXPECT_TRUE(Contains(log, Format("PurchaseManager.{0}: There is no ServerNetworkManager", call))) << call;
  }
}

TEST_F(ShopFlowTest, AReceiptThatCannotBeReadIsSettledOnceAndSaysSo) {
  const struct {
    const char* build;
    std::string receipt;
  } cases[] = {{"android", "{"},
               {"android", AndroidPurchaseReceipt{"StandIn", "t", "not a payload"}.ToJson()},
               {"ios", "not a receipt"}};
  for (const auto& c : cases) {
    Device::Current().SetStoreBuild(c.build);
    EnterLobby();
    const std::string validation = Device::Current().IsIos() ? "validateIosReceipt" : "validateGooglePlayPurchase";
    transport->FailNext(validation, Fault::Network);
    Buy();
    ClosePopups();
    ASSERT_TRUE(LocalStore::IsPending(kProduct)) << "held while the backend is out of reach";
    const int sent = TimesSent(validation);

    StoreProduct broken = *FindById(Store().Products(), std::string(kProduct));
    broken.Receipt = c.receipt;
    PurchaseManager::Instance()->ProcessPurchase(broken);
    Run(1);
    EXPECT_EQ(TimesSent(validation), sent) << c.receipt;
    EXPECT_FALSE(LocalStore::IsPending(kProduct)) << c.receipt;
    EXPECT_FALSE(IsCovered());
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    ASSERT_TRUE(alert) << c.receipt;
    EXPECT_EQ(TextIn(*alert, "contentText"), UiText("message_etc"));
    ClosePopups();
    Redeliver();
    EXPECT_EQ(GemsGained(), 0) << "nor is it brought back";
    EXPECT_FALSE(FindObject<UIPopupAlert>());
  }
}

TEST_F(ShopFlowTest, TheCoverComesDownWhateverTheStoreSays) {
  EnterLobby();
  for (const Choice answer : {Choice::Cancel, Choice::Decline, Choice::Defer}) {
    choice = answer;
    Buy();
    EXPECT_FALSE(IsCovered());
    EXPECT_EQ(GemsGained(), 0);
  }
  Store().ApproveDeferred();
  Run(1);
  EXPECT_EQ(GemsGained(), 200);

  choice = Choice::Confirm;
  Gateway().Setting.IsBeta = true;
  Buy();
  EXPECT_EQ(GemsGained(), 200);
}

TEST_F(ShopFlowTest, APurchaseOutlivesTheLobby) {
  Device::Current().SetStoreBuild("ios");
  EnterLobby();
  transport->FailNext("validateIosReceipt", Fault::Network);
  Buy();
  transport->SetPaused(true);
  PurchaseManager::Instance()->Restore(Success());
  Run(1);
  world.LoadScene("Whitecard");
  Run(0.1f);
  ASSERT_FALSE(OutgameController::Instance());
  transport->SetPaused(false);
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(GemsGained(), 100);
  EXPECT_FALSE(LocalStore::IsPending(kProduct));
}

TEST_F(ShopFlowTest, AStepAfterAPurchaseThatFailsSaysSo) {
  EnterLobby();
  // A bonus that was never answered may have been granted, so it is not told as failed.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"bundle_gold_01", "getInventory", "message_etc"},
      {kProduct, "requestGemBonus", "message_request_unsettled"},
      {kProduct, "getInventory", "message_etc"}};
  for (const auto& [item, failing, told] : cases) {
    transport->FailNext(failing, Fault::Network);
    Lobby().OnPurchseShopItem(item);
    Run(1);
    EXPECT_FALSE(IsCovered()) << failing;
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    ASSERT_TRUE(alert) << failing;
    EXPECT_EQ(TextIn(*alert, "contentText"), UiText(told)) << failing;
    Clock::Advance(5);
    Run(1);
    ClosePopups();
  }
}

// An unanswered purchase is not called a failure, as the backend may have made it: the player hears that it is not
// confirmed, and then its true outcome once a copy with the same id is answered.
TEST_F(ShopFlowTest, AnUnansweredPurchaseIsToldAsUnconfirmedAndThenAsItWent) {
  EnterLobby();
  const auto shown = [this] {
    const UIPopupAlert* alert = FindObject<UIPopupAlert>();
    return alert ? TextIn(*alert, "contentText") : "";
  };
  const auto gold = [this] {
    int amount = 0;
    OnBackend([&](server::Player& player) { amount = player.Amount(server::kGold); });
    return amount;
  };
  const auto buy = [this](const Action& meanwhile = {}) {
    Lobby().PurchaseGoldBundle("bundle_gold_01");
    Run(0.3f);
    FindObject<UIPopupAlert>()->OnAcceptButton();
    if (meanwhile) meanwhile();
    Run(1);
  };
  const int before = gold();
  // Made, and its answer lost twice: the copy after the first loss is answered from what the backend kept.
  transport->FailNext("purchaseItem", Fault::LoseAnswer);
  transport->FailNext("purchaseItem", Fault::LoseAnswer);
  buy();
  EXPECT_FALSE(IsCovered());
  EXPECT_EQ(shown(), UiText("message_purchase_unsettled"));
  EXPECT_EQ(gold(), before + 10'000);
  // The notice goes once the outcome is known.
  for (int pause = 0; pause < 2; ++pause) {
    Clock::Advance(5);
    Run(1);
  }
  EXPECT_EQ(shown(), UiText("message_purchase_success", EntityText("bundle_gold_01")));
  EXPECT_EQ(gold(), before + 10'000);
  EXPECT_EQ(Gateway().Inventory.Gold, gold());
  EXPECT_EQ(TimesSent("purchaseItem"), 3);
  ClosePopups();

  // Settled at once by another answer, which shows that the backend is back, while the notice is still opening.
  transport->FailNext("purchaseItem", Fault::LoseAnswer);
  buy([] { Gateway().GetInventory(false, nullptr, nullptr); });
  EXPECT_EQ(shown(), UiText("message_purchase_success", EntityText("bundle_gold_01")));
  EXPECT_EQ(gold(), before + 20'000);
  ClosePopups();

  // Never made, and refused when it is sent again, since the gems have gone meanwhile: now it is not completed.
  transport->FailNext("purchaseItem", Fault::Network);
  buy();
  EXPECT_EQ(shown(), UiText("message_purchase_unsettled"));
  ClosePopups();
  OnBackend([](server::Player& player) { player.Spend(server::kGem, player.Amount(server::kGem)); });
  Clock::Advance(5);
  Run(1);
  EXPECT_EQ(shown(), UiText("message_purchase_fail"));
  EXPECT_EQ(gold(), before + 20'000);
}

// A purchase that no copy could settle is told as unconfirmed, never as failed, and the balance is read again.
TEST_F(ShopFlowTest, APurchaseGivenUpUnsettledIsToldAsUnconfirmedWithTheServersBalance) {
  EnterLobby();
  int gold = 0;
  OnBackend([&](server::Player& player) { gold = player.Amount(server::kGold); });
  transport->FailNext("purchaseItem", Fault::LoseAnswer);
  for (int i = 0; i < 40; ++i) transport->FailNext("purchaseItem", Fault::Network);
  Lobby().PurchaseGoldBundle("bundle_gold_01");
  Run(0.3f);
  FindObject<UIPopupAlert>()->OnAcceptButton();
  Run(1);
  EXPECT_EQ(TextIn(*FindObject<UIPopupAlert>(), "contentText"), UiText("message_purchase_unsettled"));
  EXPECT_EQ(Gateway().Inventory.Gold, gold);
  for (int minute = 0; minute < 10; ++minute) {
    Clock::Advance(60);
    Run(1);
  }
  // The oldest alert is found first, so the notice that it was still asked for has gone.
  EXPECT_EQ(TextIn(*FindObject<UIPopupAlert>(), "contentText"), UiText("message_purchase_unconfirmed"));
  EXPECT_EQ(Gateway().Inventory.Gold, gold + 10'000);
  EXPECT_FALSE(IsCovered());
}

// The bonus of a first gem purchase equals the package, and the cache counts both before any reload has come.
TEST_F(ShopFlowTest, AFirstGemPurchaseCountsThePackageAndItsBonusBeforeTheReload) {
  EnterLobby();
  const int gems = Gateway().Inventory.Gem;
  transport->FailNext("getInventory", Fault::Network);
  Buy();
  ASSERT_EQ(GemsGained(), 200);
  EXPECT_EQ(Gateway().Inventory.Gem, gems + 200);
}

TEST_F(ShopFlowTest, ThePurchaseTokenFallsUnlessTheBackendRefuses) {
  LogIn(Stage::Mid);
  // One never answered is sent again until it is, and so the copy takes the token.
  const std::tuple<Fault, const char*, int> faults[] = {
      {Fault::Error, "unknown", 1}, {Fault::Network, "ok", -1}, {Fault::Empty, "unknown", -1}};
  for (const auto& [fault, outcome, left] : faults) {
    Gateway().Inventory.FirstPackagePurchaseToken = 1;
    transport->FailNext("subtractPurchaseToken", fault);
    Gateway().SubtractPurchaseToken("FP", 1, Success(), Failure());
    std::string heard = Outcome();
    Clock::Advance(5);
    heard += Outcome();
    EXPECT_EQ(heard, outcome);
    EXPECT_EQ(Gateway().Inventory.FirstPackagePurchaseToken, left);
  }
  // The reason a refusal gives changes nothing: the backend sold nothing.
  for (const char* reason : {"not_enough_token", "refused", "unknown", ""}) {
    Gateway().Inventory.FirstPackagePurchaseToken = 1;
    AnswerNext("subtractPurchaseToken", {{"error", true}, {"reasonOfError", reason}, {"currentTokens", 0}});
    Gateway().SubtractPurchaseToken("FP", 1, Success(), Failure());
    EXPECT_EQ(Outcome(), "unknown") << reason;
    EXPECT_EQ(Gateway().Inventory.FirstPackagePurchaseToken, 1) << reason;
  }
  // The copy above took the account's only token.
  OnBackend([](server::Player& player) { player.Grant("FP", 1); });
  Gateway().SubtractPurchaseToken("FP", 1, Success(), Failure());
  EXPECT_EQ(Outcome(), "ok");
  EXPECT_EQ(Gateway().Inventory.FirstPackagePurchaseToken, -1);
}

// The store charged twice for the daily package, which the backend grants once a day: the second waits for the next.
TEST_F(ShopFlowTest, ASecondPaymentForTheDailyPackageIsHeldUntilItCanBeGranted) {
  EnterLobby();
  const std::string package(kDailyPackage);
  const auto buy = [&] {
    Lobby().PurchaseNormalPackage(package);
    Run(1);
  };
  buy();
  EXPECT_EQ(GemsGained(), 150);
  buy();
  EXPECT_TRUE(LocalStore::IsPending(package));
  EXPECT_EQ(GemsGained(), 150);
  Clock::Advance(kSecondsPerDay);
  Store().Initialize(*PurchaseManager::Instance(), {package});
  Run(1);
  EXPECT_FALSE(LocalStore::IsPending(package));
  EXPECT_EQ(GemsGained(), 300);
  EXPECT_FALSE(IsCovered());
}

TEST_F(ShopFlowTest, EveryAdShowEndsInOneOutcome) {
  using enum AdOutcome;
  LogIn(Stage::Mid);
  InterstitialRewardedManager& ads = *InterstitialRewardedManager::Instance();
  ads.Init();
  const struct {
    std::vector<int> range;
    bool watched;
    AdOutcome outcome;
  } cases[] = {{{0, 100}, true, Finished},
               {{0, 100}, false, Skipped},
               {{0, 0}, true, Finished},
               {{0, 0}, false, Failed},
               {{0}, true, Failed}};
  for (const auto& show : cases) {
    Gateway().Setting.AdMediationRatioAndroid.assign(5, show.range);
    LocalAdCard::show = [watched = show.watched](const auto& done) { done(watched); };
    std::vector<AdOutcome> first, second;
    ads.ShowAds("free_gem", [&](AdOutcome outcome) { first.push_back(outcome); });
    ads.ShowAds("free_gem", [&](AdOutcome outcome) { second.push_back(outcome); });
    Run(1);
    EXPECT_EQ(first, std::vector{show.outcome});
    // The show without a usable range has ended by then, and the second is a show of its own.
    EXPECT_EQ(second.empty(), show.range.size() == 2) << "a second show while one is pending is ignored";
  }
}

TEST_F(ShopFlowTest, InTheEngineToolsEveryAdShowsOnTheSecondNetwork) {
  Device::Current().in_editor = true;
  LogIn(Stage::Mid);
  InterstitialRewardedManager& ads = *InterstitialRewardedManager::Instance();
  ads.Init();
  // Ranges that would send every show to the mobile-ads network, or leave it unable to choose.
  for (const std::vector<int>& range : {std::vector{0, 0}, {}}) {
    Gateway().Setting.AdMediationRatioAndroid.assign(5, range);
    LocalAdCard::show = [](const auto& done) { done(false); };
    log.clear();
    std::vector<AdOutcome> outcomes;
    ads.ShowAds("free_gem", [&](AdOutcome outcome) { outcomes.push_back(outcome); });
    Run(1);
    EXPECT_EQ(outcomes, std::vector{AdOutcome::Skipped}) << "as the second network reports a video cut short";
    EXPECT_TRUE(Contains(log, "ShowSecondNetworkAds")) << log;
    EXPECT_FALSE(Contains(log, "ShowMobileAds")) << log;
  }
}

TEST_F(ShopFlowTest, PromptsComeAtTheirPlayCounts) {
  EnterLobby();
  const struct {
    int count;
    bool won, asks, offers;
  } cases[] = {{7, true, true, false},   {35, true, false, false}, {10, true, false, true},
               {31, true, false, false}, {62, false, false, true}, {200, true, false, true}};
  for (const auto& battle : cases) {
    Preferences::SetInt("stat_play_count", battle.count - 1);
    InterSceneManager::Instance()->BattleResult.didWin = battle.won;
    Lobby().OnLogicAfterBattleComplete();
    Lobby().ShowLoading();
    Run(0.5f);
    EXPECT_FALSE(Lobby().TopPopup());
    Lobby().HideLoading();
    Run(0.5f);
    EXPECT_EQ(FindObject<UIPopupAlert>() != nullptr, battle.asks) << battle.count;
    EXPECT_EQ(Lobby().uiPopupSpecialOffer->IsOpen(), battle.offers) << battle.count;
    ClosePopups();  // Which answers the question with no.
  }
}

// Whatever the shop asks of a package of its kind, the special offer asks only whether it was bought.
TEST_F(ShopFlowTest, TheSpecialOfferAsksOnlyWhetherThePackageWasBought) {
  EnterLobby();
  NormalPackageModel package;
  package.IsSpecial = package.IsAvailable = true;
  package.Name = "Stones";
  Gateway().PurchasedSummonStonePackageList = {"Stones"};
  Gateway().Inventory.FirstPackagePurchaseToken = 0;
  Gateway().Inventory.PurchasedNormalPackageList = {"bundle_package_special_1"};
  for (const auto& [id, offered] : {std::pair{"bundle_package_summon_stone_1", true},
                                    {"bundle_package_first_purchase", true},
                                    {"bundle_package_special_1", false}}) {
    package.Id = id;
    Gateway().Catalog.NormalPackageList = {package};
    Preferences::SetInt("stat_play_count", 9);
    Lobby().OnLogicAfterBattleComplete();
    Run(0.5f);
    EXPECT_EQ(Lobby().uiPopupSpecialOffer->IsOpen(), offered) << id;
    ClosePopups();
  }
}

TEST_F(ShopFlowTest, OwnersOfTheLastLamplighterShortOfItsLastStarArePromotedSummonStones) {
  EnterLobby();
  HeroList& heroes = Gateway().Inventory.PurchasedCharacterList;
  const auto own = [&](const char* id, int star) {
    std::erase_if(heroes, [id](const HeroPtr& hero) { return hero->CharacterId == id; });
    if (star > 0) heroes.push_back(std::make_shared<CharacterInstanceModel>(id, GrowthInfoModel{.Star = star}));
  };
  // The featured hero of the banners is not the one that decides.
  Gateway().Setting.PickUpGachaCharacterId = "character_017";
  own("character_017", 2);
  const std::vector<std::string> both = {"bundle_package_first_purchase_2", "bundle_package_summon_stone_2",
                                         "bundle_package_summon_stone_1", "bundle_package_monthly_hero"};
  const std::vector<std::string> second = {"bundle_package_first_purchase_2", "bundle_package_summon_stone_2",
                                           "bundle_package_monthly_hero"};
  const struct {
    int star;  // 0: not owned.
    const std::vector<std::string>& candidates;
    const char* always;  // "": a draw among all.
  } cases[] = {{4, both, "bundle_package_summon_stone_1"},
               {1, second, "bundle_package_summon_stone_2"},
               {5, both, ""},
               {0, both, ""}};
  for (const auto& c : cases) {
    own("character_048", c.star);
    std::set<std::string> chosen;
    for (int draw = 0; draw < 200; ++draw) chosen.insert(ChoosePromotion(c.candidates));
    if (*c.always) {
      EXPECT_EQ(chosen, std::set<std::string>{c.always}) << c.star;
    } else {
      EXPECT_EQ(chosen.size(), c.candidates.size()) << c.star;
    }
  }
}

TEST_F(ShopFlowTest, ARefundOfferRunsOutAndCoolsDown) {
  EnterLobby();
  SettingModel& setting = Gateway().Setting;
  setting.RefundOfferPossibility = 100;
  const auto offered_after = [](int seconds) {
    Clock::Advance(seconds);
    Gateway().User.IsRefundOfferOn = false;
    Lobby().CheckRefundOffer();
    return Gateway().User.IsRefundOfferOn;
  };
  EXPECT_FALSE(offered_after(0));
  Gateway().Inventory.Gem = setting.RefundlOfferMinGem;
  EXPECT_TRUE(offered_after(0));
  EXPECT_TRUE(offered_after(setting.RefundOfferDuration - 1));
  EXPECT_FALSE(offered_after(setting.RefundOfferCoolTime));
  EXPECT_TRUE(offered_after(1));
  Gateway().User.RegisteredGemCashback = true;  // As another account of this device has.
  EXPECT_FALSE(offered_after(1));
}

TEST_F(ShopFlowTest, AHallThatCannotBeLoadedStopsWaiting) {
  LogIn();  // No hall greets a new player.
  world.LoadScene("Outgame");
  Run(2);
  const std::pair<HallOfFame*, const char*> halls[] = {{Lobby().uiPopupHallOfFame.get(), "getLeaderboard"},
                                                       {Lobby().uiPopupHallOfFame2.get(), "getGuildArenaRank"}};
  for (const auto& [hall, request] : halls) {
    transport->FailNext(request, Fault::Network);
    hall->Open();
    EXPECT_TRUE(hall->Find("loadingImage")) << request;
    Run(1);
    EXPECT_FALSE(hall->Find("loadingImage")) << request;
  }
}

TEST_F(ShopFlowTest, OnlyPackagesWithoutARuleOfTheirOwnMustNotBeSpecialToBePromoted) {
  EnterLobby();
  Gateway().Inventory.FirstPackagePurchaseToken = 1;
  Gateway().Inventory.PurchasedNormalPackageList = {"bundle_package_starter"};
  Gateway().PurchasedSummonStonePackageList = {"Bought Stones"};
  const struct {
    const char *id, *name;
    bool isSpecial, promoted;
  } cases[] = {
      {"bundle_package_first_purchase", "", true, true},
      {"bundle_package_first_purchase_2", "", true, true},
      {"bundle_package_first_purchase_4", "", true, true},
      {"bundle_package_summon_stone_1", "Fresh Stones", true, true},
      {"bundle_package_summon_stone_1", "Bought Stones", false, false},
      {"bundle_package_monthly_hero", "Hero Contract", true, true},
      {"bundle_package_first_purchase_9", "", false, true},
      {"bundle_package_first_purchase_9", "", true, false},
      {"bundle_package_growth_pack", "", true, false},
      {"bundle_package_growth_pack", "", false, true},
      {"bundle_package_starter", "", false, false},
  };
  for (const auto& c : cases) {
    NormalPackageModel package;
    package.Id = c.id;
    package.Name = c.name;
    package.IsSpecial = c.isSpecial;
    package.IsAvailable = true;
    package.CharacterReward = "character_unowned";
    EXPECT_EQ(IsPromotable(package), c.promoted) << c.id << (c.isSpecial ? " special" : "");
  }
  NormalPackageModel daily;
  daily.Id = "bundle_package_first_purchase";
  Gateway().Inventory.FirstPackagePurchaseToken = 0;
  EXPECT_FALSE(IsPromotable(daily));
}

TEST_F(ShopFlowTest, PromotionsShowOnlyWhatCanBeBoughtAndHideForADay) {
  EnterLobby();
  Gateway().Catalog.SubscriptionPackageList.clear();
  Gateway().Inventory.FirstPackagePurchaseToken = 0;
  Gateway().Inventory.PurchasedNormalPackageList = {"bundle_package_starter", "The Captain's Contract"};
  Gateway().PurchasedSummonStonePackageList = {"Pouch of Summon Stones"};
  EXPECT_EQ(ReplaceAll(Join(PromotablePackages(), " "), "bundle_package_", ""),
            "first_purchase_2 first_purchase_3 first_purchase_4 summon_stone_2");

  Lobby().SetTimeForHidePromotionPackage();
  Lobby().SetTimeForHidePromotionPickUp();
  Clock::Advance(kSecondsPerDay - 1);
  Lobby().CheckPromotionPopup();
  EXPECT_FALSE(Lobby().TopPopup());
  Clock::Advance(1);
  Lobby().CheckPromotionPopup();
  EXPECT_TRUE(Lobby().TopPopup());
}

TEST_F(ShopFlowTest, TheSummonStoneShopRenewsFreeWhenDueAndOtherwiseForGemsWithoutAWait) {
  EnterLobby();
  UIPopupShop& shop = *Lobby().uiPopupShop;
  shop.OpenWithValues(0, false);
  shop.OnTokenTabButtonClicked(3);
  Run(1);
  double& left = Gateway().Catalog.GachaTokenShopNextRefreshTime;
  ASSERT_GT(left, 0) << "the list brings its time";
  EXPECT_EQ(TimesSent("gachaTokenShopList"), 1);

  left = 0;
  shop.OnTokenShopRefreshButtonClicked();
  Run(1);
  EXPECT_EQ(FindObject<UIPopupAlert>(), nullptr) << "a due renewal asks nothing";
  EXPECT_EQ(TimesSent("gachaTokenShopList"), 2);
  EXPECT_GT(left, 0);

  const int gems = Gateway().Inventory.Gem;
  shop.OnTokenShopRefreshButtonClicked();
  Run(0.3f);
  UIPopupAlert* alert = FindObject<UIPopupAlert>();
  ASSERT_NE(alert, nullptr) << "no two-second wait";
  EXPECT_NE(TextIn(*alert, "contentText").find("summon stone shop"), std::string::npos);
  alert->OnAcceptButton();
  Run(1);
  EXPECT_EQ(TimesSent("tokenShopRefresh"), 1);
  EXPECT_EQ(Gateway().Inventory.Gem, gems - Gateway().TokenShopRefreshPrice);
  EXPECT_EQ(GemsGained(), -Gateway().TokenShopRefreshPrice);

  // Bought for gems, so a renewal whose answer is lost is not told as failed: it is settled by a copy, and paid once.
  Clock::Advance(5);
  transport->FailNext("tokenShopRefresh", Fault::LoseAnswer);
  shop.OnTokenShopRefreshButtonClicked();
  Run(0.3f);
  FindObject<UIPopupAlert>()->OnAcceptButton();
  Run(1);
  EXPECT_EQ(TextIn(*FindObject<UIPopupAlert>(), "contentText"), UiText("message_purchase_unsettled"));
  Clock::Advance(5);
  Run(1);
  EXPECT_EQ(FindObject<UIPopupAlert>(), nullptr);
  EXPECT_EQ(TimesSent("tokenShopRefresh"), 3);
  EXPECT_EQ(Gateway().Inventory.Gem, gems - 2 * Gateway().TokenShopRefreshPrice);
  EXPECT_EQ(GemsGained(), -2 * Gateway().TokenShopRefreshPrice);
}

TEST_F(ShopFlowTest, AnOfferOpenedWithoutItsGoodsShowsNothingAndSaysSo) {
  EnterLobby();
  const std::pair<UIPopup*, const char*> offers[] = {{Lobby().uiPopupPromotion.get(), "UIPopupPromotion"},
                                                     {Lobby().uiPopupPickupPromotion.get(), "UIPopupPickUpPromotion"},
                                                     {Lobby().uiPopupSpecialOffer.get(), "UIPopupSpecialOffer"}};
  for (const auto& [offer, name] : offers) {
    log.clear();
    offer->Open();
    Run(0.3f);
    EXPECT_FALSE(offer->IsOpen()) << name;
    EXPECT_NE(log.find(std::string(name) + " shouldn't be open without parameters"), std::string::npos) << log;
  }
}

// A lobby whose world carries no battle: the counts that ask for a lost one must not look for it.
TEST(SpecialOfferTest, WithoutABattleOnRecordNoBattleCountsAsLost) {
  World world;
  OutgameController& lobby = world.scene().Create<OutgameController>();
  ASSERT_FALSE(InterSceneManager::Instance());
  // Counting the missing battle as lost would go on to the catalog, and there is no backend here to hold one.
  for (const int playCount : {31, 62, 93}) EXPECT_NO_THROW(lobby.CheckSpecialOffer(playCount)) << playCount;
}

}  // namespace
}  // namespace lk
