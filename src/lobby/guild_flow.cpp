// Finding, joining and running a guild, and the steps that its contests share.

#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_donations.h"
#include "screens/modes_guild/guild/guild_joining.h"
#include "screens/modes_guild/guild/guild_management.h"
#include "screens/modes_guild/guild/guild_rewards.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"
#include "screens/modes_guild/guild/ui_popup_guild_chat.h"

namespace lk {
namespace {

// The own guild, drawn for a player who has just founded or joined it.
void WelcomeToGuild(UIPopupGuild& guild) {
  // Reached after founding a guild or joining an open one, but not after applying to a private
  // one, where the player is not yet a member.
  guild.RefreshMyGuildInfo();
  // The chat shows what was last fetched: for a first guild nothing, else the board of the guild that was left.
  guild.FetchMessages();
  guild.Celebrate();
}

}  // namespace

BIND(OutgameController, uiPopupGuild, uiPopupGuildReward, uiPopupCreateGuild, uiPopupSearchGuild,
     uiPopupGuildApplicantList, uiPopupGuildNoticeEdit, uiPopupDonateGuild, uiPopupGuildDonator, uiPopupGuildChat);

void OutgameController::ShowCreateGuildPopup() { uiPopupCreateGuild->Open(); }

void OutgameController::ShowSearchGuildPopup() { uiPopupSearchGuild->Open(); }

void OutgameController::ShowGuildNoticeEditPopup(const std::string& currentNotice) {
  uiPopupGuildNoticeEdit->OpenWithValues(currentNotice);
}

void OutgameController::ShowGuildDonatePopup() { uiPopupDonateGuild->Open(); }

void OutgameController::ShowGuildDonatorPopup() { uiPopupGuildDonator->Open(); }

void OutgameController::ShowGuildChatPopup() { uiPopupGuildChat->Open(); }

void OutgameController::ShowGuildRewardPopup(int lastWeekScore, int lastWeekPosition, int lastWeekRewardGem,
                                             int lastWeekRewardToken) {
  uiPopupGuildReward->OpenWithValues(lastWeekScore, lastWeekPosition, lastWeekRewardGem, lastWeekRewardToken);
}

// tabId is one of the tab constants of UIPopupGuild. Callers load the data of the tab first and
// open the screen from the answer.
void OutgameController::ShowGuildPopup(int tabId) {
  uiPopupGuild->OpenWithValues(tabId);
  uiViewOutgameMain->HideMainMenu(false);
}

// Wraps the step that follows any refresh of guild data, so that last week's reward is shown
// whichever refresh happens to bring it.
Callback<int, int, int, int> OutgameController::CoveredGuildRefresh(Callback<> then) {
  return Covered([this, then](int position, int score, int token, int gem) {
    // Called without a test, so callers must pass a real callback.
    then();
    // Last, so that it lies in front of a guild screen that has just opened.
    if (token != 0 || gem != 0) ShowGuildRewardPopup(score, position, gem, token);
  });
}

Callback<> OutgameController::CoveredGuildReload(int tabId) {
  // Goes through the tab's click handler, so the tab is loaded as if the player had pressed it,
  // and what was drawn before the change does not stay.
  return Covered([this, tabId] { uiPopupGuild->OnTabButtonClicked(tabId); });
}

Callback<> OutgameController::CoveredGuildStart(Action buildBattle) {
  // Nothing is built when the request is sent. A refused start goes to OnGuildStartFailure instead
  // and leaves the battle set-up untouched.
  return Covered([this, buildBattle] {
    buildBattle();
    Start(LeaveForBattle());
  });
}

FailureCallback OutgameController::OnGuildStartFailure() {
  return Guard([this](const std::string& reason) {
    // "exceeded_daily_limit" becomes "message_dungeon_start_fail_exceeded_daily_limit"; any other
    // reason is appended to "message_arena_start_fail_".
    Failed((reason == "exceeded_daily_limit" ? "message_dungeon_start_fail_" : "message_arena_start_fail_") + reason)();
  });
}

Callback<> OutgameController::CoveredGuildEnd(CharacterSlotModel* teamToEmpty, void (OutgameController::*reopen)()) {
  // This and the hiding of the menu happen while the caller is still putting together the
  // arguments of its report, so the screen is covered before the request goes out.
  ShowLoading();
  uiViewOutgameMain->HideMainMenu(true);
  return Guard([=, this] {
    if (teamToEmpty) *teamToEmpty = {};
    // The mode's own screen is opened as the continuation of CompleteBattleEnd, after the team has
    // been emptied, so it is drawn with the empty slots.
    Start(CompleteBattleEnd([=, this] { (this->*reopen)(); }));
  });
}

void OutgameController::ShowGuildPopupRanking() {
  // The tab opens only when the list has arrived; on failure the player stays on the present
  // screen.
  GetGuildRankingList([this] { ShowGuildPopup(UIPopupGuild::kRankingTab); });
}

void OutgameController::GetGuildRankingList(Callback<> onSuccess) {
  Gateway().GetGuildArenaRankingLeaderboardList(Covered(onSuccess), Failed("message_get_guild_ranking_failed", [] {
                                                  // Drops the last ranking, so that it cannot be shown
                                                  // as the current one.
                                                  Gateway().Leaderboard.GuildArenaRankingList.clear();
                                                }));
}

void OutgameController::GetGuildRecommendation(Callback<> onSuccess) {
  Gateway().GetGuildRecommendation(Covered(onSuccess), Failed("message_get_guild_recommendation_failed"));
}

void OutgameController::GetGuildWithId(const std::string& guild) {
  const auto found = [this] {
    uiPopupSearchGuild->Close();
    // The guild that was found is shown through the recommendation view; the search popup closes
    // whether or not there was a match.
    uiPopupGuild->RefreshRecommendGuild();
  };
  Gateway().GetGuildWithId(guild, Covered(found),
                           Failed("message_guild_not_found", [this] { uiPopupSearchGuild->Close(); }));
}

void OutgameController::CreateGuild(const std::string& guildName, bool isPrivate) {
  // Checked before the request, so a player who is short of gems sends nothing and keeps the popup
  // open.
  if (!CanPay(Gateway().Inventory.Gem, Gateway().GuildConfig.CreateGuildPrice, "message_not_enough_gem")) return;
  const auto created = [this] {
    uiPopupCreateGuild->Close();
    // The main view is redrawn because the price has just been taken from the gems.
    RefreshMainView();
    WelcomeToGuild(*uiPopupGuild);
  };
  Gateway().GuildCreate(guildName, isPrivate, Covered(created),
                        Failed("message_guild_create_failed", [this] { uiPopupCreateGuild->Close(); }));
}

void OutgameController::JoinGuild(const std::string& guildId, bool isPrivate) {
  // The reason completes the text key: "full" would look up "message_guild_apply_failed_full".
  // Each reason therefore needs its own text.
  const auto refused = Guard([this](const std::string& reason) { Failed("message_guild_apply_failed_" + reason)(); });
  if (isPrivate) {
    // Joining a private guild is only an application, so the recommendations are redrawn and the
    // player gets no welcome.
    return Gateway().PrivateGuildJoin(guildId, Covered([this] { uiPopupGuild->RefreshRecommendGuild(); }), refused);
  }
  Gateway().GuildJoin(guildId, Covered([this] { WelcomeToGuild(*uiPopupGuild); }), refused);
}

void OutgameController::LeaveGuild() {
  // A master is stopped here without a request; GuildMasterTransfer and DeleteGuild are the
  // actions meant for that role.
  if (Gateway().IsGuildMaster()) return Alert("message_guild_quit_failed_master");
  Gateway().LeaveGuild(CoveredGuildReload(UIPopupGuild::kRankingTab), Failed("message_guild_leave_failed"));
}

void OutgameController::GetGuildData(Callback<> onSuccess) {
  // The caller's step runs inside CoveredGuildRefresh, so a weekly reward that comes with the data
  // opens in front of whatever that step draws.
  Gateway().GetGuildData(CoveredGuildRefresh(onSuccess), Failed("message_get_guild_data_failed", [this] {
                           // A player who was expelled learns of it here, and must not be left looking at the old
                           // guild.
                           if (!Gateway().Guild.HasGuild()) uiPopupGuild->OnTabButtonClicked(UIPopupGuild::kRankingTab);
                         }));
}

void OutgameController::SendLikeGuildMember(const std::string& memberId, const std::string& memberNickName) {
  // The nickname is copied because the parameter is a reference and the answer arrives after this
  // method has returned.
  const auto sent = [this, memberNickName] {
    RefreshMainView();
    uiPopupGuild->OnTabButtonClicked(UIPopupGuild::kHomeTab);
    ShowToast(UiText("message_send_like", memberNickName), true);
  };
  Gateway().GuildSendLikeToMember(memberId, Covered(sent), Failed("message_send_like_failed"));
}

void OutgameController::GuildDonate(int donateAmount) {
  if (!CanPay(Gateway().Inventory.Gold, donateAmount, "message_not_enough_gold")) return;
  const auto donated = [this] {
    RefreshMainView();
    uiPopupGuild->RefreshMyGuildInfo();
    // Closed before the celebration, so that the effect on the guild screen is not hidden behind
    // the popup.
    uiPopupDonateGuild->Close();
    uiPopupGuild->Celebrate();
  };
  Gateway().GuildDonate(donateAmount, Covered(donated), Failed("message_donate_failed"));
}

void OutgameController::RefreshGuildMessage(Callback<> onSuccess) {
  // The empty failure callback is deliberate in effect: a failed refresh raises no alert and
  // simply does not run onSuccess.
  Gateway().RefreshGuildMessage(Guard(onSuccess), {});
}

void OutgameController::AddGuildMessage(const std::string& message, Callback<> onSuccess) {
  // Set before the request, so the time counts from the attempt, and a message that fails to send
  // moves it as well.
  TimeSendGuildMessageForOtherReasons = WholeSeconds();
  Gateway().AddGuildMessage(message, Guard(onSuccess), Guard([this] { Alert("message_etc"); }));
}

void OutgameController::GetGuildApplicantList(Callback<> onSuccess) {
  const auto loaded = [this, onSuccess] {
    // The popup is open before onSuccess runs, so the caller's step can rely on it.
    uiPopupGuildApplicantList->Open();
    onSuccess();
  };
  Gateway().GetGuildApplicantList(Covered(loaded), Failed("message_get_guild_applicant_list_failed"));
}

void OutgameController::AccpectGuildApplicant(const std::string& applicantId) {
  const auto accepted = [this] {
    uiPopupGuildApplicantList->Refresh();
    // Accepting changes the members as well as the applicants, so both screens are redrawn;
    // RefuseGuildApplicant touches only the list.
    uiPopupGuild->RefreshMyGuildInfo();
  };
  Gateway().GuildApplicantAccept(applicantId, Covered(accepted), Failed("message_get_guild_applicant_list_failed"));
}

void OutgameController::RefuseGuildApplicant(const std::string& applicantId) {
  Gateway().GuildApplicantRefuse(applicantId, Covered([this] { uiPopupGuildApplicantList->Refresh(); }),
                                 Failed("message_get_guild_applicant_list_failed"));
}

void OutgameController::KickGuildMember(const std::string& memberId) {
  Gateway().KickGuildMember(memberId, CoveredGuildReload(UIPopupGuild::kHomeTab), Failed("message_guild_kick_failed"));
}

void OutgameController::UpdateGuildNotice(const std::string& text, Callback<> onSuccess) {
  const auto updated = [this, onSuccess] {
    // The new notice is on the guild screen before the caller's step runs, which may therefore
    // close the editor.
    uiPopupGuild->RefreshMyGuildInfo();
    onSuccess();
  };
  Gateway().UpdateGuildNotice(text, Covered(updated), Failed("message_update_guild_notice_failed"));
}

void OutgameController::GuildPrviateSet(bool isPrivate) {
  // An unchanged value sends nothing. If putting the toggle back after a refusal reports a change,
  // that also ends here, as the value again equals the guild's.
  if (isPrivate == Gateway().Guild.IsPrivate) return;
  // A refused change puts the editor's toggle back, so that it never shows a privacy that the guild does not have.
  Gateway().GuildPrviateSet(isPrivate, Covered([] {}),
                            Failed("message_etc", [this] { uiPopupGuildNoticeEdit->Refresh(); }));
}

void OutgameController::GuildMasterTransfer(const std::string& newGuildMasterId) {
  Gateway().GuildMasterTransfer(newGuildMasterId, CoveredGuildReload(UIPopupGuild::kHomeTab),
                                Failed("message_guild_give_master_failed"));
}

void OutgameController::DeleteGuild() {
  Gateway().GuildDelete(CoveredGuildReload(UIPopupGuild::kHomeTab), Failed("message_guild_delete_failed"));
}

}  // namespace lk
