#pragma once

#include "battle/combat/skill_influence.h"
#include "engine/ui/controls.h"

namespace lk {

// A tag on a hero's card, with the sum of the buffs and debuffs on one stat.
class AppliedBuffTag : public Widget {
  OBJECT(AppliedBuffTag, Widget);

  void Show(BuffType type, int64_t sum, bool isPhysical);

 private:
  Ref<Image> statIcon;
  Ref<Text> sumText;
  Color raisedColor, loweredColor;
};

}  // namespace lk
