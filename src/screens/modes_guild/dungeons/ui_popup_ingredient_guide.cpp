/*
 * Lists the floors open to the player that drop a given ingredient, and leads from a listed floor
 * to its dungeon info. The popup keeps the ingredient's id and filters the reward table on each
 * refresh; each cell keeps its own floor for the click.
 */
#include "screens/modes_guild/dungeons/ui_popup_ingredient_guide.h"

#include "lobby/flow.h"

namespace lk {

BIND(ListItemIngredientGuide, dungeonName, placeImage, normalModeBadge, hardModeBadge,
     OnListItemIngredientGuideClicked);

void ListItemIngredientGuide::UpdateEntity(int dungeon, int floor, bool hard) {
  dungeonIndex = dungeon;
  floorIndex = floor;
  isHard = hard;
  // The number is padded to two digits, so dungeon 3 is looked up as dungeon_03.
  dungeonName->SetText(Format("{0} - {1}", EntityText(Format("dungeon_{0:D2}", dungeon)), floor));
  placeImage->SetSrc(Format("Places/Dungeon_{0:D2}", dungeon));
  normalModeBadge->SetActive(!hard);
  hardModeBadge->SetActive(hard);
}

void ListItemIngredientGuide::OnListItemIngredientGuideClicked() {
  Lobby().ShowDungeonInfo(dungeonIndex, floorIndex, isHard, false);
}

BIND(UIPopupIngredientGuide, ingredientImage, ingredientName, listParentTransform, listItemIngredientGuidePrefab,
     rectTransform, noGuideText);

void UIPopupIngredientGuide::OpenWithValues(const std::string& id) {
  Base::Open();
  ingredientId = id;
  Refresh();
}

void UIPopupIngredientGuide::Refresh() {
  ingredientImage->SetSrc("Items/" + ingredientId);
  ingredientName->SetText(EntityText(ingredientId));

  const UserModel& user = Gateway().User;
  listParentTransform->Clear();
  for (const DungeonRewardCacheModel& row : Gateway().DungeonRewardList) {
    // The three slots are joined into one test, so a row yields one cell even if the ingredient
    // fills two slots.
    const bool drops = row.rewardIngredient1 == ingredientId || row.rewardIngredient2 == ingredientId ||
                       row.rewardIngredient3 == ingredientId;
    // Hard and normal floors are unlocked separately, so each row is asked about in its own mode.
    const bool isOpen = row.IsHard ? user.CheckDungeonAvailHard(row.DungeonIndex, row.FloorIndex)
                                   : user.CheckDungeonAvailNormal(row.DungeonIndex, row.FloorIndex);
    if (!drops || !isOpen) continue;
    listParentTransform->Add(listItemIngredientGuidePrefab).UpdateEntity(row.DungeonIndex, row.FloorIndex, row.IsHard);
  }
  rectTransform->ScrollToStart();
  // Judged by the cells actually added, so the text also appears when the ingredient drops only on
  // floors still closed.
  noGuideText->SetActive(listParentTransform->children().empty());
}

}  // namespace lk
