#pragma once

#include "engine/ui/controls.h"

namespace lk {

class AppliedBuffTag;
class CharacterAction;
class CharacterIdentity;
class ListItemSkill;

// One hero's card: face, HP, skill points, buffs and the two skill buttons.
class ListItemSkillSelection : public Widget {
  OBJECT(ListItemSkillSelection, Widget);

  void Init(int index, CharacterIdentity& identity, CharacterAction& action);
  void Hide();
  void OnSkillSelected(int slot);

 private:
  void Update() override;
  void RefreshPips(float points);
  void RefreshSkills();
  void RefreshBuffs();
  void ShowFallen();

  Ref<Image> characterImage;
  Ref<Widget> spMax, inActionCover;
  std::vector<Ref<Image>> spList;
  std::vector<Ref<ListItemSkill>> skillList;
  Ref<Slider> hpSlider;
  std::vector<Ref<AppliedBuffTag>> appliedBuff;  // One for each stat.

  int characterIndex = 0;
  Ref<CharacterIdentity> targetIdentity;
  Ref<CharacterAction> targetAction;
  bool isInited = false;
  // What was drawn last.
  int previousSkillPoint = -1, previousChangeCount = -1;
  std::array<float, 2> previousCoolDownList{};
};

}  // namespace lk
