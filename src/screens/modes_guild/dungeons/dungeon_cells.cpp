/*
 * Fills two list cells, an enemy of a floor and a reward, from string ids. KindOf sorts a reward
 * id by the words inside it, and the picture, the background, the icons and the choice of count
 * text all follow from that kind. Filling a reward cell also stores its name and the owned count,
 * and a later tap reads those two, so the toast tells the count as it was when the cell was last
 * filled.
 */
#include "screens/modes_guild/dungeons/dungeon_cells.h"

#include "backend/server_network_manager.h"
#include "core/managers/texts.h"
#include "engine/ui/ui.h"
#include "lobby/outgame_controller.h"
#include "screens/common/hero_portrait.h"
#include "screens/common/texts.h"

namespace lk {
namespace {

enum class Kind { Gold, Gem, Potion, MemoryPiece, Ingredient };

// Matches parts of the id, so the order of the tests matters: an id that holds two of the words
// takes the kind tested first. An id with none of them, even an empty one, counts as an
// ingredient.
Kind KindOf(const std::string& id) {
  const auto has = [&](const char* word) { return id.find(word) != std::string::npos; };
  if (has("gold")) return Kind::Gold;
  if (has("gem")) return Kind::Gem;
  if (has("potion")) return Kind::Potion;
  return has("character") ? Kind::MemoryPiece : Kind::Ingredient;
}

// The name and the owned count; currencies have neither.
std::pair<std::string, int> DescribeItem(const std::string& id) {
  const InventoryModel& inventory = Gateway().Inventory;
  // The three potion sizes are matched by their exact ids. Another id with "potion" in it would
  // get past the tests below and come back with no name, as currencies do.
  if (id == "potion_big") return {EntityText("item_001_03"), inventory.BigExpPotion};
  if (id == "potion_normal") return {EntityText("item_001_02"), inventory.NormalExpPotion};
  if (id == "potion_small") return {EntityText("item_001_01"), inventory.SmallExpPotion};
  if (KindOf(id) == Kind::Ingredient) return {EntityText(id), inventory.OwnedIngredientInfo.CountOf(id)};
  if (KindOf(id) != Kind::MemoryPiece) return {};
  return {Format("{0} {1}", EntityText(id + "_name"), UiText("item_memory_piece")),
          inventory.OwnedMemoryPieceInfo.CountOf(id)};
}

}  // namespace

BIND(ListItemDungeonMonster, portrait, emptySlot);

void ListItemDungeonMonster::UpdateEntity(const std::string& id, int level, int rank, int star, bool isEmpty) {
  emptySlot->SetActive(isEmpty);
  // An empty place keeps the frame and cover of its rank, which callers give as 0.
  portrait->Show(isEmpty ? "" : id, isEmpty ? 0 : level, rank, isEmpty ? 0 : star);
}

std::string DungeonRewardPicture(const std::string& id) {
  // Each kind but the ingredient returns its path here; ingredients break out to the return below,
  // which also gives the function a value on every path.
  switch (KindOf(id)) {
    case Kind::Gold: return "Icons/gold";
    case Kind::Gem: return "Icons/gem";
    case Kind::Potion: return "Potions/" + id;
    case Kind::MemoryPiece: return "Faces/face_" + id;
    case Kind::Ingredient: break;
  }
  return "Items/" + id;
}

BIND(ListItemDungeonReward, background, icon, backgroundSpriteList, backAura, pieceIcon, receivedCover,
     currencyCountText, itemCountText, ingredientInfoButton, OnItemClicked);

void ListItemDungeonReward::UpdateEntity(const std::string& id, int count, bool received, bool showAura) {
  const Kind kind = KindOf(id);
  const bool isCurrency = kind == Kind::Gold || kind == Kind::Gem;
  // Both members are overwritten together on each fill, so a cell that is used again never pairs a
  // new name with an old count.
  std::tie(itemName, itemOnwedCount) = DescribeItem(id);
  // The index follows the order of the sprite list: 2 for gems, 1 for gold and potions, 0 for the
  // rest. A list with fewer than three sprites makes at() throw for the kinds it lacks.
  background->SetSprite(backgroundSpriteList.at(kind == Kind::Gem                            ? 2
                                                : kind == Kind::Gold || kind == Kind::Potion ? 1
                                                                                             : 0));
  icon->SetSrc(DungeonRewardPicture(id));
  pieceIcon->SetActive(kind == Kind::MemoryPiece);
  ingredientInfoButton->interactable = !isCurrency;
  // Two texts share the count by kind, and the one not in use is blanked. 500 of "gold" reads
  // "500", 3 of "potion_big" read "x3", and ingredients and memory pieces show no count.
  currencyCountText->SetText(isCurrency ? std::to_string(count) : "");
  itemCountText->SetText(kind == Kind::Potion ? Format("x{0}", count) : "");
  receivedCover->SetActive(received);
  backAura->SetActive(showAura);
}

void ListItemDungeonReward::OnItemClicked() {
  // The name is empty for currencies, so a tap on gold or gems does nothing.
  if (!itemName.empty()) Lobby().ShowToast(OwnedItemText(itemName, itemOnwedCount), true);
}

}  // namespace lk
