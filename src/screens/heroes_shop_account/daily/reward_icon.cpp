/*
 * Chooses between a hero's face and an item picture for a reward, showing one and hiding the
 * other.
 */
#include "screens/heroes_shop_account/daily/reward_icon.h"

#include "core/balance/calendar_rewards.h"
#include "engine/ui/ui.h"
#include "screens/common/hero_portrait.h"

namespace lk {

BIND(RewardIcon, itemIcon, faceIcon, memoryPieceInfo);

void RewardIcon::Show(const std::string& itemId, const std::string& itemCode) {
  // Pieces or a hero without a code name nobody whose face could be shown, so they take the item
  // picture.
  const bool hasFace = (itemId == kPiecesReward || itemId == kHeroReward) && !itemCode.empty();
  itemIcon->SetActive(!hasFace);
  faceIcon->SetActive(hasFace);
  memoryPieceInfo->SetActive(hasFace && itemId == kPiecesReward);
  if (hasFace) return faceIcon->SetSprite(FaceOf(itemCode));

  itemIcon->SetSrc(itemId == kPiecesReward ? "Icons/memory_piece" : "Icons/gift");
  // The id doubles as the file name, so "gold" gives "Icons/gold". Only a whole match counts;
  // other ids keep the picture set above.
  for (const char* kind : {"gem", "gold", "skip", "feather", "gacha", "booster", "guild_token", "arena_token"}) {
    if (itemId == kind) itemIcon->SetSrc("Icons/" + itemId);
  }
}

}  // namespace lk
