/*
 * Fills the places of a team, each either with a hero's portrait or with the empty look. Both Show
 * and the longer UpdateEntity go through the shorter one, which resets the place; only the longer
 * one can then make it editable. TeamRow deals its heroes out to the places by index.
 */
#include "screens/common/list_item_slot.h"

#include "core/managers/texts.h"
#include "engine/ui/ui.h"
#include "lobby/outgame_controller.h"
#include "screens/common/hero_portrait.h"

namespace lk {

BIND(LineLabel, deployTypeColorList);

void LineLabel::Show(int deployType) {
  SetText(UiText("deploy_type_" + std::to_string(deployType)));
  color = deployTypeColorList.at(deployType);
}

BIND(ListItemSlot, nonEmpty, empty, deployInfoText, OnCharaterButtonClicked);

void ListItemSlot::UpdateEntity(const std::string& id, int level, int deployType, int rank, int star, bool isEmpty,
                                SlotType slotType) {
  // This must come first, because it clears the line's label and locks the place; run later, it
  // would undo the two settings below.
  UpdateEntity(id, level, rank, star, isEmpty, slotType);
  if (isEmpty) return;
  deployInfoText->Show(deployType);
  isEditable_ = slotType != SlotType::NONE;
}

void ListItemSlot::UpdateEntity(const std::string& id, int level, int rank, int star, bool isEmpty, SlotType slotType) {
  currentCharacterId = isEmpty ? "" : id;
  currentSlotType = slotType;
  isEditable_ = false;
  nonEmpty->SetActive(!isEmpty);
  empty->SetActive(isEmpty);
  deployInfoText->SetText("");
  // An empty place leaves the portrait's old contents alone, as it is switched off.
  if (!isEmpty) nonEmpty->Show(id, level, rank, star);
}

void ListItemSlot::Show(const HeroPtr& hero) {
  if (!hero) return UpdateEntity("", 0, 0, 0, true, SlotType::NONE);
  UpdateEntity(hero->CharacterId, hero->CharacterLevel(), hero->CharacterRank(), hero->CharacterStar(), false,
               SlotType::NONE);
}

void ListItemSlot::OnCharaterButtonClicked() {
  // The id and slot type are those of the latest update, so the tap removes the hero now on show.
  if (isEditable_) Lobby().RemoveSlot(currentCharacterId, currentSlotType);
}

BIND(TeamRow, slots, places);

void TeamRow::OnCreate() {
  for (int i = 0; i < std::ssize(slots); ++i) slots[i]->SetActive(i < places);
}

void TeamRow::ShowOwn(HeroList heroes) {
  // Padding with nulls before the reversal pushes the heroes to the right: with four slots, A, B
  // becomes null, null, B, A. Heroes beyond the slots are dropped.
  heroes.resize(slots.size());
  Show({heroes.rbegin(), heroes.rend()});
}

void TeamRow::Show(const HeroList& heroes) {
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->Show(i < heroes.size() ? heroes[i] : nullptr);
}

}  // namespace lk
