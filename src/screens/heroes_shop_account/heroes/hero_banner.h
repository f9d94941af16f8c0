#pragma once

#include "core/records/hero.h"
#include "engine/ui/widget.h"

namespace lk {

class Figure;
class Image;
class Text;

void ShowHolographic(Image& cover, int rank);

// A hero on a pedestal, under the plate of their rank.
class HeroBanner : public Widget {
  OBJECT(HeroBanner, Widget);

  void Show(const CharacterInstanceModel& hero);
  void Cheer();

 private:
  Routine Celebrate();

  Ref<Text> characterName, characterTitle;
  Ref<Image> characterNameBackground, holographicCover;
  Ref<Widget> aura;
  std::vector<Color> tierColorList;        // Of the aura.
  std::vector<Sprite> itemBackgroundList;  // The name plates, by rank.
  std::vector<Ref<Node>> starList;
  Ref<Figure> characterPreview;
  RoutineHandle cheering_;
  std::string heroId_;
};

}  // namespace lk
