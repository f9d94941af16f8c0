/*
 * Reads the ranking boards into the lists of Leaderboard and tells the caller when they are ready.
 * The arena, power and champion boards share ReadRanking, while the guild board comes from a
 * server function whose answer also refreshes the player's own guild. The player's own champion
 * place goes straight to its callback and is not stored. Places arrive counted from 0 and are kept
 * counted from 1. A list is emptied when its request starts, so old places do not remain after a
 * failed read.
 */
#include "backend/server_network_manager.h"
#include "base/log.h"

namespace lk {
namespace {

constexpr int kHallOfFameLength = 10, kChampionRankingLength = 50;

}  // namespace

// Gives each server a board of its own: with server id "3", "arena_default" becomes
// "arena_default_3". Without a server id the plain name is used.
std::string ServerNetworkManager::ServerStatistic(const std::string& name) const {
  return User.ServerId.empty() ? name : name + "_" + User.ServerId;
}

LeaderboardParticipantModel ServerNetworkManager::ToRankingEntry(const LeaderboardEntry& entry) {
  LeaderboardParticipantModel participant;
  participant.NickName = entry.DisplayName;
  participant.Position = entry.Position + 1;
  participant.ScoreValue = entry.StatValue;
  return participant;
}

// The list is captured by reference and filled when the answer comes, so it must outlive the
// request: pass a member of Leaderboard, not a local. The success callback carries no data, and
// the caller reads the list afterwards.
void ServerNetworkManager::ReadRanking(const std::string& operation, const std::string& statistic, int length,
                                       std::vector<LeaderboardParticipantModel>& list, Callback<> onSuccess,
                                       FailureCallback onFailure) {
  list.clear();
  const auto onBoard = [=, &list](const BackendClient::Board& board) {
    Log("ServerNetworkManager." + operation);
    // Another read of this board may have answered in the meantime: the last answer stands alone.
    list.clear();
    for (const LeaderboardEntry& entry : board) list.push_back(ToRankingEntry(entry));
    onSuccess();
  };
  // Reads from the top: a length of 10 asks for positions 0 to 9.
  Client().GetLeaderboard(statistic, 0, length, Handle(onFailure, onBoard), Fail(onFailure));
}

void ServerNetworkManager::GetArenaRankingLeaderboardList(Callback<> onSuccess, FailureCallback onFailure) {
  ReadRanking("GetArenaRankingLeaderboardList", ServerStatistic("arena_default"), kHallOfFameLength,
              Leaderboard.ArenaRankingList, onSuccess, onFailure);
}

void ServerNetworkManager::GetPlayerPowerRankingLeaderboardList(Callback<> onSuccess, FailureCallback onFailure) {
  ReadRanking("GetPlayerPowerRankingLeaderboardList", ServerStatistic("power_player_total"), kHallOfFameLength,
              Leaderboard.PlayerPowerRankingList, onSuccess, onFailure);
}

void ServerNetworkManager::GetChampionArenaRankingLeaderboardList(Callback<> onSuccess, FailureCallback onFailure) {
  // The champion board goes by its bare name, without the server suffix that the arena and power
  // boards get.
  ReadRanking("GetChampionArenaRankingLeaderboardList", "arena_champion", kChampionRankingLength,
              Leaderboard.ChampionArenaRankingList, onSuccess, onFailure);
}

void ServerNetworkManager::GetMyChampionArenaRanking(Callback<int, int> onSuccess, FailureCallback onFailure) {
  const auto onBoard = [=](const BackendClient::Board& board) {
    Log("ServerNetworkManager.GetMyChampionArenaRanking");
    // A player without an entry gets place 0, which cannot be mistaken for a real one, as those
    // start at 1.
    if (board.empty()) return onSuccess(0, 0);
    onSuccess(board[0].Position + 1, board[0].StatValue);
  };
  // With a length of 1 the board holds just the player's own entry, which is why board[0] is
  // enough above.
  Client().GetLeaderboardAroundPlayer("arena_champion", 1, Handle(onFailure, onBoard), Fail(onFailure));
}

void ServerNetworkManager::GetGuildArenaRankingLeaderboardList(Callback<> onSuccess, FailureCallback onFailure) {
  Leaderboard.GuildArenaRankingList.clear();
  const auto function = ServerFunction("getGuildArenaRank", "GetGuildArenaRankingLeaderboardList",
                                       "Request Get Guild Arena Ranking Info Result");
  Request(function, {}, onSuccess, onFailure, [this](const Answer& answer) {
    const auto names = answer.Get<std::vector<std::string>>("guildNameList");
    std::vector<LeaderboardParticipantModel> ranking;
    JsonExtensions::ForEach(answer.Get<std::vector<Json>>("guildRankList"), [&](const Json& entry) {
      LeaderboardParticipantModel& guild = ranking.emplace_back(ToRankingEntry(LeaderboardEntry::From(entry)));
      // The names are a separate list in the same order. The guild is already in the ranking here,
      // so the third one sees a size of 3 and takes names[2]; with only two names it stays
      // nameless.
      if (ranking.size() <= names.size()) guild.GuildName = names[ranking.size() - 1];
    });
    ReadThenWrite(std::tie(Guild), [&](GuildModel& guild) {
      answer.Read("myGuildId", guild.GuildId);
      answer.Read("myGuildName", guild.GuildName);
      answer.Read("myGuildLevel", guild.GuildLevel);
      // A missing rank and a rank of -1 both leave the position as it was; rank 0 becomes position
      // 1.
      if (const int rank = answer.Get("myGuildRank", -1); rank != -1) guild.Position = rank + 1;
      answer.Read("myGuildScore", guild.Score);
    });
    // Replaced rather than appended to, as the other boards are: a second read under way would double the board.
    Leaderboard.GuildArenaRankingList = std::move(ranking);
  });
}

void ServerNetworkManager::SetPlayerPowerRankingLeaderboardList(int power, Callback<> onSuccess,
                                                                FailureCallback onFailure) {
  // Only sends the power. The cached power board stays as it is until it is read again.
  Request({"updatePlayerPower", "SetPlayerPowerRankingLeaderboardList", ""}, {{"power", power}}, onSuccess, onFailure);
}

}  // namespace lk
