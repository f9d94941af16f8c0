#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Figure;
class Image;
class Text;

// The whole screen given to one hero: a summoned one, or one who has gained a rank.
class HeroShowcase : public Widget {
  OBJECT(HeroShowcase, Widget);

  // The backdrop comes up out of the dark; confetti falls for the finest.
  void Present(const Sprite& backdrop, std::string_view heroId, std::string name, std::string caption, int stars,
               bool isCheered);

 private:
  Routine Enter();

  Ref<Widget> previewBackgroundImage, silhouette;
  Ref<Image> backdropImage;
  Ref<Figure> characterPreview;
  Ref<Text> previewNameText, captionText;
  std::vector<Ref<Node>> previewStarList;
  Ref<Node> confetti;
};

}  // namespace lk
