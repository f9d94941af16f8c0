#include "core/ui/ui_tab.h"

#include "engine/ui/ui.h"

namespace lk {

BIND(UITab, selectedSprite, unSelectedSprite, selectedColor, unSelectedColor, tabBackgrounds, tabLabels, tabContents,
     OnTabButton);

void UITab::OnCreate() {
  for (size_t i = 0; i < tabBackgrounds.size(); ++i) tabButtons.push_back({tabBackgrounds[i], tabLabels.at(i)});
  OnTabButton(0);
}

void UITab::OnTabButton(int buttonId) {
  for (const Ref<Node>& panel : tabContents) panel->SetActive(false);
  if (!tabContents.empty()) tabContents.at(buttonId)->SetActive(true);
  for (int id = 0; const TabButton& button : tabButtons) {
    const bool selected = id++ == buttonId;
    button.background->SetSprite(selected ? selectedSprite : unSelectedSprite);
    button.text->color = selected ? selectedColor : unSelectedColor;
  }
}

}  // namespace lk
