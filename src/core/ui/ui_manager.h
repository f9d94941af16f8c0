#pragma once

#include "engine/scene/world.h"

namespace lk {

class UIPopupAlert;

inline constexpr std::string_view kLoadingCanvas = "Loading Canvas", kFadeCanvas = "Fade Canvas";
inline constexpr std::string_view kPopupCanvasOverFade = "Popup Canvas Over Fade";

// The interface service of the loaded scene.
class UIManager : public Behaviour {
  OBJECT(UIManager, Behaviour);

  static UIManager* Instance() { return Single<UIManager>(); }

  void ShowCanvas(std::string_view name) { SwitchCanvas(name, true); }
  void HideCanvas(std::string_view name) { SwitchCanvas(name, false); }
  bool IsCanvasShowing(std::string_view name) const;
  // Where the scene's popups and alerts go; nothing outside the lobby and the battle.
  Node* PopupCanvas() const;

  // With `OnCancel` the alert has two buttons. Returns it, or nothing outside the lobby and the battle.
  UIPopupAlert* ShowAlert(const std::string& text, Action OnSucces = {}, Action OnCancel = {}, bool isOverFade = false,
                          bool showYesNo = false);
  UIPopupAlert* ShowAlertLocalized(std::string_view key, Action OnSucces = {}, Action OnCancel = {},
                                   bool isOverFade = false, bool showYesNo = false);

  // How strongly a portrait of that rank shimmers; not at all for a step that the list lacks.
  float GetHolographicPower(int rank) const;

 private:
  static constexpr size_t kHolographicSteps = 5;

  void OnCreate() override;
  void SwitchCanvas(std::string_view name, bool on);

  Template<UIPopupAlert> alertPopup1{{"Alert One Button"}}, alertPopup2{{"Alert Two Buttons"}};
  std::vector<float> holographicPowerList{0, 0.12f, 0.2f, 0.3f, 0.42f};
};

}  // namespace lk
