/*
 * Keeps the player's mines, the teams on each mine floor and the characters in use up to date, and
 * sends the mine commands. RefreshMine is the source of it all: it replaces the mine list from the
 * backend's columns, then derives the floor rows and the used characters from it. The commands for
 * setting, retreating and advancing a team leave that list alone, so their effect on the mines
 * shows after the next refresh. Team numbers and floors count from 1, and floor 0 means out of the
 * mine.
 */
#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/rounding.h"
#include "core/balance/mine_trade_rules.h"

namespace lk {
namespace {

// One value for each mine, in team order, read as `Value` and stored through `convert`. An empty text is no list.
template <class Value, class Field>
void ReadColumn(const Answer& answer, std::string_view key, std::vector<MineModel>& mines, Field MineModel::*field,
                Field (*convert)(Value)) {
  if (answer[key] == Json("")) return;
  const auto values = answer.Get<std::vector<Value>>(key);
  // Stops at the shorter of the two. A list of 2 values fills the first 2 mines and leaves the
  // others at their defaults, and surplus values are ignored.
  for (size_t i = 0; i < std::min(values.size(), mines.size()); ++i) mines[i].*field = convert(values[i]);
}

template <class Field>
void ReadColumn(const Answer& answer, std::string_view key, std::vector<MineModel>& mines, Field MineModel::*field) {
  // The unary plus turns the lambda into a plain function pointer, which the `convert` parameter
  // needs.
  ReadColumn<Field>(
      answer, key, mines, field, +[](Field value) { return value; });
}

// The rate is cut from the answer's own figure, before it is narrowed to the record's precision.
float RewardRateOf(double answered) { return static_cast<float>(CutToHundredths(answered)); }

// Turns the answer's parallel lists into one record per mine. It starts from fresh records, so
// nothing of the previous refresh shines through where a column is empty.
std::vector<MineModel> ReadMines(const Answer& answer, int summonLevel) {
  std::vector<MineModel> mines(kMineCount);
  ReadColumn(answer, "collectedGemsList", mines, &MineModel::CollectedGems);
  ReadColumn(answer, "currentFloorList", mines, &MineModel::Floor);
  ReadColumn(answer, "minutesLeftList", mines, &MineModel::MinutesLeft);
  ReadColumn<double>(answer, "rewardRateList", mines, &MineModel::RewardRate, RewardRateOf);
  ReadColumn(answer, "defenceRecordsList", mines, &MineModel::BattleLog);
  for (int i = 0; i < kMineCount; ++i) {
    MineModel& mine = mines[i];
    // A floor the mine does not have has no row to stand in, so such a team counts as out of the mine.
    if (mine.Floor < 0 || mine.Floor > kMineFloorCount) {
      LogWarning(Format("ServerNetworkManager.RefreshMine: Mine {0} is on floor {1}, which the mine does not have",
                        i + 1, mine.Floor));
      mine.Floor = 0;
    }
    mine.UnlockLevel = kMineUnlockLevels[i];
    // Reaching the level is enough: with an unlock level of 30, a summon level of 29 is locked and
    // 30 is not.
    mine.IsLocked = summonLevel < mine.UnlockLevel;
    // The rate decides whether a team is deployed, and it is already cut to hundredths here. An
    // answered 0.004 is stored as 0 and counts as not deployed.
    mine.IsDeployed = mine.RewardRate != 0;
    // An idle mine may have no minutes left as well, so the time alone does not make it completed.
    mine.IsCompleted = mine.IsDeployed && mine.MinutesLeft < 1;
  }
  return mines;
}

}  // namespace

void ServerNetworkManager::RefreshMine(bool isImportant, Callback<> onSuccess, FailureCallback onFailure) {
  // A skipped refresh still counts as a success, and the caller goes on with the cached mines.
  if (SkipRefresh(isImportant, lastMineRefreshedLocalTime, "RefreshMine")) return onSuccess();
  Request({"mineRefresh", "RefreshMine", "Refresh Mine Result"}, {}, onSuccess, onFailure,
          [this](const Answer& answer) {
            std::vector<MineModel> mines = ReadMines(answer, User.SummonLevel);
            answer.Read("cooldownLeft", MineCooldownLeft);
            MineList = std::move(mines);
            // Tells opponent searches that began before this refresh that their mine has been
            // replaced, so they drop the teams they load.
            ++mineRefreshes_;

            // What follows is rebuilt from the new mines. Without the clearing, each refresh would
            // add the same teams and characters again.
            MineUsedCharacterIdList.clear();
            for (MineFloorModel& floor : MineFloorList) {
              floor.CurrentMyTeamList.clear();
              floor.CompleteInfoList.clear();
            }
            for (int teamNumber = 1; teamNumber <= kMineCount; ++teamNumber) {
              const MineModel& mine = MineList[teamNumber - 1];
              if (mine.IsDeployed) {
                // Stands before the floor check, so a deployed team's characters count as used
                // even when its floor was reset to 0.
                for (const std::string& id : MineTeamOf(teamNumber).Ids()) MineUsedCharacterIdList.push_back(id);
              }
              if (mine.Floor == 0) continue;
              // A team on floor 3 belongs in row 2. The two lists of a row run in parallel: the
              // same index gives the team number and whether that team is done.
              MineFloorModel& floor = MineFloorList.at(mine.Floor - 1);
              floor.CurrentMyTeamList.push_back(teamNumber);
              floor.CompleteInfoList.push_back(mine.IsCompleted);
            }
          });
}

// Walks upwards from `floor`, asking for the next board when the previous one has arrived, and
// calls onSuccess after the last floor. To count the whole mine, start at 1.
void ServerNetworkManager::RefreshMineFloors(int floor, Callback<> onSuccess) {
  constexpr int kWindow = 100;
  const auto onBoard = [=, this](const BackendClient::Board& board) {
    int& teams = MineFloorList.at(floor - 1).CurrentTeamNumber;
    // Reset when the board is here, so the old count stays visible while loading. Entries with the
    // values 2, 1 and 3 make 6 teams.
    teams = 0;
    for (const LeaderboardEntry& entry : board) teams += entry.StatValue;
    floor == kMineFloorCount ? onSuccess() : RefreshMineFloors(floor + 1, onSuccess);
  };
  Client().GetLeaderboard(ServerStatistic(Format("mine_floor_{0}", floor)), 0, kWindow, Handle({}, onBoard), Fail({}));
}

// Gives a reference into User, so a change to the result changes the player's stored team. Numbers
// other than 2, 3 and 4 lead to the first team.
CharacterSlotModel& ServerNetworkManager::MineTeamOf(int teamNumber) {
  switch (teamNumber) {
    case 2: return User.MineSlot2Info;
    case 3: return User.MineSlot3Info;
    case 4: return User.MineSlot4Info;
    default: return User.MineSlot1Info;
  }
}

void ServerNetworkManager::SetMineTeam(int teamNumber, Callback<> onSuccess, FailureCallback onFailure) {
  // Sends the team as it stands in User, so the new characters must be in the slots before this
  // call.
  Request({"setMineTeam", "SetMineTeam", "Set Mine Team Result"},
          TeamArguments(MineTeamOf(teamNumber), {{"targetTeamNumber", teamNumber}}), onSuccess, onFailure);
}

void ServerNetworkManager::RetreatMineTeam(int teamNumber, Callback<> onSuccess, FailureCallback onFailure) {
  // The gems come from the answer, and an answer without a reward adds 0.
  Request({"mineRetreat", "RetreatMineTeam", "Retreat Mine Team Result"}, {{"targetTeamNumber", teamNumber}}, onSuccess,
          onFailure, [this](const Answer& answer) { Inventory.Gem += answer.Get("rewardGem", 0); });
}

void ServerNetworkManager::AdvanceMineWithNoBattle(int teamNumber, Callback<> onSuccess, FailureCallback onFailure) {
  Request({"mineAdvanceWithNoBattle", "AdvanceMineWithNoBattle", "Advance Mine With No Battle Result"},
          {{"targetTeamNumber", teamNumber}}, onSuccess, onFailure);
}

void ServerNetworkManager::ReportMineBattleStart(int teamNumber, const std::string& opponentId, int opponentTeamNumber,
                                                 Callback<> onSuccess, FailureCallback onFailure) {
  recentMatchList.clear();
  const Json arguments{
      {"myTeamNumber", teamNumber}, {"opponentId", opponentId}, {"opponentTeamNumber", opponentTeamNumber}};
  Request({"mineBattleStart", "ReportMineBattleStart", "Report Mine Battle Start Result"}, arguments, onSuccess,
          onFailure);
}

void ServerNetworkManager::ReportMineBattleEnd(bool isWin, bool isSuspiciousIfWin, Callback<> onSuccess,
                                               FailureCallback onFailure) {
  Request({"mineBattleEnd", "ReportMineBattleEnd", "Report Mine Battle End Result"},
          {{"isWin", isWin}, {"isSuspiciousIfWin", isSuspiciousIfWin}}, onSuccess, onFailure);
}

void ServerNetworkManager::ResetMineBattleCooldown(Callback<> onSuccess, FailureCallback onFailure) {
  Request({"mineBattleResetCooldown", "ResetMineBattleCooldown", "Reset mine battle Cooldown Result"}, {}, onSuccess,
          onFailure, [this](const Answer& answer) {
            // The arena's price is only what the lobby quotes; the backend says what it took, where it does.
            Inventory.Gem -= answer.Get("usedGem", Arena.ResetPriceCooldown);
            MineCooldownLeft = 0;  // What was reset, so that the detail screen does not count down a cooldown now gone.
          });
}

}  // namespace lk
