#pragma once

#include "engine/ui/widget.h"

namespace lk {

class CharacterInstanceModel;
class Figure;
class Image;
class Text;

// A hero's or a monster's face on the ground of its rank, with its level and stars. Give it any square size.
class HeroPortrait : public Widget {
  OBJECT(HeroPortrait, Widget);

  // A level of 0 shows none, and an empty id no face.
  void Show(std::string_view id, int level, int rank, int star);
  void Show(const CharacterInstanceModel& hero);

 protected:
  void ArrangeContent(const Rect& inner) override;

 private:
  Ref<Widget> design;  // Drawn at one size, and scaled to the portrait's.
  Ref<Image> background, thumbNail, holographicCover, frame;
  std::vector<Sprite> backgroundList, frameList;
  Ref<Text> levelText;
  std::vector<Ref<Node>> starList;
};

// Switches the first `count` on and the others off.
void ShowFirst(const std::vector<Ref<Node>>& marks, int count);
// Has the hero show off, at its own scale. False, with nobody shown, for an id that has no looks.
bool ShowOff(Figure& figure, std::string_view id);
Sprite FaceOf(std::string_view id);

}  // namespace lk
