#pragma once

#include "core/records/hero.h"
#include "engine/ui/controls.h"

namespace lk {

class HeroPortrait;

// Names the line that a hero fights in, in its colour.
class LineLabel : public Text {
  OBJECT(LineLabel, Text);

  void Show(int deployType);

 private:
  std::vector<Color> deployTypeColorList;
};

// One place of a team. In a deployment a tap takes its hero out; a place that only shows a team lets taps through.
class ListItemSlot : public Button {
  OBJECT(ListItemSlot, Button);

  // A place of the team that is being edited.
  void UpdateEntity(const std::string& id, int level, int deployType, int rank, int star, bool isEmpty,
                    SlotType slotType);
  // A place that is only shown.
  void UpdateEntity(const std::string& id, int level, int rank, int star, bool isEmpty, SlotType slotType);
  // The same; null is an empty place.
  void Show(const HeroPtr& hero);
  void OnCharaterButtonClicked();

  bool TakesTaps() const override { return isEditable_; }

 private:
  Ref<HeroPortrait> nonEmpty;
  Ref<Widget> empty;
  Ref<LineLabel> deployInfoText;
  std::string currentCharacterId;
  SlotType currentSlotType = SlotType::DUNGEON;
  bool isEditable_ = false;
};

// The four places of a team that is only shown. They share the row's width and are as high as it is.
class TeamRow : public Widget {
  OBJECT(TeamRow, Widget);

  // From left to right; the places that are left over stay empty.
  void Show(const HeroList& heroes);
  // From right to left, as the player's own teams stand.
  void ShowOwn(HeroList heroes);

 private:
  void OnCreate() override;

  int places = 4;  // A row may have fewer.
  std::vector<Ref<ListItemSlot>> slots;
};

}  // namespace lk
