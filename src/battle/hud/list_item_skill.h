#pragma once

#include "battle/combat/character_identity.h"
#include "engine/ui/controls.h"

namespace lk {

class ListItemSkillSelection;

// The button of one active skill, with its cost and cooldown.
class ListItemSkill : public Widget {
  OBJECT(ListItemSkill, Widget);

  void Init(ListItemSkillSelection& panel, const std::string& skillId, int slot, int cost, bool isAvailable);
  void SetSkillAvail(bool hasPoints, float cooldownLeft, float cooldownLength);
  void DisableItem();
  void OnSkillButtonClick();
  const std::vector<Ref<Image>>& SPIconList() const { return spIconList; }

 private:
  void ShowCooldown(float left, float length);

  Ref<Button> button;
  Ref<Image> skillIcon, cooldownCover;
  Ref<Widget> spCover, readyGlow;
  Ref<Text> cooldownText;
  std::vector<Ref<Image>> spIconList;

  Ref<ListItemSkillSelection> panel_;
  int index = 0;
};

// A tag on a hero's card, with the sum of the buffs and debuffs on one stat.
class AppliedBuffTag : public Widget {
  OBJECT(AppliedBuffTag, Widget);

  void Show(BuffType type, int64_t sum, bool isPhysical);

 private:
  Ref<Image> statIcon;
  Ref<Text> sumText;
  Color raisedColor, loweredColor;
};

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

// The banner that slides in to name a skill.
class ListItemSkillInformation : public Widget {
  OBJECT(ListItemSkillInformation, Widget);

  void ShowInformation(const CharacterIdentity& identity, int slot);
  bool IsAnimating() const { return slide_.IsRunning(); }

 protected:
  void OnCreate() override { ShowAt(0); }

 private:
  Routine SlideCoroutine();
  // From 0, off the screen, to 1.
  void ShowAt(float share);

  Ref<Image> characterImage, skillImage;
  Ref<Text> skillText;
  float hidePosition = 600;
  RoutineHandle slide_;
};

}  // namespace lk
