/*
 * Each LateUpdate counts the siblings, leaving out this node, up to the last active full-screen
 * popup, and moves the node to that index, or to 0 without one.
 */
#include "core/ui/keep_above_screens.h"

#include "core/ui/ui_popup.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(KeepAboveScreens);

void KeepAboveScreens::LateUpdate() {
  int wanted = 0, others = 0;
  for (const auto& sibling : node().parent()->children()) {
    if (sibling.get() == &node()) continue;
    ++others;
    const auto* popup = sibling->IsActive() ? sibling->As<UIPopup>() : nullptr;
    if (popup && popup->IsFullScreen()) wanted = others;
  }
  if (node().SiblingIndex() != wanted) node().SetSiblingIndex(wanted);
}

}  // namespace lk
