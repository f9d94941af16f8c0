#include "platform/local_store.h"

#include "base/files.h"
#include "base/format.h"
#include "base/random.h"
#include "base/stand_in_receipt.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "platform/services.h"

namespace lk {
namespace {

// A product has one unconfirmed purchase at most; this holds its transaction id.
std::string PendingKey(const std::string& productId) { return "store_pending_" + productId; }

// A real store has a price list of its own. This one reads the catalog that the game was built with.
AmountMap PricesInCents() {
  AmountMap prices;
  for (const Json& item : Json::ParseOrThrow(ReadResource("title_data/catalog.json").value_or("[]"))) {
    if (const Json* cents = item["VirtualCurrencyPrices"].Find("RM"))
      prices[item["ItemId"].AsString()] = cents->AsInt();
  }
  return prices;
}

}  // namespace

bool LocalStore::IsPending(const std::string& productId) { return Preferences::HasKey(PendingKey(productId)); }

void LocalStore::Initialize(Listener& listener, const std::vector<std::string>& productIds) {
  listener_ = &listener;
  products_.clear();
  AmountMap prices = PricesInCents();
  for (const std::string& id : productIds) {
    const double price = prices[id] / 100.0;
    products_.push_back({id, price > 0, Format("${0:F2}", price), currencyCode, price});
  }
  Services::Current().Later([this] {
    if (products_.empty()) return listener_->OnInitializeFailed("NoProductsAvailable");
    listener_->OnInitialized(*this);
    DeliverPending();
  });
}

void LocalStore::InitiatePurchase(const StoreProduct& product) {
  Services::Current().Later([this, product] {
    if (IsPending(product.Id)) return listener_->OnPurchaseFailed(product, "ExistingPurchasePending");
    if (!show_sheet) return listener_->OnPurchaseFailed(product, "PurchasingUnavailable");
    show_sheet(product, [this, product](Choice choice) {
      Services::Current().Later([this, product, choice] { Settle(product, choice); });
    });
  });
}

void LocalStore::Settle(const StoreProduct& product, Choice choice) {
  switch (choice) {
    case Choice::Cancel: return listener_->OnPurchaseFailed(product, "UserCancelled");
    case Choice::Decline: return listener_->OnPurchaseFailed(product, "PaymentDeclined");
    case Choice::Defer: deferred_.push_back(product); return listener_->OnDeferred(product);
    case Choice::Confirm:
      Preferences::SetString(PendingKey(product.Id), std::to_string(Random::FreshSeed()));
      return Deliver(product);
  }
}

void LocalStore::ApproveDeferred() {
  for (const StoreProduct& product : std::exchange(deferred_, {})) Settle(product, Choice::Confirm);
}

void LocalStore::DeliverPending() {
  for (const StoreProduct& product : products_) {
    if (IsPending(product.Id)) Deliver(product);
  }
}

void LocalStore::Deliver(StoreProduct product) {
  const std::string transaction = Preferences::GetString(PendingKey(product.Id));
  const std::string data = StandInReceipt{product.Id, transaction}.ToJson();
  const bool apple = Device::Current().IsIos();
  const std::string payload = apple ? data : AndroidPurchasePayload{data, StandInReceipt::Signature(data)}.ToJson();
  product.Receipt = AndroidPurchaseReceipt{"StandIn", transaction, payload}.ToJson();

  const auto hand_over = [this, product] {
    if (listener_->ProcessPurchase(product) == Processing::Complete) ConfirmPendingPurchase(product);
  };
  if (apple || Device::Current().app_identifier != kSecondStorePackage) return hand_over();
  // The second store tells the backend itself, since the game sends only a product id there.
  Services::Current().backend.ReportStoreTransaction(data, hand_over, [this, product](const BackendError& error) {
    const bool rejected = error.IsRefusal && error.Reason == kReceiptRefused;
    if (rejected) ConfirmPendingPurchase(product);
    listener_->OnPurchaseFailed(product, rejected ? "PaymentDeclined" : "Unknown");
  });
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) { Preferences::DeleteKey(PendingKey(product.Id)); }

bool LocalStore::CanRestore() const { return Device::Current().IsIos(); }

void LocalStore::RestoreTransactions(std::function<void()> done) {
  Services::Current().Later([this, done] {
    DeliverPending();
    done();
  });
}

}  // namespace lk
