#pragma once

#include "core/records/enums.h"
#include "engine/ui/controls.h"

namespace lk {

class HeroPortrait;
class LineLabel;

// One owned hero in the deployment's list. A tap puts the hero into the team, or takes them out.
class ListItemCharacterSimple : public Button {
  OBJECT(ListItemCharacterSimple, Button);

  void UpdateEntity(SlotType slotType, const std::string& id, int level, int deployType, int rank, int star,
                    bool selected, int minimumLevel);
  const std::string& CharacterId() const { return currentCharacterId; }
  void OnCharaterButtonClicked();

 private:
  Ref<HeroPortrait> portrait;
  Ref<LineLabel> deployInfoText;
  Ref<Widget> selectedPanel, levelLimitCover;
  Ref<Text> levelLimitText;
  std::string currentCharacterId;
  SlotType currentSlotType = SlotType::DUNGEON;
  bool isSelected = false;
};

}  // namespace lk
