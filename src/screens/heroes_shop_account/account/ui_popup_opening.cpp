/*
 * Tells the opening story page by page: each tap adds a line of text and fades in the next
 * picture, until the pictures run out.
 */
#include "screens/heroes_shop_account/account/ui_popup_opening.h"

#include "lobby/flow.h"

namespace lk {
namespace {

constexpr float kDissolveSeconds = 0.8f;

// Pages count from 0 and text keys from 1, so page 0 reads "opening_01".
std::string Line(int page) { return RequiredText(LanguageDataType::NARRATIVE, Format("opening_{0:D2}", page + 1)); }

}  // namespace

BIND(UIPopupOpening, openingText, pictureList, OnNextButtonClicked);

void UIPopupOpening::Open() {
  openingText->SetText(Line(0));
  Base::Open();
}

void UIPopupOpening::OnNextButtonClicked() {
  if (++currentValue >= static_cast<int>(pictureList.size())) {
    // The opening counts as seen only if the popup really closes.
    if (TryClose()) Lobby().SetOpeningSeen();
    return;
  }
  openingText->SetText(openingText->text() + "\n" + Line(currentValue));
  Widget& picture = *pictureList[currentValue];
  TweenTo(picture, picture.alpha, 1, kDissolveSeconds);
}

}  // namespace lk
