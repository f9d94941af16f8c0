#pragma once

#include "engine/ui/controls.h"

namespace lk {

class Image;
class Text;

// A gear on the plate of its level.
class UIEquipmentInfo : public Widget {
  OBJECT(UIEquipmentInfo, Widget);

  void Show(std::string_view itemId, int upgradeLevel);

 private:
  Ref<Image> Background, Icon, HolographicCover, frame;
  Ref<Text> UpgradeInfo;
};

class UIEquipmentStatInfo : public Widget {
  OBJECT(UIEquipmentStatInfo, Widget);

  Ref<Text> StatName, StatValue;
};

// Fills the rows with the gear's first stats, and blanks the rest.
void LoadItemStatInfo(const std::vector<Ref<UIEquipmentStatInfo>>& itemStatInfoList, std::string_view itemId,
                      int upgradeLevel);

// An ingredient of an upgrade, which leads to where it is found.
class ListItemIngredient : public Button {
  OBJECT(ListItemIngredient, Button);

  void UpdateEntity(const std::string& id, int onwedCount, int requiredCount);
  void OnIngredientButton();

 private:
  Ref<Text> itemNameText, itemCountInfoText;
  Ref<Image> itemThumbnailImage;
  Color enoughColor, lackingColor;
  std::string ingreidentId;
};

}  // namespace lk
