#include "core/ui/ui_popup.h"
#include "engine/scene/bind.h"

namespace lk {

// On the parent of popups. A dialog under another of about its size would peek out around it, so it is not drawn, nor
// is its dimmer, until it is on top again.
class HideCoveredDialogs : public Behaviour {
  OBJECT(HideCoveredDialogs, Behaviour);

 private:
  static constexpr float kShareThatHides = 0.5f;  // Of the lower dialog's area.

  void LateUpdate() override {
    float largest_above = 0;
    const auto& siblings = node().children();
    for (size_t i = siblings.size(); i-- > 0;) {
      UIPopup* dialog = siblings[i]->IsActive() ? siblings[i]->As<UIPopup>() : nullptr;
      if (!dialog || dialog->IsFullScreen()) continue;
      const float area = dialog->Size().x * dialog->Size().y;
      const Color tint = largest_above > area * kShareThatHides ? kClear : kWhite;
      dialog->tint = tint;
      if (i > 0 && siblings[i - 1]->name == "Popup Back") siblings[i - 1]->As<Widget>()->tint = tint;
      if (dialog->IsOpen()) largest_above = std::max(largest_above, area);
    }
  }
};

BIND(HideCoveredDialogs);

}  // namespace lk
