#pragma once

#include "core/records/hero.h"
#include "engine/ui/widget.h"

namespace lk {

class Button;
class Image;
class Text;

// One skill: its picture, name, level, cooldown and cost in skill points.
class UISkillInfo : public Widget {
  OBJECT(UISkillInfo, Widget);

  // By index from 0.
  void Show(const CharacterInstanceModel& hero, int index);

  // Only where the skill can be raised.
  OptionalRef<Text> RequiresGold;
  OptionalRef<Button> SkillUpgradeButton;

 private:
  Ref<Image> SKillIcon;
  Ref<Text> SkillName, SkillLevel, SkillCoolTime;
  OptionalRef<Text> descriptionText;
  std::vector<Ref<Node>> SkillSPInfo;  // One for each cost; the basic attack has none.
};

}  // namespace lk
