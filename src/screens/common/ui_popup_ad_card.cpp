#include "screens/common/ui_popup_ad_card.h"

#include "lobby/flow.h"
#include "platform/local_ads.h"

namespace lk {

BIND(UIPopupAdCard, seconds, progressBar, skipButton, finishButton);

void UIPopupAdCard::OnCreate() {
  LocalAdCard::show = Guard([this](std::function<void(bool)> done) {
    Ask(std::move(done));
    Start(Play());
  });
}

Routine UIPopupAdCard::Play() {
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
