// The backend's word on the receipts of store purchases.

#include "backend/server_network_manager.h"
#include "base/log.h"
#include "base/stand_in_receipt.h"

namespace lk {
namespace {

// Passes a reason on only when the backend refused the call and named kReceiptRefused. Another
// refusal, or an error that is no refusal, gives a failure without a reason, so a caller can tell
// a rejected receipt from a check that did not complete.
BackendClient::OnError NotValidated(FailureCallback onFailure) {
  return [=](const BackendError& error) {
    LogWarning(error.ErrorMessage);
    error.IsRefusal&& error.Reason == kReceiptRefused ? onFailure(kReceiptRefused) : onFailure();
  };
}

}  // namespace

// The currency and price go along with the receipt here, while the Google Play check sends a
// signature instead.
void ServerNetworkManager::ValidateiOSPurchase(const std::string& receipt, const std::string& currencyCode,
                                               int purchasePrice, Callback<> onSuccess, FailureCallback onFailure) {
  Client().ValidateIosReceipt(receipt, currencyCode, purchasePrice, LogThen("ValidateiOSPurchase", onSuccess),
                              NotValidated(onFailure));
}

void ServerNetworkManager::ValidateAndroidPurchase(const std::string& receipt, const std::string& signature,
                                                   Callback<> onSuccess, FailureCallback onFailure) {
  Client().ValidateGooglePlayPurchase(receipt, signature, LogThen("ValidateGooglePlayPurchase", onSuccess),
                                      NotValidated(onFailure));
}

// Sends just the item id through Request, with no receipt. onFailure is handed over directly, so
// the sorting of reasons in NotValidated does not apply to this store.
void ServerNetworkManager::ValidateOnestorePurchase(const std::string& purchasedItemId, Callback<> onSuccess,
                                                    FailureCallback onFailure) {
  Request({"validateOnestorePurchase", "ValidateOnestorePurchase", "Validate Onestore Purchase Result",
           "." + purchasedItemId},
          {{"purchasedItemId", purchasedItemId}}, onSuccess, onFailure);
}

}  // namespace lk
