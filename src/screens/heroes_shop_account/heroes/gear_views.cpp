/*
 * Draws the parts of the gear screens: the gear's picture on its plate, its stat rows and the
 * ingredients of an upgrade. Pictures and marks come from the gear id helpers, and stats from the
 * balance data, scaled by the upgrade level.
 */
#include "screens/heroes_shop_account/heroes/gear_views.h"

#include <cmath>
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/hero_banner.h"
#include "screens/heroes_shop_account/heroes/hero_names.h"

namespace lk {

BIND(UIEquipmentInfo, Background, Icon, HolographicCover, frame, UpgradeInfo);

void UIEquipmentInfo::Show(std::string_view itemId, int upgradeLevel) {
  Background->SetSrc(Format("UI/rank_{0}", upgradeLevel));
  frame->SetSrc(Format("UI/rank_frame_{0}", upgradeLevel));
  Icon->SetSrc("Items/" + GetConvertedId(itemId, upgradeLevel));
  UpgradeInfo->SetText(GetEquipmentUpgradeValueInfo(upgradeLevel));
  ShowHolographic(*HolographicCover, upgradeLevel);
}

BIND(UIEquipmentStatInfo, StatName, StatValue);

void LoadItemStatInfo(const std::vector<Ref<UIEquipmentStatInfo>>& itemStatInfoList, std::string_view itemId,
                      int upgradeLevel) {
  const GearStatInfoModel* gear = Balance().GetGearStat(itemId);
  // An unknown gear gets an empty stat block, which ends in blank rows.
  const StatBlock stats = gear ? gear->Stats() : StatBlock{};
  const float multiplier = Balance().GetUpgradeInfo(upgradeLevel).GM;
  int stat = 0;
  // One index runs on across the rows and skips stats that aren't above zero. Stats 0, 40, 0, 25
  // put 40 in the first row and 25 in the second; with a multiplier of 1.5 they read 60 and 37, as
  // fractions are dropped.
  for (const Ref<UIEquipmentStatInfo>& row : itemStatInfoList) {
    while (stat < kStatCount && stats[stat] <= 0) ++stat;
    const bool isUsed = stat < kStatCount;
    // A row that this gear leaves over is blanked, not kept: it would show a stat of the gear looked at before.
    row->StatName->SetText(isUsed ? StatNameOf(static_cast<StatType>(stat)) : "");
    // The stat is read only when isUsed holds, because the index may be past the end by now.
    row->StatValue->SetText(isUsed ? ToString(static_cast<int>(std::floor(multiplier * stats[stat]))) : "");
    ++stat;
  }
}

BIND(ListItemIngredient, itemNameText, itemCountInfoText, itemThumbnailImage, enoughColor, lackingColor,
     OnIngredientButton);

void ListItemIngredient::UpdateEntity(const std::string& id, int onwedCount, int requiredCount) {
  ingreidentId = id;
  itemNameText->SetText(EntityText(id));
  itemCountInfoText->SetText(Format("{0}/{1}", onwedCount, requiredCount));
  // Owning exactly the required count is enough.
  itemCountInfoText->color = onwedCount >= requiredCount ? enoughColor : lackingColor;
  itemThumbnailImage->SetSrc("Items/" + id);
}

void ListItemIngredient::OnIngredientButton() { Lobby().ShowIngredientGuidePopup(ingreidentId); }

}  // namespace lk
