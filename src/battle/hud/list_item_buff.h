#pragma once

#include "engine/ui/controls.h"

namespace lk {

enum class BuffInfoType { NONE, ADVENTURE_GROUP, TEMPLE_01, TEMPLE_02, TEMPLE_03, TEMPLE_04, TEMPLE_05 };

// A chip for one of the player's standing bonuses.
class ListItemBuff : public Widget {
  OBJECT(ListItemBuff, Widget);

  void Init(BuffInfoType buffInfoType, int value);

 private:
  Ref<Text> buffText;
  Ref<Image> icon;
  std::vector<Sprite> iconList;
};

}  // namespace lk
