#pragma once

#include "engine/ui/controls.h"

namespace lk {

class HeroPortrait;

// One enemy of a floor, or an empty place.
class ListItemDungeonMonster : public Widget {
  OBJECT(ListItemDungeonMonster, Widget);

  void UpdateEntity(const std::string& id, int level, int rank, int star, bool isEmpty);

 private:
  Ref<HeroPortrait> portrait;  // The frame of the rank, and the enemy's face unless the place is empty.
  Ref<Widget> emptySlot;       // Laid over an empty place.
};

// The picture of "gold", "gem", a potion, an ingredient, or a hero's memory pieces by the hero's id.
std::string DungeonRewardPicture(const std::string& id);

// One reward, by such an id. A tap tells its name and how many the player owns.
class ListItemDungeonReward : public Widget {
  OBJECT(ListItemDungeonReward, Widget);

  void UpdateEntity(const std::string& id, int count, bool received, bool showAura);
  void OnItemClicked();

 private:
  Ref<Image> background, icon;
  std::vector<Sprite> backgroundSpriteList;  // For items, for gold and potions, and for gems.
  Ref<Widget> backAura, pieceIcon, receivedCover;
  Ref<Text> currencyCountText, itemCountText;
  Ref<Button> ingredientInfoButton;
  std::string itemName;
  int itemOnwedCount = 0;
};

}  // namespace lk
