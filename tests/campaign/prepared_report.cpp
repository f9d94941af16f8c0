/*
 * Checks that the teams of the prepared accounts fit the progress those accounts show. For each
 * kind of floor the team plays on from the last cleared step to its first defeat, and has to win
 * that step again without getting much further. The same team is then measured against the
 * account's arena rivals and the usual raid damage of its level. Figures are printed, and misses
 * go to the verdict.
 */
#include <cstdio>

#include "base/format.h"
#include "reports.h"

namespace lk::campaign {
namespace {

// Plays on from the last step that the account has cleared, which it must win again, up to the first defeat.
int Reach(int done, int last, const std::function<bool(int)>& wins) {
  // Starting at done itself lets a team that loses its last cleared step come out at done - 1,
  // which fails the check in Report. With 20 done, wins up to 23 and a defeat at 24, the result is
  // 23.
  int step = done;
  while (step <= last && wins(step)) ++step;
  return step - 1;
}

void Report(Battlefield& battlefield, server::Stage stage, const char* name, Verdict& verdict) {
  Account account(1, stage);
  const server::Player& player = account.Player();
  const Team team = server::LoadTeam(player, "character_slot_dungeon");
  const UserModel clears = account.Clears();
  const std::vector<server::Player> rivals = account.World().Rivals("");
  const auto compare = [&](const char* what, int done, int last, int slack, const std::function<bool(int)>& wins) {
    const int reach = Reach(done, last, wins);
    std::printf("  %-14s has %3d, can win %3d\n", what, done, reach);
    verdict.Expect(reach >= done && reach <= done + slack, Format("the {0} account's {1} suit its team", name, what));
  };
  // The inner function outlives this call, so it takes its own copy of mode; the other captures
  // are locals of Report, which are still there when it runs.
  const auto wins_floor = [&](DungeonFloor mode) {
    return [&, mode](int step) {
      const int floors = mode.FloorCount();
      // Turns a running count into a dungeon and a floor that both start at 1: with 10 floors to a
      // dungeon, step 23 is dungeon 3, floor 3.
      const DungeonFloor floor{(step - 1) / floors + 1, (step - 1) % floors + 1, mode.IsHard, mode.IsSpecial};
      return battlefield.Dungeon(player, team, floor).didWin;
    };
  };

  std::printf("The %s account, level %d\n", name, player.Level());
  compare("normal floors", clears.DungeonNormalClearInfo.ClearInfoList.size(), kDungeonCount * kNormalFloorCount,
          kNormalFloorCount, wins_floor({}));
  compare("hard floors", clears.DungeonHardClearInfo.ClearInfoList.size(), kDungeonCount * kHardFloorCount,
          2 * kHardFloorCount, wins_floor({.IsHard = true}));
  // The list holds the clears of all special dungeons together, so the division gives the floors
  // done in each, taking them as evenly spread.
  compare("special floors", clears.DungeonSpecialClearInfo.ClearInfoList.size() / kSpecialDungeonCount,
          kSpecialFloorCount, 3, wins_floor({.IsSpecial = true}));
  compare("tower floors", account.TowerFloor(), account.Rules().Title<TowerInfoModel>("balance_tower_json").MaxFloor,
          25, [&](int floor) { return battlefield.Tower(player, team, floor).didWin; });

  const int beaten =
      std::ranges::count_if(rivals, [&](auto& rival) { return battlefield.Arena(player, team, rival).didWin; });
  const int below = std::ranges::count_if(rivals, [&](auto& rival) { return rival.Level() < player.Level(); });
  std::printf("  beats %d arena rivals; %d are of a lower level\n", beaten, below);
  verdict.Expect(std::abs(beaten - below) <= 15, Format("the {0} account beats about the rivals below it", name));

  const Json guilds = account.Rules().Server<Json>("guilds");
  const int damage = battlefield.Raid(player, team, "boss_001", INT_MAX, 0).propDamage;
  // The table starts with level 1 at index 0, and at() throws for a level beyond its end.
  const int typical = FromJsonValue<std::vector<int>>(guilds["RivalDamage"]).at(player.Level() - 1);
  std::printf("  deals %d to a raid boss, a guild mate of that level %d; the first boss has %d\n", damage, typical,
              guilds["BossHp"].AsInt());
  // Each figure has to be less than twice the other: with 1000 as the typical damage, 501 to 1999
  // passes.
  verdict.Expect(damage < 2 * typical && typical < 2 * damage, Format("the {0} account raids like its peers", name));
}

}  // namespace

void ReportPreparedAccounts(Battlefield& battlefield, Verdict& verdict) {
  Report(battlefield, server::Stage::Mid, "mid", verdict);
  Report(battlefield, server::Stage::Late, "late", verdict);
}

}  // namespace lk::campaign
