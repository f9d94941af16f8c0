/*
 * Finds opponents for the arena, the champion arena, the guild arena and the mine. A search takes
 * a ticket, reads a leaderboard, picks candidates from it and loads their teams one by one; for
 * the arenas, Selection turns these loads into a list and announces each new entry by its index.
 * Answers come late and in any order, so they check the ticket and fall silent once a newer search
 * of the same kind has begun. The searches share recentMatchList, which steers them towards
 * players who were offered less often.
 */
#include <algorithm>
#include <map>
#include <set>

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/log.h"
#include "base/random.h"
#include "core/records/placeholder_player.h"

namespace lk {
namespace {

using Opponent = LeaderboardParticipantModel;

constexpr int kArenaWindow = 50, kGuildWindow = 75, kMineWindow = 100;
// How many opponents a search aims to offer. It is also the number of candidates that the guild
// arena, the champion arena and the mine load.
constexpr size_t kListed = 3;
// Players below the top meet the strongest three of five.
constexpr size_t kWideCandidateCount = 5;

// Needs a loaded team, as it dereferences the list. ListStrongest skips candidates without one
// before it asks.
int TeamPower(const Opponent& opponent) {
  int power = 0;
  for (const HeroPtr& hero : *opponent.CharacterInstanceList) power += hero->CurrentPower();
  return power;
}

}  // namespace

// One selection of one of the three arenas. Copies share their progress.
class ServerNetworkManager::Selection {
 public:
  // A candidate of `ownGuild`, where it is given, is never listed.
  Selection(std::vector<Opponent>& list, Ticket ticket, Callback<int> onSuccess, FailureCallback onFailure,
            std::string ownGuild = {})
      : list_(&list),
        ticket_(std::move(ticket)),
        onSuccess_(onSuccess),
        onFailure_(onFailure),
        ownGuild_(std::move(ownGuild)) {
    // The old opponents go at once, before the board is read, so a failed search leaves an empty
    // list. The pointer kept above means that the list has to outlive the selection.
    list.clear();
  }

  bool IsCurrent() const { return !ticket_.expired(); }

  // For the read of the board.
  FailureCallback OnBoardFailure() const {
    // Captures a copy, because the local selection is gone by the time the board answers.
    return [*this] {
      if (IsCurrent()) onFailure_();
    };
  }

  // `load` asks for one team, and ends in Arrive or in the failure callback that it is given.
  void LoadTeams(std::vector<Opponent> candidates,
                 const std::function<void(const std::string& playerId, int index, FailureCallback)>& load) const {
    if (candidates.empty()) return onFailure_();
    // Stored before the first load starts, since an answer looks up its candidate here. The index
    // ties an answer to its candidate, so the order must not change afterwards.
    progress_->candidates = candidates;
    // Each load has to end exactly once, in Arrive or in this callback. The failure check compares
    // the number of answers with the number of candidates.
    for (size_t i = 0; i < candidates.size(); ++i) load(candidates[i].PlayerId, i, [*this] { CountAnswer(); });
  }

  // Refers to the shared progress, so what is written here is seen by all copies of the selection.
  Opponent& Candidate(int index) const { return progress_->candidates.at(index); }

  void Arrive(int index, HeroList team, int groupLevel, Temples temples) const {
    Opponent& candidate = Candidate(index);
    // The guild arena is fought against other guilds; a guild-mate that the board offered counts as a lost load.
    if (!ownGuild_.empty() && candidate.GuildId == ownGuild_) return CountAnswer();
    candidate.CharacterInstanceList = std::move(team);
    candidate.AdventureGroupLevel = groupLevel;
    candidate.TempleData = std::move(temples);
    // Lists nobody until as few candidates are outstanding as there are places left. With 5
    // candidates, arrivals 3, 4 and 5 each list one (3 + 3 > 5); with 3 candidates, each arrival
    // does, as 1 + 3 > 3.
    if (IsCurrent() && ++progress_->arrived + kListed > progress_->candidates.size()) ListStrongest();
    // Counted after the listing. The other way round, the last answer could report a failure
    // although it was about to list an opponent.
    CountAnswer();
  }

 private:
  // Held through a shared pointer, as the callbacks each carry a copy of the selection and must
  // count together.
  struct Progress {
    std::vector<Opponent> candidates;
    size_t arrived = 0, answered = 0;
    bool anyListed = false;
  };

  // Lists the strongest arrived candidate that is not listed yet. With 5 candidates of power 100,
  // 300, 200, 50 and 400, in order of arrival, the third arrival lists 300, the fourth 200 and the
  // fifth 400. The two weakest so far are held back at each step, so the final three are the
  // strongest without waiting for all the teams. Each call must follow a new arrival, or there may
  // be none left to choose.
  void ListStrongest() const {
    Opponent* best = nullptr;
    for (Opponent& candidate : progress_->candidates) {
      if (!candidate.CharacterInstanceList || candidate.isListed) continue;
      if (!best || TeamPower(candidate) > TeamPower(*best)) best = &candidate;
    }
    // Marked before the copy below, so the entry in the list carries the mark too.
    best->isListed = progress_->anyListed = true;
    list_->push_back(*best);
    onSuccess_(list_->size() - 1);
  }

  // Reports a failure once, when the last answer is in and nobody was listed. Single lost loads
  // pass without notice as long as somebody was.
  void CountAnswer() const {
    if (++progress_->answered == progress_->candidates.size() && !progress_->anyListed && IsCurrent()) onFailure_();
  }

  std::vector<Opponent>* list_;
  Ticket ticket_;
  Callback<int> onSuccess_;
  FailureCallback onFailure_;
  std::string ownGuild_;
  std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
};

// A newer selection of a kind silences the older one, whose opponents would otherwise mix into the new list.
ServerNetworkManager::Ticket ServerNetworkManager::BeginSelection(const std::string& kind) {
  // The map owns the token and the ticket merely observes it. Replacing the token expires the
  // older ticket of that kind; other kinds, such as "mine_1" and "mine_2", do not disturb each
  // other.
  return selectionTickets[kind] = std::make_shared<bool>();
}

// Remembers the mates for one guild at a time. After a change of guild the set starts empty, as
// former mates may be opponents now.
std::set<std::string>& ServerNetworkManager::GuildMatesMet(const std::string& guildId) {
  if (guildMatesMet.guildId != guildId) guildMatesMet = {guildId, {}};
  return guildMatesMet.ids;
}

// Picks up to `count` players, and fewer or none when the window has too few that qualify. If A
// was offered twice, B never and C once, the order is B, C, A.
std::vector<Opponent> ServerNetworkManager::TakeCandidates(const BackendClient::Board& window, size_t count,
                                                           const std::set<std::string>& passOver) {
  // Those offered least often since the last battle come first; the counts are taken before this walk adds to them.
  BackendClient::Board order = ListExtensions::Shuffle(window);
  std::map<std::string, std::ptrdiff_t> offers;
  for (const LeaderboardEntry& entry : order) {
    offers.try_emplace(entry.PlayerId, std::ranges::count(recentMatchList, entry.PlayerId));
  }
  // The sort must be stable: it keeps the shuffled order among players with equal counts, which is
  // what makes the choice between them random.
  std::ranges::stable_sort(order, {}, [&](const LeaderboardEntry& entry) { return offers.at(entry.PlayerId); });

  std::vector<Opponent> candidates;
  for (const LeaderboardEntry& entry : order) {
    if (candidates.size() == count) break;
    // Leaves out the player, entries with a value of 0 and those the caller rules out. They do not
    // use up a place in `count`.
    if (entry.PlayerId == User.PlayerId || entry.StatValue == 0 || passOver.contains(entry.PlayerId)) continue;
    candidates.emplace_back(ToRankingEntry(entry)).PlayerId = entry.PlayerId;
    // Recorded when picked, whether or not the team loads later, so the next search ranks this
    // player further back.
    recentMatchList.push_back(entry.PlayerId);
  }
  return candidates;
}

void ServerNetworkManager::GetArenaOppponentList(Callback<int> onSuccess, FailureCallback onFailure) {
  const Selection selection(Arena.ArenaOpponentList, BeginSelection("arena"), onSuccess, onFailure);
  const auto onBoard = [=, this](const BackendClient::Board& window) {
    Log("ServerNetworkManager.GetArenaOppponentList");
    // Has to come before TakeCandidates. A stale search would otherwise record offers that the
    // player never sees.
    if (!selection.IsCurrent()) return;
    // Looks for the player's own entry in the window. With an ArenaTopPlayerRank of 100, position
    // 99 is top and 100 is not; a player missing from the window is not top either.
    const bool isTop = std::any_of(window.begin(), window.end(), [&](const LeaderboardEntry& entry) {
      return entry.PlayerId == User.PlayerId && entry.Position < Setting.ArenaTopPlayerRank;
    });
    Log(Format("ServerNetworkManager.GetArenaOpponentList: Is top player? {0}", isTop));
    const auto onTeam = [=](int index, HeroList team, int groupLevel, Temples temples) {
      selection.Arrive(index, std::move(team), groupLevel, std::move(temples));
    };
    // Top players get 3 candidates, so whoever loads is listed. Others get 5 and the selection
    // drops the weakest.
    selection.LoadTeams(TakeCandidates(window, isTop ? kListed : kWideCandidateCount),
                        [&](const std::string& playerId, int index, FailureCallback onLost) {
                          GetArenaDefenceSlotCharacters(playerId, index, onTeam, onLost);
                        });
  };
  Client().GetLeaderboardAroundPlayer(ServerStatistic("arena_default"), kArenaWindow, Handle(onFailure, onBoard),
                                      Fail(selection.OnBoardFailure()));
}

void ServerNetworkManager::GetChampionArenaOppponentList(Callback<int> onSuccess, FailureCallback onFailure) {
  const Selection selection(ChampionArena.ArenaOpponentList, BeginSelection("champion"), onSuccess, onFailure);
  const auto onBoard = [=, this](const BackendClient::Board& window) {
    Log("ServerNetworkManager.GetChampionArenaOppponentList");
    if (!selection.IsCurrent()) return;
    const bool isAlone = window.size() == 1;
    Log(Format("ServerNetworkManager.GetChampionArenaOpponentList: Is no player? {0}", isAlone));

    // Alone on the board, the player spars with their own defence teams if they have any.
    Opponent partner;
    // A total power of 0 means that there is no defence team to spar with, and the placeholder
    // player steps in.
    const bool hasDefence = isAlone && User.ArenaChampionDefenceSlotInfo.GetTotalPower() != 0;
    partner.PlayerId = hasDefence ? User.PlayerId : kPlaceholderPlayerId;
    partner.NickName = hasDefence ? User.NickName : "Default1234";
    partner.Position = 1;

    const auto onTeams = [=](int index, HeroList teams, int groupLevel, Temples temples, const std::string& serverId) {
      // Set before Arrive, which may copy the candidate into the list right away. Later changes
      // would not reach that copy.
      selection.Candidate(index).ServerId = serverId.empty() ? "01" : serverId;
      selection.Arrive(index, std::move(teams), groupLevel, std::move(temples));
    };
    // A lone partner is listed by its first arrival, as 1 + 3 > 1.
    selection.LoadTeams(isAlone ? std::vector{partner} : TakeCandidates(window, kListed),
                        [&](const std::string& playerId, int index, FailureCallback onLost) {
                          GetChampionArenaDefenceSlotCharacters(playerId, index, onTeams, onLost);
                        });
  };
  Client().GetLeaderboardAroundPlayer("arena_champion", kArenaWindow, Handle(onFailure, onBoard),
                                      Fail(selection.OnBoardFailure()));
}

void ServerNetworkManager::GetGuildArenaOpponentList(Callback<int> onSuccess, FailureCallback onFailure) {
  const Selection selection(Guild.ArenaOpponentList, BeginSelection("guild"), onSuccess, onFailure, Guild.GuildId);
  const auto onBoard = [=, this](const BackendClient::Board& window) {
    Log("ServerNetworkManager.GetGuildArenaOpponentList");
    if (!selection.IsCurrent()) return;
    const auto onTeam = [=, this](int index, std::string guildId, std::string guildName, int position, int score,
                                  int level, int groupLevel, Temples temples, HeroList team) {
      Opponent& candidate = selection.Candidate(index);
      // Recorded even though Arrive is about to reject the candidate, so the next search passes
      // over this mate without loading a team. Players without a guild have an empty id and do not
      // count as mates.
      if (!guildId.empty() && guildId == Guild.GuildId) GuildMatesMet(guildId).insert(candidate.PlayerId);
      // Arrive compares this id with the player's own guild, so it must be filled in before that
      // call.
      candidate.GuildId = std::move(guildId);
      candidate.GuildName = std::move(guildName);
      candidate.GuildPosition = position;
      candidate.GuildScore = score;
      candidate.GuildLevel = level;
      selection.Arrive(index, std::move(team), groupLevel, std::move(temples));
    };
    // The board ranks every guild's members, but a guild arena opponent comes from another guild. The guild-mates
    // known here are passed over at once; the team loads tell of the others.
    std::set<std::string> guildMates = GuildMatesMet(Guild.GuildId);
    for (const GuildMemberModel& member : Guild.GuildMemberData.GuildMemberList) guildMates.insert(member.Id);
    selection.LoadTeams(TakeCandidates(window, kListed, guildMates),
                        [&](const std::string& playerId, int index, FailureCallback onLost) {
                          GetGuildArenaDefenceSlotCharacters(index, playerId, onTeam, onLost);
                        });
  };
  Client().GetLeaderboardAroundPlayer(ServerStatistic("arena_guild_player"), kGuildWindow, Handle(onFailure, onBoard),
                                      Fail(selection.OnBoardFailure()));
}

// Works without Selection, since one candidate can bring several teams, which are all listed.
// onSuccess runs for each candidate whose teams arrive, with the number of candidates and not of
// teams.
void ServerNetworkManager::GetMineOpponentList(int teamNumber, Callback<int> onSuccess, FailureCallback onFailure) {
  if (teamNumber < 1 || teamNumber > std::ssize(MineList)) return onFailure();
  const Ticket ticket = BeginSelection(Format("mine_{0}", teamNumber));
  MineList[teamNumber - 1].MineBattleOpponentList.clear();
  // Remembers which mine list the search began with. RefreshMine raises the counter when it
  // replaces the list.
  const int refresh = mineRefreshes_;
  // Opponents come from the floor above: a team outside the mine, on floor 0, looks on floor 1,
  // and a team on the last floor has nowhere to go and fails.
  const int nextFloor = MineList[teamNumber - 1].Floor + 1;
  if (nextFloor < 1 || nextFloor > std::ssize(MineFloorList)) return onFailure();

  const FailureCallback fail = [=] {
    if (!ticket.expired()) onFailure();
  };
  const auto onBoard = [=, this](const BackendClient::Board& window) {
    Log("ServerNetworkManager.GetMineOpponentList");
    if (ticket.expired()) return;
    MineFloorModel& floor = MineFloorList.at(nextFloor - 1);
    // The board is here anyway, so the floor's team count is renewed from it, in the same way as
    // in RefreshMineFloors.
    floor.CurrentTeamNumber = 0;
    for (const LeaderboardEntry& entry : window) floor.CurrentTeamNumber += entry.StatValue;
    Log(Format("ServerNetworkManager.GetMineOpponentList: Current teams count is {0} / {1}", floor.CurrentTeamNumber,
               floor.MaxAllowedTeamNumber));

    const std::vector<Opponent> candidates = TakeCandidates(window, kListed);
    const int count = candidates.size();
    // An empty floor is a success with 0 opponents. Returning here also avoids waiting for answers
    // that would not come.
    if (count == 0) return onSuccess(0);

    const auto anyLost = std::make_shared<bool>(false);
    // Must be called once per candidate, for loaded and lost teams alike. One lost load is enough
    // for a failure, which is reported after the last answer, even when other teams were listed.
    const Callback<> answered = AfterAll(count, [=] {
      if (*anyLost) fail();
    });
    const auto onTeams = [=, this](int, const std::vector<MineBattleOpponentModel>& teams) {
      // Nothing is counted for an expired ticket, as `fail` would stay silent anyway.
      if (ticket.expired()) return;
      // Teams loaded for mines that a refresh has since replaced are not the new mines' opponents. They still count
      // as answered, so that the search ends.
      if (refresh == mineRefreshes_) {
        for (const auto& team : teams) MineList.at(teamNumber - 1).MineBattleOpponentList.push_back(team);
      }
      onSuccess(count);
      answered();
    };
    const auto onLost = [=] {
      *anyLost = true;
      answered();
    };
    for (int i = 0; i < count; ++i) {
      GetMineTeam(i, candidates[i].PlayerId, nextFloor, candidates[i].NickName, onTeams, onLost);
    }
  };
  Client().GetLeaderboard(ServerStatistic(Format("mine_floor_{0}", nextFloor)), 0, kMineWindow, Handle(fail, onBoard),
                          Fail(fail));
}

}  // namespace lk
