#include <cstdio>

#include "base/format.h"
#include "reports.h"

namespace lk::campaign {
namespace {

// The first of the steps from 1 to `last` that is lost, less one, taking it that they only get harder.
int Reach(int last, const std::function<bool(int)>& wins) {
  int won = 0;
  for (int lost = last + 1; lost - won > 1;) {
    const int middle = (won + lost) / 2;
    (wins(middle) ? won : lost) = middle;
  }
  return won;
}

void Report(Battlefield& battlefield, server::Stage stage, const char* name, Verdict& verdict) {
  Account account(1, stage);
  const server::Player& player = account.Player();
  const Team team = server::LoadTeam(player, "character_slot_dungeon");
  const UserModel clears = account.Clears();
  const std::vector<server::Player> rivals = account.World().Rivals("");
  const auto dungeon_reach = [&](int dungeons, int floors, bool is_hard, bool is_special) {
    return Reach(dungeons * floors, [&](int step) {
      const DungeonFloor floor{(step - 1) / floors + 1, (step - 1) % floors + 1, is_hard, is_special};
      return battlefield.Dungeon(player, team, floor).didWin;
    });
  };
  const auto compare = [&](const char* what, int reach, int done, int slack) {
    std::printf("  %-14s has %3d, can win %3d\n", what, done, reach);
    verdict.Expect(reach >= done && reach <= done + slack, Format("the {0} account's {1} suit its team", name, what));
  };

  std::printf("The %s account, level %d\n", name, player.Level());
  compare("normal floors", dungeon_reach(kDungeonCount, kNormalFloorCount, false, false),
          clears.DungeonNormalClearInfo.ClearInfoList.size(), kNormalFloorCount);
  compare("hard floors", dungeon_reach(kDungeonCount, kHardFloorCount, true, false),
          clears.DungeonHardClearInfo.ClearInfoList.size(), 2 * kHardFloorCount);
  compare("special floors", dungeon_reach(1, kSpecialFloorCount, false, true),
          clears.DungeonSpecialClearInfo.ClearInfoList.size() / kSpecialDungeonCount, 3);
  const int top = account.Rules().Title<TowerInfoModel>("balance_tower_json").MaxFloor;
  compare("tower floors", Reach(top, [&](int floor) { return battlefield.Tower(player, team, floor).didWin; }),
          account.TowerFloor(), 25);

  const int beaten =
      std::ranges::count_if(rivals, [&](auto& rival) { return battlefield.Arena(player, team, rival).didWin; });
  const int below = std::ranges::count_if(rivals, [&](auto& rival) { return rival.Level() < player.Level(); });
  std::printf("  beats %d arena rivals; %d are of a lower level\n", beaten, below);
  verdict.Expect(std::abs(beaten - below) <= 15, Format("the {0} account beats about the rivals below it", name));

  const Json guilds = account.Rules().Server<Json>("guilds");
  const int damage = battlefield.Raid(player, team, "boss_001", INT_MAX, 0).propDamage;
  const int typical = FromJsonValue<std::vector<int>>(guilds["RivalDamage"]).at(player.Level() - 1);
  std::printf("  deals %d to a raid boss, a guild mate of that level %d; the first boss has %d\n", damage, typical,
              guilds["BossHp"].AsInt());
  verdict.Expect(damage < 2 * typical && typical < 2 * damage, Format("the {0} account raids like its peers", name));
}

}  // namespace

void ReportPreparedAccounts(Battlefield& battlefield, Verdict& verdict) {
  Report(battlefield, server::Stage::Mid, "mid", verdict);
  Report(battlefield, server::Stage::Late, "late", verdict);
}

}  // namespace lk::campaign
