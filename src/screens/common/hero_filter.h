#pragma once

#include "core/records/hero.h"
#include "engine/scene/event.h"
#include "engine/ui/widget.h"

namespace lk {

class Dropdown;

// The position buttons and the sort drop-down above a list of heroes. All lists share the stored sort.
class HeroFilter : public Widget {
  OBJECT(HeroFilter, Widget);

  // For each opening of the list. It does not fire `change`.
  void Load();
  // The heroes of the chosen position, highest first; ties keep their order.
  HeroList Arrange(HeroList heroes) const;
  // The same for the player's heroes, taken in the catalog's order.
  HeroList ArrangeOwned() const;

  void OnAllButtonClicked() { Choose(-1); }
  void OnFrontButtonClicked() { Choose(0); }
  void OnMidButtonClicked() { Choose(1); }
  void OnRareButtonClicked() { Choose(2); }
  void OnArrangeDropDown(int id);

  Event change;

 private:
  void Choose(int position);

  Ref<Dropdown> arrangeDropDown;
  int positionType = -1, arrangeType = 0;
  bool isLoading = false;
};

}  // namespace lk
