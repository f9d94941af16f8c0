#include "backend/purchase_manager.h"

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/stand_in_receipt.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/texts.h"
#include "core/ui/lobby_services.h"
#include "core/ui/ui_manager.h"
#include "engine/device/device.h"
#include "engine/scene/bind.h"
#include "platform/services.h"

namespace lk {
namespace {

enum class StoreRoad { Apple, SecondStore, GooglePlay, None };

// The second store is told by the app's identifier, before the Android platform.
StoreRoad RoadOfThisBuild() {
  const Device& device = Device::Current();
  if (device.IsIos()) return StoreRoad::Apple;
  if (device.app_identifier == kSecondStorePackage) return StoreRoad::SecondStore;
  return device.platform == PhonePlatform::Android ? StoreRoad::GooglePlay : StoreRoad::None;
}

// The store and the backend may answer when the lobby, with its cover and its alerts, has gone.
UIManager* LobbyUi() { return World::Current().SceneName() == kLobbyScene ? UIManager::Instance() : nullptr; }

void SetCover(bool shown) {
  if (UIManager* ui = LobbyUi()) shown ? ui->ShowCanvas(kLoadingCanvas) : ui->HideCanvas(kLoadingCanvas);
}

void Alert(const std::string& text) {
  if (UIManager* ui = LobbyUi()) ui->ShowAlert(text);
}

bool CheckInLobby() {
  if (!LobbyUi()) Log("PurchaseManager.PurchaseProcessingResult: Not Outgame");
  return LobbyUi() != nullptr;
}

std::string* PriceTextOf(CatalogModel& catalog, const std::string& id) {
  if (auto* package = FindById(catalog.NormalPackageList, id)) return &package->RealMoneyPrice;
  if (auto* package = FindById(catalog.SubscriptionPackageList, id)) return &package->RealMoneyPrice;
  if (auto* package = FindById(catalog.GrowthPackageList, id)) return &package->RealMoneyPrice;
  auto* gems = FindByItemId(catalog.GemPackageList, id);
  return gems ? &gems->RealMoneyPrice : nullptr;
}

}  // namespace

BIND(PurchaseManager);

void PurchaseManager::Initialize(const CatalogModel& catalog) {
  if (IsInited()) return OnInitialized(*storeController);
  std::vector<std::string> ids;
  for (const GemPackageModel& gems : catalog.GemPackageList) {
    if (gems.Content != "Free") ids.push_back(gems.ItemId);
  }
  for (const auto& package : catalog.SubscriptionPackageList) ids.push_back(package.Id);
  for (const auto& package : catalog.NormalPackageList) ids.push_back(package.Id);
  for (const auto& package : catalog.GrowthPackageList) ids.push_back(package.Id);
  Services::Current().store->Initialize(*this, ids);
}

void PurchaseManager::OnInitialized(StoreService& controller) {
  Log("PurchaseManager.OnInitialized");
  storeController = &controller;
  ServerNetworkManager* gateway = GatewayFor("PurchaseManager.OnInitialized");
  if (!gateway) return;
  for (const StoreProduct& product : controller.Products()) {
    if (std::string* price = PriceTextOf(gateway->Catalog, product.Id)) *price = product.PriceText;
  }
}

void PurchaseManager::OnInitializeFailed(const std::string& reason) {
  Alert("Error. In app purchase initialization failed!");
  Log("PurchaseManager.OnInitializeFailed: " + reason);
}

void PurchaseManager::Purchase(const std::string& id) {
  Log("PurchaseManger.Purchase: " + id);
  // Without the gateway no receipt could be validated, and the player would pay for goods that wait.
  const ServerNetworkManager* gateway = GatewayFor("PurchaseManager.Purchase");
  if (!gateway) return;
  if (gateway->Setting.IsBeta) return Alert(UiText("message_purchase_fail_beta"));
  if (!IsInited()) return;
  const StoreProduct* product = FindById(storeController->Products(), id);
  if (!product || !product->IsAvailable) {
    return LogWarning(
        "PurchaseManager.Purchase: FAIL. Not purchasing product, either is not found or is not available for purchase");
  }
  SetCover(true);
  Log(Format("PurchaseManager.Purchase: '{0}'", product->Id));
  storeController->InitiatePurchase(*product);
}

StoreService::Processing PurchaseManager::ProcessPurchase(const StoreProduct& product) {
  if (!CheckInLobby()) return StoreService::Processing::Pending;
  Log("PurchaseManager.ProcessPurchase: id: " + product.Id);
  ServerNetworkManager* gateway = GatewayFor("PurchaseManager.ProcessPurchase");
  if (!gateway) {
    // The purchase stays with the store, which hands it over again at the next start.
    SetCover(false);
    return StoreService::Processing::Pending;
  }
  const Callback<> accepted = Guard([this, product] { OnValidated(product); });
  const FailureCallback failed = Guard([this, product](const std::string& reason) { OnNotValidated(product, reason); });
  const auto payload = [&] { return FromJsonText<AndroidPurchaseReceipt>(product.Receipt).Payload; };
  try {
    switch (RoadOfThisBuild()) {
      case StoreRoad::Apple:
        // Even without a currency code: confirming it unchecked would keep the player's money and give nothing.
        gateway->ValidateiOSPurchase(payload(), product.CurrencyCode, static_cast<int>(product.Price), accepted,
                                     failed);
        break;
      case StoreRoad::SecondStore: gateway->ValidateOnestorePurchase(product.Id, accepted, failed); break;
      case StoreRoad::GooglePlay: {
        const auto purchase = FromJsonText<AndroidPurchasePayload>(payload());
        gateway->ValidateAndroidPurchase(purchase.json, purchase.signature, accepted, failed);
        break;
      }
      case StoreRoad::None:
        // Nothing here can judge the receipt, so it stays with the store; the cover comes down, as no answer will.
        LogWarning("PurchaseManager.ProcessPurchase: no receipt validation on this platform");
        SetCover(false);
        break;
    }
  } catch (const JsonError&) {
    LogWarning("PurchaseManager.ProcessPurchase: The receipt cannot be read");
    // It never will be, so it is settled like a receipt the backend refuses, not handed back at every start.
    failed(kReceiptRefused);
  }
  return StoreService::Processing::Pending;
}

void PurchaseManager::OnValidated(const StoreProduct& product) {
  SetCover(false);
  storeController->ConfirmPendingPurchase(product);
  Services& services = Services::Current();
  services.analytics->SendEvent("purchase", {{"type", "cash"}, {"id", product.Id}});
  if (const StoreRoad road = RoadOfThisBuild(); road == StoreRoad::Apple || road == StoreRoad::GooglePlay) {
    services.attribution->SendEvent("af_level_achieved",
                                    {{"af_revenue", ToString(product.Price)}, {"af_currency", product.CurrencyCode}});
  }
  if (LobbyServices* lobby = LobbyServices::Current()) lobby->OnPurchseShopItem(product.Id);
}

void PurchaseManager::OnNotValidated(const StoreProduct& product, const std::string& reason) {
  SetCover(false);
  // Only a receipt that can never be good is forgotten. A purchase whose grant failed is still owed: it stays with
  // the store, which hands it over again at the next start.
  if (reason != kReceiptRefused) return Alert(UiText("message_purchase_held"));
  storeController->ConfirmPendingPurchase(product);
  Alert(UiText("message_etc"));  // The player has paid, and silence would pass for goods on their way.
}

void PurchaseManager::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  if (!CheckInLobby()) return;
  Log(Format("PurchaseManager.OnPurchaseFailed: {0}: {1}", product.Id, reason));
  SetCover(false);
  Alert(UiText("message_purchase_fail", product.Id, reason));
}

void PurchaseManager::OnDeferred(const StoreProduct& product) {
  Log("Purchase deferred: " + product.Id);
  SetCover(false);  // The approval may take days, and the lobby cannot wait under its cover.
}

void PurchaseManager::Restore(Callback<> onComplete) {
  Log("PurchaseManger.Restore");
  if (!IsInited() || !storeController->CanRestore()) return;
  SetCover(true);
  storeController->RestoreTransactions([onComplete] {
    SetCover(false);
    onComplete();
  });
}

}  // namespace lk
