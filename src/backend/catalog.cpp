/*
 * Turns the backend's catalog into the shop records that the game reads. GetCatalog fetches the
 * items, and an ItemReader picks the place for an item by its id. Then the store, if there is one,
 * gets the filled Catalog, and the inventory is fetched. onSuccess is handed on to that last
 * request, so the catalog alone does not count as success.
 */
#include "backend/purchase_manager.h"
#include "backend/server_network_manager.h"
#include "base/log.h"
#include "base/strings.h"

namespace lk {
namespace {

using enum GoodsPriceType;

int Amount(const AmountMap& amounts, const std::string& currency, int absent = 0) {
  const auto found = amounts.find(currency);
  return found == amounts.end() ? absent : found->second;
}

// One item of the backend's catalog, as the shop record of its kind.
class ItemReader {
 public:
  // Keeps references to the item and its id, so a reader must not outlive the item; GetCatalog
  // uses it as a temporary within one step.
  explicit ItemReader(const CatalogItem& item) : item_(item), id_(item.ItemId), custom_(item.CustomData) {}

  void AddTo(CatalogModel& catalog) const {
    // The order of the tests matters, as ids are matched by a part of them.
    // bundle_package_growth_01 also contains bundle_package_, and would become a normal package if
    // that test came first, so a narrower kind goes above the broader one.
    if (Contains(id_, "character")) {
      catalog.CharacterList.push_back(Hero());
    } else if (Contains(id_, "bundle_feather_")) {
      catalog.FeatherBundleList.push_back({id_, Bundled("FE"), GEM, Price("GE")});
    } else if (Contains(id_, "bundle_gold_")) {
      catalog.GoldBundleList.push_back({id_, custom_.Get("SkipTicket", 0), Bundled("GD"), GEM, Price("GE")});
    } else if (Contains(id_, "bundle_gem_")) {
      catalog.GemPackageList.push_back({id_, custom_.Get<std::string>("content"), Bundled("GE"), CASH});
    } else if (Contains(id_, "bundle_package_daily_30")) {
      catalog.SubscriptionPackageList.push_back(SubscriptionPackage());
    } else if (Contains(id_, "bundle_package_growth_")) {
      catalog.GrowthPackageList.push_back(GrowthPackage());
    } else if (Contains(id_, "bundle_package_")) {
      catalog.NormalPackageList.push_back(NormalPackage());
    } else if (Contains(id_, "bundle_exp_potion")) {
      // Here the id must begin with exp_potion, so an id that merely contains it is not taken for
      // a single potion.
      catalog.ExpPotionBundleList.push_back({id_, custom_.Get("ItemCount", 0), GOLD, Price("GD")});
    } else if (id_.starts_with("exp_potion")) {
      catalog.PotionList.push_back({id_, custom_.Get("exp", 0), GOLD, Price("GD")});
    } else {
      ReadSingleValue(catalog);
    }
  }

 private:
  int Bundled(const std::string& currency) const { return Amount(item_.BundledCurrencies, currency); }
  int Price(const std::string& currency, int absent = 0) const {
    return Amount(item_.VirtualCurrencyPrices, currency, absent);
  }

  // Items that stand for one number rather than a record in a list. An id that matches none of
  // these is passed over without an error.
  void ReadSingleValue(CatalogModel& catalog) const {
    if (id_ == "free_gem_ad") catalog.FreeGemRewardAmount = Bundled("GE");
    if (id_ == "bundle_gacha_normal_01") catalog.NormalGachaPrice = Price("GE");
    if (id_ == "bundle_gacha_normal_10") catalog.NormalGacha10Price = Price("GE");
    if (id_ == "bundle_gacha_special_01") catalog.SpecialGachaPrice = Price("GE");
    if (id_ == "bundle_gacha_special_10") catalog.SpecialGacha10Price = Price("GE");
    // The gold price counts when there is one, else the gem price: GE 50 alone gives 50, GD 1000
    // with GE 50 gives 1000, and neither gives 0.
    if (id_ == "ticket_nickname_change") catalog.NicknameChangeTicketPrice = Price("GD", Price("GE"));
  }

  HeroPtr Hero() const {
    HeroPtr hero = MakeDefaultHero(id_);
    if (!hero) throw std::out_of_range("the catalog's " + id_ + " has no growth row");
    return hero;
  }

  // Fills the fields that the three kinds of cash package share. A key absent from the custom data
  // keeps the record's default, and no amount is read for the price, just its type.
  template <class Package>
  Package CashPackage() const {
    Package package{.Id = id_, .GemReward = Bundled("GE"), .PriceType = CASH};
    custom_.Read("package_value", package.PackageValue);
    custom_.Read("is_new", package.IsNew);
    custom_.Read("is_hot", package.IsHot);
    custom_.Read("is_available", package.IsAvailable);
    return package;
  }

  // The length in days comes as a bundled currency, DT, and not from the custom data.
  SubscriptionPackageModel SubscriptionPackage() const {
    auto package = CashPackage<SubscriptionPackageModel>();
    custom_.Read("daily_gem_reward", package.DailyGemReward);
    package.SubscriptionDays = Bundled("DT");
    return package;
  }

  GrowthPackageModel GrowthPackage() const {
    auto package = CashPackage<GrowthPackageModel>();
    package.Name = item_.DisplayName;
    custom_.Read("is_special", package.IsSpecial);
    custom_.Read("growth_reward_list", package.GrowthRewardList);
    return package;
  }

  NormalPackageModel NormalPackage() const {
    auto package = CashPackage<NormalPackageModel>();
    package.Name = item_.DisplayName;
    custom_.Read("is_special", package.IsSpecial);
    custom_.Read("summon_stone_count", package.SummonStoneReward);
    package.GoldReward = Bundled("GD");
    package.FeatherReward = Bundled("FE");
    // A comparison adds 1 when it holds, so ticket_skip listed twice and character_101 once give 2
    // skip tickets and one character. A second character would be passed over.
    for (const std::string& bundled : item_.BundledItems) {
      package.SkipTicketReward += bundled == "ticket_skip";
      package.GachaTicketReward += bundled == "ticket_gacha";
      package.BoosterTicketReward += bundled == "ticket_booster";
      if (package.CharacterReward.empty() && Contains(bundled, "character_")) package.CharacterReward = bundled;
    }
    return package;
  }

  const CatalogItem& item_;
  const std::string& id_;
  const Answer custom_;
};

}  // namespace

void ServerNetworkManager::GetCatalog(Callback<> onSuccess, FailureCallback onFailure) {
  loginChainPhaseText = "Retrieving Catalog Data";
  // Emptied before the request goes out, so that a failure does not leave the old offers standing.
  Catalog = {};
  const auto read = [=, this](const std::vector<CatalogItem>& items) {
    Log("ServerNetworkManager.GetCatalog");
    // Into the cached record, so that a hero without a growth row stops the read with what came before it kept.
    Catalog = {};
    JsonExtensions::ForEach(items, [this](const CatalogItem& item) { ItemReader(item).AddTo(Catalog); });
    // Comes after the loop, because the store is handed the catalog as it stands.
    if (PurchaseManager* store = PurchaseManager::Instance()) {
      store->Initialize(Catalog);
    } else {
      LogWarning("ServerNetworkManager.GetCatalog: There is no PurchaseManager, so nothing is offered for sale");
    }
    GetInventory(false, onSuccess, onFailure);
  };
  Client().GetCatalogItems(Handle(onFailure, read), Fail(onFailure));
}

}  // namespace lk
