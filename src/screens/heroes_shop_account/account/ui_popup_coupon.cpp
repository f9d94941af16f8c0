/*
 * Sends a typed code to one of two requests, chosen by its length. On success the inventory is
 * fetched again, and only then does the popup close, the main view refresh and the thanks appear.
 */
#include "screens/heroes_shop_account/account/ui_popup_coupon.h"

#include "base/strings.h"
#include "base/utf8.h"
#include "lobby/flow.h"

namespace lk {
namespace {

constexpr size_t kShortestCode = 3, kCouponWithoutDashes = 10, kShortestCoupon = 12;

}  // namespace

BIND(UIPopupCoupon, textField, OnAcceptButton);

void UIPopupCoupon::Close() {
  // The field is emptied only if the popup really closes, so a refused close keeps the typed code.
  if (TryClose()) textField->SetText("");
}

void UIPopupCoupon::OnAcceptButton() {
  std::string code = textField->text();
  if (Utf8::Length(code) == kCouponWithoutDashes && !Contains(code, "-")) {
    // ABCDEFGHIJ becomes ABC-DEFG-HIJ. The dashes bring it to 12 characters, just enough to count
    // as a coupon below.
    code = Join({Utf8::Substring(code, 0, 3), Utf8::Substring(code, 3, 4), Utf8::Substring(code, 7)}, "-");
    textField->SetText(code);
  }
  if (Utf8::Length(code) < kShortestCode) return Lobby().Alert("message_coupon_failed");

  const Callback<> onSuccess = Lobby().Covered([this] { CollectGift(); });
  const FailureCallback onFailure = Lobby().Failed("message_coupon_failed");
  if (Utf8::Length(code) < kShortestCoupon) {
    Gateway().OneTimeReward(code, onSuccess, onFailure);
  } else {
    Gateway().RedeemCoupon(code, onSuccess, onFailure);
  }
}

void UIPopupCoupon::CollectGift() {
  const auto thank = [this] {
    Close();
    Lobby().RefreshMainView();
    SoundManager::PlayEffect("Reward");
    Lobby().Alert("message_thank_you");
  };
  Gateway().GetInventory(false, Lobby().Covered(thank), Lobby().Failed(""));
}

}  // namespace lk
