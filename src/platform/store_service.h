#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/record.h"

namespace lk {

struct StoreProduct {
  std::string Id;
  bool IsAvailable = false;
  std::string PriceText;
  std::string CurrencyCode;  // ISO 4217; "" when the store names none.
  double Price = 0;
  std::string Receipt;  // Of a completed purchase: an AndroidPurchaseReceipt, on every store.
};

struct AndroidPurchaseReceipt {
  std::string Store, TransactionID;
  std::string Payload;  // On Google Play an AndroidPurchasePayload.
  RECORD(AndroidPurchaseReceipt, Store, TransactionID, Payload);
};

struct AndroidPurchasePayload {
  std::string json, signature;
  RECORD(AndroidPurchasePayload, json, signature);
};

// The platform's in-app store. Every product is a consumable.
class StoreService {
 public:
  enum class Processing { Complete, Pending };

  // Reasons are the store's own names: "UserCancelled", "NoProductsAvailable".
  class Listener {
   public:
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    // A purchase left pending comes again after the next run's registration, until it is confirmed.
    virtual Processing ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
    virtual void OnInitialized(StoreService& controller) = 0;
    // The purchase waits for someone's approval.
    virtual void OnDeferred(const StoreProduct& product) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~StoreService() = default;

  virtual void Initialize(Listener& listener, const std::vector<std::string>& productIds) = 0;
  virtual const std::vector<StoreProduct>& Products() const = 0;
  virtual void InitiatePurchase(const StoreProduct& product) = 0;
  virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
  virtual bool CanRestore() const = 0;
  virtual void RestoreTransactions(std::function<void()> done) = 0;
};

}  // namespace lk
