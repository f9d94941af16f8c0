/*
 * Holds the parts of one skill button and the link back to the card that owns the choice.
 */
#pragma once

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
  // Init shortens this to the cost, and the card tints what is left when its hero falls.
  std::vector<Ref<Image>> spIconList;

  // Set by Init and used without a check on a press, so Init must come first.
  Ref<ListItemSkillSelection> panel_;
  int index = 0;
};

}  // namespace lk
