#include "screens/modes_guild/guild/guild_donations.h"

#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_cells.h"

namespace lk {

BIND(UIPopupDonateGuild, contentText, donateGoldMaxValueText, donateGoldValueText, donateValueSlider, donateButton,
     OnDonateGoldSlider, OnDonateButtonClicked);

void UIPopupDonateGuild::Open() {
  Base::Open();
  const GuildModel& guild = Gateway().Guild;
  const SettingModel& setting = Gateway().Setting;
  int limit = setting.MaxGuildDonateValue;
  if (guild.GuildLevel + 1 == setting.GuildMaxLevel) limit = std::min(limit, guild.GuildNextExp - guild.GuildExp);
  const int most = std::min(limit, Gateway().Inventory.Gold);

  contentText->SetText(UiText("desc_guild_donate", setting.LimitGuildDonate, limit));
  donateGoldMaxValueText->SetText(AmountText(most));
  donateValueSlider->SetRange(0, most);
  donateValueSlider->SetValue(0);
  OnDonateGoldSlider(0);
}

void UIPopupDonateGuild::OnDonateGoldSlider(float value) {
  donateButton->interactable = value != 0;
  donateGoldValueText->SetText(AmountText(value));
}

void UIPopupDonateGuild::OnDonateButtonClicked() { Lobby().GuildDonate(donateValueSlider->value()); }

BIND(UIPopupGuildDonator, listParentTransform, listItemPrefab);

void UIPopupGuildDonator::Open() {
  Base::Open();
  Refresh();
}

void UIPopupGuildDonator::Refresh() {
  std::vector<GuildMemberModel> members = Gateway().Guild.GuildMemberData.GuildMemberList;
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.TotalDonate > b.TotalDonate; });
  listParentTransform->Clear();
  for (const GuildMemberModel& member : members) {
    listParentTransform->Add(listItemPrefab).UpdateEntity(member.Level, member.Name, member.TotalDonate);
  }
}

}  // namespace lk
