#include "core/ui/ui_popup_gdpr.h"

#include "core/managers/texts.h"
#include "core/ui/lobby_services.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(UIPopupGDPR, titleText, contentText, linkButtonText, checkBoxText, okButtonText, okButton, OnCheckBoxClicked,
     OnLinkButtonClicked, OnOkButtonClicked);

void UIPopupGDPR::Open() {
  titleText->SetText(UiText("title_gdpr"));
  contentText->SetText(UiText("message_gdpr"));
  linkButtonText->SetText(UiText("button_link"));
  checkBoxText->SetText(UiText("button_checkbox"));
  okButtonText->SetText(UiText("button_common_ok"));
  okButton->interactable = false;  // Only a tick given while the popup is up makes it pressable.
  Base::Open();
}

void UIPopupGDPR::OnCheckBoxClicked() { okButton->interactable = isAgree = !isAgree; }

void UIPopupGDPR::OnLinkButtonClicked() { LobbyServices::Current()->OpenPrivacyPage(); }

void UIPopupGDPR::OnOkButtonClicked() {
  // Only the press that closes it agrees: a second one would start the sign-in twice.
  if (TryClose()) LobbyServices::Current()->SetGDPRAgree();
}

}  // namespace lk
