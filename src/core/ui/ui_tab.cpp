#include "core/ui/ui_tab.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(UITab, selectedSprite, unSelectedSprite, selectedColor, unSelectedColor, tabBackgrounds, tabLabels, tabContents,
     OnTabButton);

void UITab::OnCreate() {
  // Lists of different lengths are a fault of the layout. The tabs that have a picture and a label still work.
  const size_t count = std::min(tabBackgrounds.size(), tabLabels.size());
  if (tabBackgrounds.size() != tabLabels.size() || (!tabContents.empty() && tabContents.size() != count)) {
    LogError(Format("The tabs on \"{0}\" have {1} pictures, {2} labels and {3} panels", node().name,
                    tabBackgrounds.size(), tabLabels.size(), tabContents.size()));
  }
  for (size_t i = 0; i < count; ++i) tabButtons.push_back({tabBackgrounds[i], tabLabels[i]});
}

void UITab::OnTabButton(int buttonId) {
  // A tab without a panel leaves the one shown as it is.
  if (!tabContents.empty() && !EntryAt(tabContents, buttonId)) {
    return WarnOfMissingEntry(Format("the panel list of the tabs on \"{0}\"", node().name), buttonId,
                              tabContents.size());
  }
  for (const Ref<Node>& panel : tabContents) panel->SetActive(false);
  if (!tabContents.empty()) tabContents[buttonId]->SetActive(true);
  for (int id = 0; const TabButton& button : tabButtons) {
    const bool selected = id++ == buttonId;
    button.background->SetSprite(selected ? selectedSprite : unSelectedSprite);
    button.text->color = selected ? selectedColor : unSelectedColor;
  }
}

}  // namespace lk
