#pragma once

#include "core/ui/ui_popup.h"
#include "screens/modes_guild/guild/guild_shared.h"

// Giving gold to the guild, and who gave how much.
namespace lk {

class Button;
class Slider;
class Text;
struct GuildModel;
struct SettingModel;

class ListItemGuildDonator : public GuildTallyRow {
  OBJECT(ListItemGuildDonator, GuildTallyRow);

  void UpdateEntity(int level, const std::string& name, int totalDonate);
};

// How much gold one gift may hold, and the figure that the rules text names: the guild's last level takes only what
// it still needs.
struct DonationLimit {
  int most = 0, named = 0;
};
DonationLimit DonationLimitOf(const GuildModel& guild, const SettingModel& setting, int gold);

class UIPopupDonateGuild : public UIPopup {
  OBJECT(UIPopupDonateGuild, UIPopup);

  void Open() override;
  void OnDonateGoldSlider(float value);
  void OnDonateButtonClicked();

 private:
  Ref<Text> contentText, donateGoldStartValueText, donateGoldMaxValueText, donateGoldValueText;
  Ref<Slider> donateValueSlider;
  Ref<Button> donateButton;
};

class UIPopupGuildDonator : public UIPopup {
  OBJECT(UIPopupGuildDonator, UIPopup);

  // Once it has grown: the list, scrolled to its end, the smallest gifts.
  void OnOpen() override;
  void Refresh() override;

 private:
  Ref<Node> listParentTransform;
  Template<ListItemGuildDonator> listItemPrefab;
};

}  // namespace lk
