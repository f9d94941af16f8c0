/*
 * Declares the temple list, its rows and the popup that confirms a prayer. Each row keeps what a
 * prayer needs, and the confirm popup holds only an id and the callback that brings the answer
 * back to the row.
 */
#pragma once

#include "backend/callbacks.h"
#include "core/records/hero.h"
#include "core/ui/ui_popup.h"

namespace lk {

class BlinkPulse;
class Button;
class Text;
class UpgradeGlow;

class ListItemTemple : public Widget {
  OBJECT(ListItemTemple, Widget);

  void UpdateEntity(const std::string& templeId, int templeType, int templeLevel, int tryCount, bool isMaxLevel);
  void OnPrayButtonClicked();
  // The answer to a prayer, which the cached temple has taken already.
  void RefreshWithEffect(int level, bool isMaxLevel, bool isSuccess);

 private:
  Ref<Text> nameText, levelText, buffDescText;
  Ref<Image> nameBackground, statueIcon, buffIcon;
  // Stays visible but cannot be pressed when no chance is known; at the top level maxUpgradeButton
  // takes its place.
  Ref<Button> upgradeButton;
  Ref<Node> maxUpgradeButton;
  Ref<BlinkPulse> blink;
  Ref<UpgradeGlow> statueIconBackground;
  // By temple type.
  std::vector<Sprite> statueIconList, buffIconSpriteList;
  std::vector<Color> effectList;

  std::string templeId;
  // Index into the three lists above; it may lie outside them.
  int templeType = 0;
  // The first includes any bonus, the second is the base alone. Both are 0 when there is no
  // chance.
  int probability = 0, originalProbability = 0;
};

class UIPopupTemple : public UIPopup {
  OBJECT(UIPopupTemple, UIPopup);

  void Open() override;
  void Refresh() override;
  void Close() override;

 private:
  Ref<Widget> listParentTransform;
  Template<ListItemTemple> listItemTemplePrefab;
};

class UIPopupPrayConfirm : public UIPopup {
  OBJECT(UIPopupPrayConfirm, UIPopup);

  void Open() override { WarnNeedsValues(); }
  // The chances are in ten thousandths.
  void OpenWithValues(int originalProbability, int probability, const std::string& id,
                      Callback<int, bool, bool> onAnswer);
  void OnPrayButtonClicked();

 private:
  Ref<Text> infoText, gemAmountText;
  std::string templeId;
  // Takes the level, whether it is the highest, and whether the prayer succeeded, so it is made to
  // report failures as well.
  Callback<int, bool, bool> onSuccess;
};

}  // namespace lk
