#pragma once

#include "platform/store_service.h"

namespace lk {

// The desktop's store. It takes no money, and keeps its unconfirmed purchases in the preferences.
class LocalStore : public StoreService {
 public:
  enum class Choice { Confirm, Cancel, Decline, Defer };

  // Asks the player. The lobby provides it, since it has the screens.
  static inline std::function<void(const StoreProduct&, std::function<void(Choice)>)> show_sheet;
  static bool IsPending(const std::string& productId);

  void Initialize(Listener& listener, const std::vector<std::string>& productIds) override;
  const std::vector<StoreProduct>& Products() const override { return products_; }
  void InitiatePurchase(const StoreProduct& product) override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;
  bool CanRestore() const override;
  void RestoreTransactions(std::function<void()> done) override;

  void ApproveDeferred();

  std::string currencyCode = "USD";

 private:
  void Settle(const StoreProduct& product, Choice choice);
  void DeliverPending();
  void Deliver(StoreProduct product);

  Listener* listener_ = nullptr;
  std::vector<StoreProduct> products_, deferred_;
};

}  // namespace lk
