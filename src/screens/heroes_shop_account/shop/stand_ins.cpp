/*
 * Runs two yes-or-no popups, a payment sheet and an ad card, which the platform layer opens
 * through the function hooks that OnCreate sets. Each hook hands its callback to Ask, and Answer
 * passes the result back once the view has closed.
 */
#include "screens/heroes_shop_account/shop/stand_ins.h"

#include "lobby/flow.h"
#include "platform/local_ads.h"
#include "platform/local_store.h"

namespace lk {

BIND(OutsideView, OnAcceptButtonClicked);

void OutsideView::Ask(std::function<void(bool)> onAnswer) {
  on_answer_ = std::move(onAnswer);
  UIPopup::Open();
}

void OutsideView::Answer(bool yes) {
  // If the view refuses to close, the callback stays pending. The member is emptied before the
  // callback runs, so one that asks again at once keeps its new handler.
  if (TryClose()) std::exchange(on_answer_, nullptr)(yes);
}

// The lobby ignores the back key while its cover is up.
void OutsideView::LateUpdate() {
  if (Input::Current().WasPressed(Key::Back)) Close();
}

BIND(UIPopupStoreSheet, productImage, productNameText, priceText);

void UIPopupStoreSheet::OnCreate() {
  using Choice = LocalStore::Choice;
  LocalStore::show_sheet = Guard([this](const StoreProduct& product, std::function<void(Choice)> done) {
    productImage->SetSprite(Sprite::Find("Currency/" + product.Id));
    productNameText->SetText(EntityText(product.Id));
    priceText->SetText(product.PriceText);
    Ask([done](bool yes) { done(yes ? Choice::Confirm : Choice::Cancel); });
  });
}

BIND(UIPopupAdCard, seconds, progressBar, skipButton, finishButton);

void UIPopupAdCard::OnCreate() {
  LocalAdCard::show = Guard([this](std::function<void(bool)> done) {
    Ask(std::move(done));
    Start(Play());
  });
}

Routine UIPopupAdCard::Play() {
  // The finish button doubles as the record of a completed ad: Close reads its state, so it must
  // stay off until the tween ends.
  skipButton->SetActive(true);
  finishButton->SetActive(false);
  const auto progress = [this](float t) { progressBar->SetValue(t); };
  co_await Tween(seconds, Ease::Linear, progress);
  skipButton->SetActive(false);
  finishButton->SetActive(true);
}

// An ad that has run to its end is earned, however it is left.
void UIPopupAdCard::Close() { Answer(finishButton->IsActive()); }

}  // namespace lk
