/*
 * Carries the guild requests: finding, creating, joining and leaving a guild, its chat, gifts,
 * applicants and the master's settings. The answers are written into the one cached Guild by small
 * readers shared between the requests, and a few of them also change Inventory. GetGuildData is
 * the full load and also takes in last week's reward through GuildWeek. Where an answer has
 * nothing to read, the cache takes the value that was sent, once the request has succeeded.
 */
#include "backend/modes/guild_answers.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

// Used by ReadLevel when the answer does not tell how much exp the next level needs.
constexpr int kFirstNextExp = 100000;

// Answers to what a player does to a guild (create, join, accept, donate) are written as they are read, not through
// ReadThenWrite: their required keys come in order, and what came before one that is missing or does not convert is
// what the backend has already done, so it stays when the request fails. The guild data does the same, as what it
// brought is the guild as the backend has it now. Searches and the chat only show, and are read whole first.

void ReadId(const Answer& answer, GuildModel& guild) {
  // A guild goes by the id of its master, so one key fills both fields. They have to change
  // together, as they do when the guild gets a new master.
  guild.GuildId = guild.GuildMasterId = answer.Require<std::string>("guildId");
}

void ReadMembers(const Answer& answer, GuildModel& guild) {
  guild.GuildMemberData = answer.Require<GuildMemberListModel>("memberList");
}

void ReadIdentity(const Answer& answer, GuildModel& guild) {
  // The order matters when a key is missing: without a memberList, the new name and id are already
  // in the cache and stay there.
  guild.GuildName = answer.Require<std::string>("guildName");
  ReadId(answer, guild);
  ReadMembers(answer, guild);
}

void ReadLevel(const Answer& answer, GuildModel& guild) {
  // Get with a default is used on purpose here instead of Read: a missing key resets the field to
  // level 1, exp 0 or kFirstNextExp, so no value of an earlier guild survives.
  guild.GuildLevel = answer.Get("guildLevel", 1);
  guild.GuildExp = answer.Get("guildExp", 0);
  guild.GuildNextExp = answer.Get("guildNextExp", kFirstNextExp);
}

void ReadNoticeAndAllowances(const Answer& answer, GuildModel& guild) {
  // These are optional, and a key that the answer lacks does not fail the request.
  answer.Read("notice", guild.Notice);
  answer.Read("dailyLimitLikeLeft", guild.DailyLimitLikeLeft);
  answer.Read("dailyLimitDonateLeft", guild.DailyLimitDonateLeft);
}

// Leaving and deleting clear the membership. The rest stays until the next guild answer overwrites it.
void ClearMembership(GuildModel& guild) {
  // The level, the privacy and the allowances are not touched. Callers clear more where they need
  // to: LeaveGuild also resets the score, and GuildDelete also drops the applicants.
  guild.GuildId = guild.GuildName = guild.GuildMasterId = guild.Notice = "";
  guild.GuildMemberData = {};
}

// The stored count is that of the applicants whom the master has seen.
void ReadSeenApplicants(const Answer& answer, GuildModel& guild) {
  // Use this only where the applicants are on show or are being dealt with, since it marks the
  // whole list as seen. With 3 applicants in the answer, 3 is stored, and a later list of 5 can
  // then be told to hold more than the master has seen.
  guild.ApplicantData = answer.Require<ApplicantListModel>("applicantList");
  Preferences::SetInt("applicant_list_count", static_cast<int>(guild.ApplicantData.ApplicantList.size()));
}

}  // namespace

void ServerNetworkManager::GetGuildRecommendation(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"getGuildRecommendation", "GetGuildRecommendation", "Get Guild Recommendation Result"}, {}, onSuccess,
          onFailure, [this](const Answer& answer) {
            // The player's guild id and both lists change together. GuildMasterId is not set here,
            // unlike in ReadId.
            ReadThenWrite(std::tie(Guild.GuildId, Guild.RecommendGuildInfo, Guild.ApplyGuildInfo),
                          [&](std::string& id, auto& recommended, auto& applied) {
                            answer.Read("myGuildId", id);
                            answer.Read("guildList", recommended);
                            answer.Read("applyGuildList", applied);
                          });
          });
}

void ServerNetworkManager::GetGuildWithId(const std::string& guildId, Callback<> onSuccess, FailureCallback onFailure) {
  Request({"getGuildWithId", "GetGuildWithId", "Get Guild With Id Result"}, {{"guildId", guildId}}, onSuccess,
          onFailure, [this](const Answer& answer) {
            ReadThenWrite(std::tie(Guild.RecommendGuildInfo, Guild.ApplyGuildInfo), [&](auto& found, auto& applied) {
              // The result of a search takes the place of the recommendations, as both use the
              // same list. It is required here: without it the request fails and both lists keep
              // their contents. The applied guilds are optional.
              found = answer.Require<RecommendationGuildListModel>("guildList");
              answer.Read("applyGuildList", applied);
            });
          });
}

void ServerNetworkManager::GuildCreate(const std::string& guildName, bool isPrivate, Callback<> onSuccess,
                                       FailureCallback onFailure) {
  const Json arguments{{"guildName", guildName}, {"isPrivate", isPrivate}};
  const auto function = ServerFunction("guildCreate", "GuildCreate", "Guild Create Result")
                            .MissingLine("ServerNetworkManager.guildCreate: No json result exists");
  Request(function, arguments, onSuccess, onFailure, [=, this](const Answer& answer) {
    // ReadIdentity does not fit here, because the name comes from the request and not from the
    // answer.
    Guild.GuildId = answer.Require<std::string>("guildId");
    ReadMembers(answer, Guild);
    // This is the balance after the price was paid, not the price, so it replaces the cached gems
    // and nothing is subtracted.
    answer.Read("currentGemCount", Inventory.Gem);
    Guild.GuildName = guildName;
    // The creator is the master, so the player's own id serves.
    Guild.GuildMasterId = User.PlayerId;
    // The lobby draws the new guild from the cache at once, so it takes what the guild is now rather than what an
    // earlier guild, or none, left there: the privacy just chosen, its level, no standing, today's likes and gifts.
    Guild.IsPrivate = isPrivate;
    // If the answer has no level keys, a new guild starts at level 1 with 0 of kFirstNextExp exp.
    ReadLevel(answer, Guild);
    Guild.Score = 0;
    ReadNoticeAndAllowances(answer, Guild);
  });
}

void ServerNetworkManager::GuildJoin(const std::string& guildId, Callback<> onSuccess, FailureCallback onFailure) {
  Request({"guildJoin", "GuildJoin", "Guild Join Result"}, {{"guildId", guildId}}, onSuccess, onFailure,
          [this](const Answer& answer) {
            // The name, the id and the members are required, the level and the allowances are not.
            // The privacy is not read here; GetGuildData brings it.
            ReadIdentity(answer, Guild);
            ReadLevel(answer, Guild);
            ReadNoticeAndAllowances(answer, Guild);
          });
}

void ServerNetworkManager::PrivateGuildJoin(const std::string& guildId, Callback<> onSuccess,
                                            FailureCallback onFailure) {
  Request({"privateGuildJoin", "PrivateGuildJoin", "Private Guild Join Result"}, {{"guildId", guildId}}, onSuccess,
          onFailure, [this](const Answer& answer) {
            // This only applies for membership. The player is not in the guild yet, so the list of
            // applications changes and GuildId does not.
            Guild.ApplyGuildInfo = answer.Require<ApplyGuildListModel>("applyGuildList");
          });
}

void ServerNetworkManager::LeaveGuild(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"guildLeave", "LeaveGuild", "Leave Guild Result"}, {}, onSuccess, onFailure, [this](const Answer& answer) {
    // The time of leaving is kept outside the membership, so the clearing below does not remove
    // it.
    answer.Read("lastGuildLeaveTimeStamp", Guild.LastLeaveGuildTimeStamp);
    ClearMembership(Guild);
    Guild.Score = 0;
  });
}

void ServerNetworkManager::GetGuildData(GuildWeekCallback onSuccess, FailureCallback onFailure) {
  RequestThen({"getGuildDataAndReward", "GetGuildData", "Get Guild Data Result"}, {}, onFailure,
              [=, this](const Answer& answer) {
                // The required keys come first, so an answer that lacks one of them fails before
                // any reward is credited.
                ReadIdentity(answer, Guild);
                // Does not go through ReadSeenApplicants: this load also runs when the master has
                // not opened the list, so the stored count must stay as it is.
                Guild.ApplicantData = answer.Require<ApplicantListModel>("applicantList");
                ReadLevel(answer, Guild);
                answer.Read("isPrivate", Guild.IsPrivate);
                ReadNoticeAndAllowances(answer, Guild);
                // The position is shifted to count from 1: a 2 becomes 3, and a missing one
                // becomes -1 + 1 = 0. Missing rewards are 0, so in a refresh that brings no result
                // AddTo changes nothing.
                const GuildWeek week = GuildWeek::Read(answer);
                week.AddTo(Inventory);
                answer.Read("serverTimeStamp", Guild.CurrentServerTimeStamp);
                answer.Read("lastGuildLeaveTimeStamp", Guild.LastLeaveGuildTimeStamp);
                // Without a guild it is a failure, but what the answer brought stays, the reward too.
                if (Guild.HasGuild()) return week.Report(onSuccess);
                onFailure();
              });
}

void ServerNetworkManager::GuildSendLikeToMember(const std::string& memberId, Callback<> onSuccess,
                                                 FailureCallback onFailure) {
  Request({"guildSendLikeToMember", "SendLikeGuildMember", "Send Like Guild Member Result"}, {{"memberId", memberId}},
          onSuccess, onFailure, [this](const Answer& answer) {
            // The feathers come from the answer, but the allowance is counted down locally. Both
            // happen only after the backend has accepted the like.
            Inventory.Feather += answer.Get("addedFeather", 0);
            --Guild.DailyLimitLikeLeft;
          });
}

void ServerNetworkManager::GuildDonate(int donateAmount, Callback<> onSuccess, FailureCallback onFailure) {
  Request({"guildDonate", "GuildDonate", "Guild Donate Result"}, {{"donateAmount", donateAmount}}, onSuccess, onFailure,
          [=, this](const Answer& answer) {
            // All three are required and stand before the local arithmetic, so the gold and the
            // allowance change only when the whole new level was read.
            Guild.GuildLevel = answer.Require<int>("guildLevel");
            Guild.GuildExp = answer.Require<int>("guildExp");
            Guild.GuildNextExp = answer.Require<int>("guildNextExp");
            // The answer's new balance is not read, so the amount sent is applied by hand. A gift
            // of 500 takes Gold from 2000 to 1500 and the player's TotalDonate from 100 to 600.
            Inventory.Gold -= donateAmount;
            --Guild.DailyLimitDonateLeft;
            // The cached member list may not hold the player, and then only the total is skipped.
            if (GuildMemberModel* me = Guild.FindMember(User.PlayerId)) me->TotalDonate += donateAmount;
          });
}

void ServerNetworkManager::RefreshGuildMessage(Callback<> onSuccess, FailureCallback onFailure) {
  const auto function = ServerFunction("guildMessageRefresh", "RefreshGuildMessage", "Refresh Guild Message");
  Request(function, {}, onSuccess, onFailure, [this](const Answer& answer) {
    // The messages and the server time are written together, so the time in the cache belongs to
    // the same answer as the list.
    ReadThenWrite(std::tie(Guild.GuildMessageList, Guild.CurrentServerTimeStamp), [&](auto& messages, int& now) {
      answer.Read("messageRecord", messages);
      answer.Read("serverTimeStamp", now);
    });
  });
}

void ServerNetworkManager::AddGuildMessage(const std::string& message, Callback<> onSuccess,
                                           FailureCallback onFailure) {
  const auto function = ServerFunction("guildMessageAdd", "AddGuildMessage", "Add Guild Message");
  // The answer brings the record with the new message in it, so nothing is appended locally. The
  // cached server time is not updated here.
  Request(function, {{"message", message}}, onSuccess, onFailure,
          [this](const Answer& answer) { answer.Read("messageRecord", Guild.GuildMessageList); });
}

void ServerNetworkManager::GetGuildApplicantList(Callback<> onSuccess, FailureCallback onFailure) {
  const auto function =
      ServerFunction("getGuildApplicantList", "GetGuildApplicantList", "Get Guild ApplicantList Result");
  // Loading the list counts as seeing it, so this also moves the stored applicant count.
  Request(function, {}, onSuccess, onFailure, [this](const Answer& answer) { ReadSeenApplicants(answer, Guild); });
}

void ServerNetworkManager::GuildApplicantAccept(const std::string& applicantId, Callback<> onSuccess,
                                                FailureCallback onFailure) {
  Request({"guildApplicantAccept", "GuildApplicantAccept", "Guild Applicant Accept Result"},
          {{"applicantId", applicantId}}, onSuccess, onFailure, [this](const Answer& answer) {
            // The applicants are written first. If the member list then fails to convert, the
            // shorter applicant list stays, as the acceptance has already happened.
            ReadSeenApplicants(answer, Guild);
            ReadMembers(answer, Guild);
          });
}

void ServerNetworkManager::GuildApplicantRefuse(const std::string& applicantId, Callback<> onSuccess,
                                                FailureCallback onFailure) {
  Request({"guildApplicantRefuse", "GuildApplicantRefuse", "Guild Applicant Refuse Result"},
          {{"applicantId", applicantId}}, onSuccess, onFailure,
          [this](const Answer& answer) { ReadSeenApplicants(answer, Guild); });
}

void ServerNetworkManager::KickGuildMember(const std::string& memberId, Callback<> onSuccess,
                                           FailureCallback onFailure) {
  // The member list is replaced by the backend's and not edited, so other changes since the last
  // load arrive with it.
  Request({"kickGuildMember", "KickGuildMember", "Kick Guild Member Result"}, {{"memberId", memberId}}, onSuccess,
          onFailure, [this](const Answer& answer) { ReadMembers(answer, Guild); });
}

void ServerNetworkManager::UpdateGuildNotice(const std::string& content, Callback<> onSuccess,
                                             FailureCallback onFailure) {
  // The lambda captures by value and so holds its own copy of the text, because the caller's
  // string may be gone when the answer comes. The notice changes only on success.
  Request({"guildNoticeUpdate", "UpdateGuildNotice", "Update Guild Notice Result"}, {{"content", content}}, onSuccess,
          onFailure, [=, this](const Answer&) { Guild.Notice = content; });
}

void ServerNetworkManager::GuildPrviateSet(bool isPrivate, Callback<> onSuccess, FailureCallback onFailure) {
  // The cached flag follows the sent one only after success, so a refused change leaves the old
  // setting on show.
  Request({"guildPrivateSet", "GuildPrviateSet", "Guild Prviate Set Result"}, {{"isPrivate", isPrivate}}, onSuccess,
          onFailure, [=, this](const Answer&) { Guild.IsPrivate = isPrivate; });
}

void ServerNetworkManager::GuildMasterTransfer(const std::string& newGuildMasterId, Callback<> onSuccess,
                                               FailureCallback onFailure) {
  Request({"guildMasterTransfer", "GuildMasterTransfer", "Guild Master Transfer Result"},
          {{"newGuildMasterId", newGuildMasterId}}, onSuccess, onFailure,
          [this](const Answer& answer) { ReadId(answer, Guild); });
}

void ServerNetworkManager::GuildDelete(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"guildDelete", "GuildDelete", "Guild Delete Result"}, {}, onSuccess, onFailure, [this](const Answer&) {
    ClearMembership(Guild);
    // A deleted guild has no applicants left to decide on. The stored count of seen applicants is
    // not changed here.
    Guild.ApplicantData = {};
  });
}

}  // namespace lk
