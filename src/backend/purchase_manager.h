#pragma once

#include "backend/callbacks.h"
#include "core/records/catalog.h"
#include "engine/scene/world.h"
#include "platform/store_service.h"

namespace lk {

// Sells the cash products through the store, and has the backend check each sale's receipt. The store keeps a
// purchase until the backend has judged its receipt, so none is lost to a dropped connection.
class PurchaseManager : public Behaviour, public StoreService::Listener {
  OBJECT(PurchaseManager, Behaviour);

  static PurchaseManager* Instance() { return Single<PurchaseManager>(); }

  bool IsInited() const { return storeController != nullptr; }
  // Registers the products once; after that it only fills in the prices of a new catalog.
  void Initialize(const CatalogModel& catalog);
  void Purchase(const std::string& id);
  void Restore(Callback<> onComplete);

  void OnInitializeFailed(const std::string& reason) override;
  StoreService::Processing ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override;
  void OnInitialized(StoreService& controller) override;
  void OnDeferred(const StoreProduct& product) override;

 private:
  void OnValidated(const StoreProduct& product);
  void OnNotValidated(const StoreProduct& product, const std::string& reason);

  StoreService* storeController = nullptr;
};

}  // namespace lk
