#pragma once

#include "core/ui/ui_popup.h"

// Giving gold to the guild, and who gave how much.
namespace lk {

class Button;
class ListItemGuildDonator;
class Slider;
class Text;

class UIPopupDonateGuild : public UIPopup {
  OBJECT(UIPopupDonateGuild, UIPopup);

  void Open() override;
  void OnDonateGoldSlider(float value);
  void OnDonateButtonClicked();

 private:
  Ref<Text> contentText, donateGoldMaxValueText, donateGoldValueText;
  Ref<Slider> donateValueSlider;
  Ref<Button> donateButton;
};

class UIPopupGuildDonator : public UIPopup {
  OBJECT(UIPopupGuildDonator, UIPopup);

  void Open() override;
  void Refresh() override;

 private:
  Ref<Node> listParentTransform;
  Template<ListItemGuildDonator> listItemPrefab;
};

}  // namespace lk
