/*
 * Lets applicants be accepted or refused, and the guild's notice and privacy be changed. The
 * popups draw from the gateway's guild record and send each change through the lobby flow. An
 * applicant row remembers the id it was filled with, and both of its buttons act on that.
 */
#include "screens/modes_guild/guild/guild_management.h"

#include "base/utf8.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_shared.h"

namespace lk {

BIND(UIPopupGuildApplicantList, listParentTransform, guildApplicantEmptyText, listItemPrefab);

void UIPopupGuildApplicantList::Open() {
  Base::Open();
  Refresh();
}

void UIPopupGuildApplicantList::Refresh() {
  const auto& applicants = Gateway().Guild.ApplicantData.ApplicantList;
  guildApplicantEmptyText->SetActive(applicants.empty());
  // The old rows go first, or each refresh would add the whole list again.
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

// Only the toggle is reset, so a refresh does not wipe a notice being typed.
void UIPopupGuildNoticeEdit::Refresh() { privateToggle->SetOn(Gateway().Guild.IsPrivate); }

// Privacy is sent at once and does not wait for the confirm button.
void UIPopupGuildNoticeEdit::OnPrivateToggle() { Lobby().GuildPrviateSet(privateToggle->IsOn()); }

void UIPopupGuildNoticeEdit::OnConfirmButtonClicked() {
  const std::string notice = textField->text();
  if (notice.empty() || Utf8::Length16(notice) > kMaxGuildNoticeLength)
    return Lobby().Alert("message_guild_notice_format_wrong");
  // Closing is left to the callback, so the typed text stays on screen until then.
  Lobby().UpdateGuildNotice(notice, [this] { Close(); });
}

BIND(ListItemGuildApplicant, levelText, nameText, OnAccpectButtonClicked, OnRefuseButtonClicked);

void ListItemGuildApplicant::UpdateEntity(const std::string& id, int level, const std::string& name) {
  applicantId = id;
  levelText->SetText(LevelText(level));
  nameText->SetText(WithoutMemberNameTail(name));
}

void ListItemGuildApplicant::OnAccpectButtonClicked() { Lobby().AccpectGuildApplicant(applicantId); }

void ListItemGuildApplicant::OnRefuseButtonClicked() { Lobby().RefuseGuildApplicant(applicantId); }

}  // namespace lk
