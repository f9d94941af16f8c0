#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Image;

// The picture of a reward of a mail, a calendar or a quest: goods, a hero, or a hero's memory pieces.
class RewardIcon : public Widget {
  OBJECT(RewardIcon, Widget);

  // A kind without a picture of its own is shown as a gift, and memory pieces that name no hero by their own picture.
  void Show(const std::string& itemId, const std::string& itemCode = {});

 private:
  Ref<Image> itemIcon, faceIcon;
  Ref<Node> memoryPieceInfo;
};

}  // namespace lk
