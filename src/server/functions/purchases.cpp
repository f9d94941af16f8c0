// Store receipts, and what follows a purchase.
#include "base/lists.h"
#include "base/stand_in_receipt.h"
#include "base/strings.h"
#include "server/call.h"

namespace lk::server {
namespace {

using Names = std::vector<std::string>;

constexpr size_t kMaxReceiptLength = 1024;
constexpr std::string_view kDailyPackage = "bundle_package_first_purchase", kDailyPackageToken = "FP";
constexpr std::string_view kSubscription = "bundle_package_daily_30", kSubscriptionDays = "DT";
constexpr std::string_view kGemPackages = "bundle_gem_", kStonePackages = "bundle_package_summon_stone_";
constexpr std::string_view kGemBonusList = "purchased_gem_bunlde_list";
constexpr std::string_view kStoneList = "purchased_summon_stone_package_list";
// In the player's notes.
constexpr std::string_view kBought = "bought_products", kTokenTaken = "daily_package_token_taken";
constexpr std::string_view kPaidUntil = "subscription_paid_day";

// False when the list has the name already.
bool AddOnce(Collection& collection, std::string_view key, const std::string& name) {
  if (Holds(collection.Get<Names>(key), name)) return false;
  collection.Edit<Names>(key, [&](Names& names) { names.push_back(name); });
  return true;
}

// Days on which the player stayed away are paid as well.
void PaySubscription(World& world, Player& player) {
  const int days = std::min(player.Amount(kSubscriptionDays), world.Day() - player.notes.Get(kPaidUntil, 0));
  if (days <= 0) return;
  player.Spend(kSubscriptionDays, days);
  player.notes.Set(kPaidUntil, world.Day());
  const int gems = FromJsonText<int>(world.rules.Item(kSubscription).CustomData.at("daily_gem_reward"));
  player.SendMail("mail_subscription_gems", "gem", days * gems);
}

int PayGemBonus(Player& player, const CatalogEntry& product) {
  const int gems = AddOnce(player.data, kGemBonusList, product.ItemId) ? product.Bundle->Currencies.at("GE") : 0;
  player.Grant(kGem, gems);
  return gems;
}

void PayStones(Player& player, const CatalogEntry& product) {
  if (!AddOnce(player.data, kStoneList, product.DisplayName)) return;
  player.Grant(kGachaToken, FromJsonText<int>(product.CustomData.at("summon_stone_count")));
}

void UseUpLimit(Call& call, const CatalogEntry& product) {
  Player& player = call.player;
  if (product.ItemId == kDailyPackage) {
    player.Spend(kDailyPackageToken, 1);
    player.notes.Set(kTokenTaken, true);
  } else if (product.ItemId == kSubscription) {
    PaySubscription(call.world, player);
    Require(player.Amount(kSubscriptionDays) == 0, "the subscription is still running");
    player.notes.Set(kPaidUntil, call.Day() - 1);
  } else if (const auto held = player.FindItem(product.ItemId)) {
    // A package stays in the inventory until it may be bought again. Under a new name it is a new offer.
    Require(held->DisplayName != product.DisplayName, "the package has been bought");
  }
}

// Tells the store that it may forget the purchase, which no later try would grant.
[[noreturn]] void RejectReceipt(std::string_view why) { Refuse(why, {{"reasonOfError", kReceiptRefused}}); }

void RequireOfReceipt(bool condition, std::string_view why) {
  if (!condition) RejectReceipt(why);
}

StandInReceipt ReadReceipt(const Call& call, std::string_view key) try {
  Require(call.world.accepts_stand_in_receipts, "this server takes no stand-in receipts");
  call.Text(key, kMaxReceiptLength);
  auto receipt = call.Record<StandInReceipt>(key);
  Require(!receipt.TransactionId.empty(), "the receipt names no transaction");
  Require(call.rules.Item(receipt.ProductId).VirtualCurrencyPrices.contains("RM"), "the store does not sell this");
  return receipt;
} catch (const Refusal& refusal) {
  RejectReceipt(refusal.what());
}

// A receipt comes again when the answer to it was lost. Its owner is then told yes, and given nothing more.
void Redeem(Call& call, const StandInReceipt& receipt) {
  Collection redeemed = call.world.Shared("receipts");
  const std::string use = call.player.Id() + " " + receipt.ProductId;
  if (const auto earlier = redeemed.Find<std::string>(receipt.TransactionId)) {
    return RequireOfReceipt(*earlier == use, "the receipt has been used");
  }
  redeemed.Set(receipt.TransactionId, use);

  const CatalogEntry& product = call.rules.Item(receipt.ProductId);
  const auto available = product.CustomData.find("is_available");
  Require(available == product.CustomData.end() || ParseBool(available->second) == true, "the package is withdrawn");
  UseUpLimit(call, product);
  call.player.GrantItem(product.ItemId);
  AddOnce(call.player.notes, kBought, product.ItemId);
  PaySubscription(call.world, call.player);
}

const CatalogEntry& BoughtProduct(const Call& call, std::string_view key, std::string_view family) {
  const std::string id = call.Text(key);
  Require(id.starts_with(family) && Holds(call.player.notes.Get<Names>(kBought), id), "the product was not bought");
  return call.rules.Item(id);
}

}  // namespace

SERVER_OPERATION(validateIosReceipt) {
  Redeem(call, ReadReceipt(call, "ReceiptData"));
  return {};
}

SERVER_OPERATION(validateGooglePlayPurchase) {
  RequireOfReceipt(call.Text("Signature") == StandInReceipt::Signature(call.Text("ReceiptJson", kMaxReceiptLength)),
                   "the signature does not match");
  Redeem(call, ReadReceipt(call, "ReceiptJson"));
  return {};
}

// The second store's own word of a sale, which the validation below needs.
SERVER_OPERATION(reportStoreTransaction) {
  const StandInReceipt receipt = ReadReceipt(call, "Receipt");
  call.player.notes.Set("sale/" + receipt.ProductId, receipt);
  return {};
}

SERVER_FUNCTION(validateOnestorePurchase) {
  const auto receipt = call.player.notes.Take<StandInReceipt>("sale/" + call.Text("purchasedItemId"));
  RequireOfReceipt(receipt.has_value(), "the store has reported no such sale");
  Redeem(call, *receipt);
  return {};
}

// The validation takes the token itself, so that the limit holds even if this request never comes.
SERVER_FUNCTION(subtractPurchaseToken) {
  const std::string token = call.OneOf("purchaseTokenId", {std::string(kDailyPackageToken)});
  const int amount = call.Int("amount", 1);
  call.player.Spend(token, call.player.notes.Take<bool>(kTokenTaken) ? amount - 1 : amount);
  return {};
}

SERVER_FUNCTION(requestGemBonus) {
  const int gems = PayGemBonus(call.player, BoughtProduct(call, "purchasedGemBundleId", kGemPackages));
  return {{"bonusGemAmount", gems},
          {"updatedPurchasedGemBundleList", ToJsonText(call.player.data.Get<Names>(kGemBonusList))}};
}

SERVER_FUNCTION(requestSummonStoneReward) {
  PayStones(call.player, BoughtProduct(call, "purchasedPackageId", kStonePackages));
  return {{"updatedPurchasedSummonStonePackageList", ToJsonText(call.player.data.Get<Names>(kStoneList))}};
}

// Pays the subscription, and whatever the game failed to ask for after a purchase.
ON_LOGIN(purchases) {
  PaySubscription(world, player);
  for (const std::string& id : player.notes.Get<Names>(kBought)) {
    const CatalogEntry* product = world.rules.FindItem(id);
    const auto held = player.FindItem(id);
    if (product && id.starts_with(kGemPackages)) PayGemBonus(player, *product);
    if (product && id.starts_with(kStonePackages) && held && held->DisplayName == product->DisplayName) {
      PayStones(player, *product);
    }
  }
}

}  // namespace lk::server
