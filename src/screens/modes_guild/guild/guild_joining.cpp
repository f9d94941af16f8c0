/*
 * Checks what the player typed before asking the lobby flow to create or look up a guild. Bad
 * input ends in an alert and sends nothing. The creation popup also draws the crest that belongs
 * to the name in the field.
 */
#include "screens/modes_guild/guild/guild_joining.h"

#include "base/utf8.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_shared.h"

namespace lk {

BIND(UIPopupCreateGuild, crest, textField, privateToggle, priceText, Refresh, OnCreateButtonClicked);

void UIPopupCreateGuild::Open() {
  Base::Open();
  // The backend refuses a longer name, so the field takes no more than the backend keeps.
  textField->characterLimit = kMaxGuildNameLength;
  // Each opening starts with a public guild, whatever was chosen last time.
  privateToggle->SetOn(false);
  priceText->SetText(AmountText(Gateway().GuildConfig.CreateGuildPrice));
  Refresh();
}

void UIPopupCreateGuild::Refresh() { crest->Show(textField->text()); }

void UIPopupCreateGuild::OnCreateButtonClicked() {
  if (!IsValidGuildName(textField->text())) return Lobby().Alert("message_guild_name_limit");
  Lobby().CreateGuild(textField->text(), privateToggle->IsOn());
}

BIND(UIPopupSearchGuild, textField, OnSearchButtonClicked);

void UIPopupSearchGuild::OnSearchButtonClicked() {
  // Counted in UTF-16 units: 10 raise the alert, 11 are searched for.
  constexpr size_t kShortestId = 11;
  if (Utf8::Length16(textField->text()) < kShortestId) return Lobby().Alert("message_guild_id_limit");
  Lobby().GetGuildWithId(textField->text());
}

}  // namespace lk
