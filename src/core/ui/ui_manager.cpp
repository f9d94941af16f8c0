/*
 * Finds canvases by node name in the current world at each call, to switch or query them and to
 * pick the parent for a new alert. ShowAlert adds an alert from a template under that canvas and
 * hands it the text and callbacks; ShowAlertLocalized looks its text up by key and then goes the
 * same way.
 */
#include "core/ui/ui_manager.h"

#include "base/lists.h"
#include "base/log.h"
#include "core/managers/scene_change_manager.h"
#include "core/managers/texts.h"
#include "core/ui/ui_popup_alert.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

Canvas* FindCanvas(std::string_view name) {
  Node* found = World::Current().Find(name);
  return found ? found->As<Canvas>() : nullptr;
}

}  // namespace

BIND(UIManager, alertPopup1, alertPopup2, holographicPowerList);

void UIManager::SwitchCanvas(std::string_view name, bool on) {
  if (Canvas* canvas = FindCanvas(name)) {
    canvas->enabled = on;
  } else {
    LogWarning(Format("The canvas with name of {0}isn't exist.", name));
  }
}

bool UIManager::IsCanvasShowing(std::string_view name) const {
  const Canvas* canvas = FindCanvas(name);
  return canvas && canvas->enabled;
}

Node* UIManager::PopupCanvas() const {
  const std::string& scene = World::Current().SceneName();
  if (scene == kLobbyScene) return FindCanvas("Popup Canvas");
  return scene == kBattleScene ? FindCanvas("Popup HUD Canvas") : nullptr;
}

UIPopupAlert* UIManager::ShowAlert(const std::string& text, Action OnSucces, Action OnCancel, bool isOverFade,
                                   bool showYesNo) {
  Node* parent = isOverFade ? FindCanvas(kPopupCanvasOverFade) : PopupCanvas();
  // Without a canvas no alert is made and neither callback is run, so a caller has to expect null.
  if (!parent) return nullptr;
  // OnCancel picks the template here, before the next statement moves it away.
  UIPopupAlert& alert = parent->Add(OnCancel ? alertPopup2 : alertPopup1);
  alert.OpenWithValues(text, showYesNo, std::move(OnSucces), std::move(OnCancel));
  return &alert;
}

UIPopupAlert* UIManager::ShowAlertLocalized(std::string_view key, Action OnSucces, Action OnCancel, bool isOverFade,
                                            bool showYesNo) {
  return ShowAlert(UiText(key), std::move(OnSucces), std::move(OnCancel), isOverFade, showYesNo);
}

void UIManager::OnCreate() {
  if (holographicPowerList.size() < kHolographicSteps) {
    LogError(Format("holographicPowerList has {0} entries of {1}; the higher ranks shimmer not at all",
                    holographicPowerList.size(), kHolographicSteps));
  }
}

float UIManager::GetHolographicPower(int rank) const {
  // Ranks 0, 1 to 2, 3 to 5, 6 to 9 and 10 upwards use entries 0 to 4: rank 4 takes entry 2, which
  // is 0.2 by default.
  const float* power = EntryAt(holographicPowerList, rank == 0 ? 0 : rank <= 2 ? 1 : rank <= 5 ? 2 : rank <= 9 ? 3 : 4);
  return power ? *power : 0;
}

}  // namespace lk
