/*
 * Draws one hero of the deployment list and turns a tap into a lobby call that puts the hero into
 * the team of the given slot type or removes them.
 */
#include "screens/heroes_shop_account/deploy/list_item_character_simple.h"

#include "core/managers/texts.h"
#include "engine/ui/ui.h"
#include "lobby/outgame_controller.h"
#include "screens/common/hero_portrait.h"
#include "screens/common/list_item_slot.h"

namespace lk {

BIND(ListItemCharacterSimple, portrait, deployInfoText, selectedPanel, levelLimitCover, levelLimitText,
     OnCharaterButtonClicked);

void ListItemCharacterSimple::UpdateEntity(SlotType slotType, const std::string& id, int level, int deployType,
                                           int rank, int star, bool selected, int minimumLevel) {
  currentSlotType = slotType;
  currentCharacterId = id;
  isSelected = selected;
  portrait->Show(id, level, rank, star);
  deployInfoText->Show(deployType);
  selectedPanel->SetActive(selected);
  // Reaching the minimum is enough: with a minimum of 30, level 30 is enabled and level 29 gets
  // the cover with the limit text.
  enabled = level >= minimumLevel;
  levelLimitCover->SetActive(!enabled);
  if (!enabled) levelLimitText->SetText(UiText("limit_by_level", minimumLevel));
}

void ListItemCharacterSimple::OnCharaterButtonClicked() {
  // The flag dates from the last UpdateEntity and a tap doesn't flip it, so the row has to be
  // updated after the team changes.
  if (isSelected) {
    Lobby().RemoveSlot(currentCharacterId, currentSlotType);
  } else {
    Lobby().PutSlot(currentCharacterId, currentSlotType);
  }
}

}  // namespace lk
