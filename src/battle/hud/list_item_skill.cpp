/*
 * Draws one skill button of a hero's card and reports its presses. The card calls Init once with
 * the skill and its cost, then SetSkillAvail when points or cooldown change, or DisableItem when
 * the hero is down. A press goes back through panel_ with the slot that Init stored.
 */
#include "battle/hud/list_item_skill.h"

#include "base/rounding.h"
#include "battle/combat/ingame_controller.h"
#include "battle/hud/list_item_skill_selection.h"
#include "battle/setup/battle_model.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(ListItemSkill, button, skillIcon, cooldownCover, spCover, readyGlow, cooldownText, spIconList, OnSkillButtonClick);

void ListItemSkill::Init(ListItemSkillSelection& panel, const std::string& skillId, int slot, int cost,
                         bool isAvailable) {
  panel_ = &panel;
  index = slot;
  button->interactable = isAvailable;
  skillIcon->SetSrc("Skills/" + skillId);
  // Trims the icons to the cost: three icons and a cost of 2 lose one from the front. A negative
  // cost counts as zero, which also ends the loop on an empty list.
  while (std::ssize(spIconList) > std::max(cost, 0)) {
    spIconList.front()->Destroy();
    spIconList.erase(spIconList.begin());
  }
}

void ListItemSkill::SetSkillAvail(bool hasPoints, float cooldownLeft, float cooldownLength) {
  const bool ready = hasPoints && cooldownLeft == 0;
  // Against an opponent team the button stays off however many points there are.
  button->interactable = ready && !IngameController::HandedOver().IsOpponentTeamKind();
  readyGlow->SetActive(button->interactable);
  spCover->SetActive(!hasPoints);
  ShowCooldown(cooldownLeft, cooldownLength);
}

// A fallen hero's buttons are covered and keep whether they may be pressed: a press then finds no points to pay with.
void ListItemSkill::DisableItem() {
  spCover->SetActive(true);
  readyGlow->SetActive(false);
  ShowCooldown(0, 0);
}

void ListItemSkill::ShowCooldown(float left, float length) {
  cooldownCover->SetActive(left != 0);
  cooldownText->SetActive(left != 0);
  // Leaving here also keeps DisableItem's length of 0 out of the division below.
  if (left == 0) return;
  cooldownCover->fillAmount = left / length;
  // Rounded up, so 0.2 seconds left still reads 1, and a 0 is not shown while the skill is cooling
  // down.
  cooldownText->SetNumber(CeilToInt(left));
}

void ListItemSkill::OnSkillButtonClick() { panel_->OnSkillSelected(index); }

}  // namespace lk
