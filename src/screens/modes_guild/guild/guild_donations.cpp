/*
 * Works out how much gold one gift may hold, lets the player pick an amount, and lists who gave
 * how much. Opening the donation popup computes the limit once and sets the slider by it; each
 * slider move then updates the figure and the button, and the press sends the slider's value on.
 * The donor list is rebuilt from the guild's member data at each refresh.
 */
#include "screens/modes_guild/guild/guild_donations.h"

#include "lobby/flow.h"

namespace lk {

// With level 9 of 10, 700 of 1000 experience, 4000 gold and a cap of 5000, both figures are 300.
// One level lower the result is {4000, 5000}, as the named figure ignores the player's purse.
DonationLimit DonationLimitOf(const GuildModel& guild, const SettingModel& setting, int gold) {
  int most = std::min(gold, setting.MaxGuildDonateValue);
  if (guild.GuildLevel + 1 != setting.GuildMaxLevel) return {most, setting.MaxGuildDonateValue};
  const int expLeft = guild.GuildNextExp - guild.GuildExp;
  return {std::min(most, expLeft), expLeft};
}

BIND(UIPopupDonateGuild, contentText, donateGoldStartValueText, donateGoldMaxValueText, donateGoldValueText,
     donateValueSlider, donateButton, OnDonateGoldSlider, OnDonateButtonClicked);

void UIPopupDonateGuild::Open() {
  Base::Open();
  const DonationLimit limit = DonationLimitOf(Gateway().Guild, Gateway().Setting, Gateway().Inventory.Gold);
  contentText->SetText(UiText("desc_guild_donate", Gateway().Setting.LimitGuildDonate, limit.named));
  donateGoldStartValueText->SetNumber(0);
  donateGoldMaxValueText->SetNumber(limit.most);
  donateValueSlider->SetRange(0, limit.most);
  donateValueSlider->SetValue(0);
  // Puts the figure and the button in their zero state directly, so a gift of nothing cannot be
  // sent.
  OnDonateGoldSlider(0);
}

void UIPopupDonateGuild::OnDonateGoldSlider(float value) {
  donateButton->interactable = value != 0;
  donateGoldValueText->SetNumber(static_cast<long long>(value));
}

void UIPopupDonateGuild::OnDonateButtonClicked() { Lobby().GuildDonate(donateValueSlider->value()); }

BIND(UIPopupGuildDonator, listParentTransform, listItemPrefab);

void UIPopupGuildDonator::OnOpen() {
  Refresh();
  listParentTransform->Above<Scroll>()->ScrollToEnd();
}

void UIPopupGuildDonator::Refresh() {
  // Sorts a copy, so the shared member list keeps its order; equal givers stay in that order.
  std::vector<GuildMemberModel> members = Gateway().Guild.GuildMemberData.GuildMemberList;
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.TotalDonate > b.TotalDonate; });
  listParentTransform->Clear();
  for (const GuildMemberModel& member : members) {
    listParentTransform->Add(listItemPrefab).UpdateEntity(member.Level, member.Name, member.TotalDonate);
  }
}

BIND(ListItemGuildDonator);

void ListItemGuildDonator::UpdateEntity(int level, const std::string& name, int totalDonate) {
  Show(LevelText(level), WithoutMemberNameTail(name), std::to_string(totalDonate));
}

}  // namespace lk
