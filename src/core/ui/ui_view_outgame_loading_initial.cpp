/*
 * Sets up the loading picture once at the start, then copies the login phase to the screen when
 * its text changes.
 */
#include "core/ui/ui_view_outgame_loading_initial.h"

#include "base/lists.h"
#include "base/log.h"
#include "core/managers/option_manager.h"
#include "core/managers/texts.h"
#include "core/ui/lobby_services.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(UIViewOutgameLoadingInitial, canvas, loadingMenu, loadingText, stateText, logoList, logo);

void UIViewOutgameLoadingInitial::Show() { canvas->enabled = true; }

void UIViewOutgameLoadingInitial::Hide() { canvas->enabled = false; }

void UIViewOutgameLoadingInitial::OnStart() {
  using enum OptionManager::LanguageModeType;
  loadingMenu->SetActive(true);
  loadingText->SetText(UiText("loading_loading"));
  OptionManager* options = OptionManager::Instance();
  if (!options)
    LogWarning("UIViewOutgameLoadingInitial.OnStart: There is no OptionManager, so the logo is the English one");
  const auto language = options ? options->Language() : en;
  // Both Chinese settings share one logo, and a missing OptionManager counts as English, which
  // gives 2.
  const int index = language == ja ? 0 : language == zh_chs || language == zh_cht ? 1 : 2;
  // Without an entry for the index, the logo keeps the picture it has.
  if (const Sprite* picture = EntryAt(logoList, index, "the loading view's logoList")) logo->SetSprite(*picture);
}

void UIViewOutgameLoadingInitial::Update() {
  const LobbyServices* lobby = LobbyServices::Current();
  // stateString holds the text last shown, which saves setting the label each frame. Nothing is
  // copied while the canvas is off; the first Update after Show() catches up.
  if (!canvas->enabled || !lobby || lobby->LoginPhaseText() == stateString) return;
  stateString = lobby->LoginPhaseText();
  stateText->SetText(stateString);
}

}  // namespace lk
