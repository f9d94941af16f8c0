#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Image;
class Text;

// Shows one of several panels and marks its button. It sits on an element above both. It selects nothing by itself:
// each screen chooses its tab when it opens.
class UITab : public Behaviour {
  OBJECT(UITab, Behaviour);

  struct TabButton {
    Ref<Image> background;
    Ref<Text> text;
  };

  void OnTabButton(int buttonId);

  std::vector<TabButton> tabButtons;
  std::vector<Ref<Node>> tabContents;  // None where the tabs only filter one panel.

 private:
  void OnCreate() override;

  Sprite selectedSprite = Sprite::Find("UI/tab_on"), unSelectedSprite = Sprite::Find("UI/tab_off");
  Color selectedColor{1, 0.97f, 0.88f}, unSelectedColor{0.7f, 0.74f, 0.88f};
  std::vector<Ref<Image>> tabBackgrounds;
  std::vector<Ref<Text>> tabLabels;
};

}  // namespace lk
