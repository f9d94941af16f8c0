/*
 * Holds the guild's dialogs, from founding and searching to applicants, notice, gifts and rewards.
 * Most fill themselves from the gateway's records when opened, while the notice editor and the
 * reward notices are given their values by the caller. Input is checked on the button press, and
 * only what passes goes to the lobby flow. Lists are cleared and rebuilt at each refresh, so they
 * can be refreshed at any time.
 */
#include "screens/modes_guild/guild/guild_popups.h"

#include "base/utf8.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_cells.h"

namespace lk {

BIND(UIPopupCreateGuild, crest, textField, privateToggle, priceText, Refresh, OnCreateButtonClicked);

void UIPopupCreateGuild::Open() {
  Base::Open();
  textField->characterLimit = kMaxGuildNameLength;
  // The choice from an earlier opening is dropped; a new guild starts public.
  privateToggle->SetOn(false);
  priceText->SetText(AmountText(Gateway().GuildConfig.CreateGuildPrice));
  Refresh();
}

// Reads the field afresh, so the crest matches the name as it stands.
void UIPopupCreateGuild::Refresh() { crest->Show(textField->text()); }

void UIPopupCreateGuild::OnCreateButtonClicked() {
  if (!IsValidGuildName(textField->text())) return Lobby().Alert("message_guild_name_limit");
  Lobby().CreateGuild(textField->text(), privateToggle->IsOn());
}

BIND(UIPopupSearchGuild, textField, OnSearchButtonClicked);

void UIPopupSearchGuild::OnSearchButtonClicked() {
  constexpr size_t kShortestId = 11;
  // The length is taken in UTF-16 units rather than bytes, so an id of 10 is turned away and one
  // of 11 goes through.
  if (Utf8::Length16(textField->text()) < kShortestId) return Lobby().Alert("message_guild_id_limit");
  Lobby().GetGuildWithId(textField->text());
}

BIND(UIPopupGuildApplicantList, listParentTransform, guildApplicantEmptyText, listItemPrefab);

void UIPopupGuildApplicantList::Open() {
  Base::Open();
  Refresh();
}

void UIPopupGuildApplicantList::Refresh() {
  const auto& applicants = Gateway().Guild.ApplicantData.ApplicantList;
  // The hint for an empty list is switched both ways, so it disappears once someone applies.
  guildApplicantEmptyText->SetActive(applicants.empty());
  listParentTransform->Clear();
  for (const GuildMemberModel& applicant : applicants) {
    listParentTransform->Add(listItemPrefab).UpdateEntity(applicant.Id, applicant.Level, applicant.Name);
  }
}

BIND(UIPopupGuildNoticeEdit, textField, privateToggle, OnPrivateToggle, OnConfirmButtonClicked);

void UIPopupGuildNoticeEdit::OpenWithValues(const std::string& oldNotice) {
  Base::Open();
  textField->SetText(oldNotice);
  Refresh();
}

// Leaves the text field alone, so a refresh keeps an unfinished notice.
void UIPopupGuildNoticeEdit::Refresh() { privateToggle->SetOn(Gateway().Guild.IsPrivate); }

// Takes effect on the flip of the toggle, apart from the notice and its confirm button.
void UIPopupGuildNoticeEdit::OnPrivateToggle() { Lobby().GuildPrviateSet(privateToggle->IsOn()); }

void UIPopupGuildNoticeEdit::OnConfirmButtonClicked() {
  const std::string notice = textField->text();
  // An empty notice is refused as well as one above the limit; exactly the limit is accepted.
  if (notice.empty() || Utf8::Length16(notice) > kMaxGuildNoticeLength)
    return Lobby().Alert("message_guild_notice_format_wrong");
  Lobby().UpdateGuildNotice(notice, [this] { Close(); });
}

BIND(UIPopupDonateGuild, contentText, donateGoldMaxValueText, donateGoldValueText, donateValueSlider, donateButton,
     OnDonateGoldSlider, OnDonateButtonClicked);

void UIPopupDonateGuild::Open() {
  Base::Open();
  const GuildModel& guild = Gateway().Guild;
  const SettingModel& setting = Gateway().Setting;
  int limit = setting.MaxGuildDonateValue;
  // One level below the maximum, a gift may not exceed the experience still needed: at 700 of 1000
  // a cap of 5000 shrinks to 300.
  if (guild.GuildLevel + 1 == setting.GuildMaxLevel) limit = std::min(limit, guild.GuildNextExp - guild.GuildExp);
  // Kept apart from the limit because the text names the rule and the slider what the player can
  // pay. With a limit of 5000 and 1200 gold, the text says 5000 and the slider ends at 1200.
  const int most = std::min(limit, Gateway().Inventory.Gold);

  contentText->SetText(UiText("desc_guild_donate", setting.LimitGuildDonate, limit));
  donateGoldMaxValueText->SetText(AmountText(most));
  donateValueSlider->SetRange(0, most);
  donateValueSlider->SetValue(0);
  // Called directly so that the popup starts with a zero figure and a disabled button.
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
  // The copy keeps the sort away from the shared list. Largest givers come first, and equal ones
  // keep their order.
  std::vector<GuildMemberModel> members = Gateway().Guild.GuildMemberData.GuildMemberList;
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.TotalDonate > b.TotalDonate; });
  listParentTransform->Clear();
  for (const GuildMemberModel& member : members) {
    listParentTransform->Add(listItemPrefab).UpdateEntity(member.Level, member.Name, member.TotalDonate);
  }
}

BIND(GuildRewardNotice);

// The shared start of both reward popups: it opens the popup and plays the sound, after which the
// caller fills in the amounts.
void GuildRewardNotice::Present() {
  Base::Open();
  SoundManager::PlayEffect("Reward");
}

void GuildRewardNotice::Close() {
  // The main view is refreshed only if the popup really closed, so a refused close has no effect
  // there.
  if (TryClose()) Lobby().RefreshMainView();
}

BIND(UIPopupGuildReward, scoreText, rankText, gemRewardAmountText, tokenRewardAmountText);

void UIPopupGuildReward::OpenWithValues(int score, int rank, int gem, int token) {
  Present();
  rankText->SetText(RankText(rank));
  scoreText->SetNumber(score);
  gemRewardAmountText->SetNumber(gem);
  tokenRewardAmountText->SetNumber(token);
}

BIND(UIPopupGuildRaidReward, goldRewardAmountText, tokenRewardAmountText);

void UIPopupGuildRaidReward::OpenWithValues(int gold, int token) {
  Present();
  goldRewardAmountText->SetNumber(gold);
  tokenRewardAmountText->SetNumber(token);
}

}  // namespace lk
