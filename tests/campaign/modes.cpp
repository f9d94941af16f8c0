// What the free player does that costs no feathers.

#include "core/balance/mode_levels.h"
#include "core/records/adventure_group.h"
#include "core/records/guild.h"
#include "free_player.h"

namespace lk::campaign {
namespace {

constexpr double kMenuSeconds = 10;
constexpr int kOpponentsInSight = 11;

}  // namespace

// Starts at the floor after the last cleared one and goes on until a battle is lost, a floor is
// not worth trying or is refused, or the floors or the time run out. The floor is counted here,
// not read again from the account, which holds because the loop goes on only after a win.
void FreePlayer::ClimbTower() {
  const int top = account_.Rules().Title<TowerInfoModel>("balance_tower_json").MaxFloor;
  for (int floor = account_.TowerFloor() + 1; account_.Level() >= ModeLevel::kTower && floor <= top && HasTime();
       ++floor) {
    // The order matters: a floor that is not worth trying is never started on the server.
    if (!WorthTrying("tower " + std::to_string(floor)) ||
        !account_.Try("towerStart", {{"floor", floor}, {"currentCharacterSlotInfo", Slots()}})) {
      return;
    }
    const Outcome outcome = battlefield_.Tower(account_.Player(), team_, floor);
    Spend(outcome.seconds);
    account_.Do("towerEnd", {{"isWin", outcome.didWin}});
    Spend(kMenuSeconds);
    if (!outcome.didWin) return;
  }
}

// Challenges the best placed neighbour whose team looks weaker, or else the lowest.
void FreePlayer::FightInArena() {
  if (account_.Level() < ModeLevel::kArena) return;
  const Json state = account_.Do("arenaRefresh");
  if (state["dailyLimitLeft"].AsInt() == 0 || state["cooldownLeft"].AsInt() > 0) return;

  const server::Player& me = account_.Player();
  std::optional<server::Player> rival;
  // The rival is overwritten at each step and the break keeps the first weaker one, so a loop that
  // runs out of entries leaves the last one it looked at. The player's own entry is skipped before
  // the assignment, so that it can't become that fallback.
  for (const server::BoardEntry& entry : me.ServerBoard("arena_default").Around(me.Id(), kOpponentsInSight)) {
    if (entry.PlayerId == me.Id()) continue;
    rival = account_.World().GetPlayer(entry.PlayerId);
    const HeroList defenders = HeroesOf(*rival, server::LoadTeam(*rival, "character_slot_arena_defence"));
    const int buff = AdventureGroupModel::BuffOfLevel(rival->AdventureGroupLevel());
    if (TotalPowerWithBuffs(defenders, buff, 0, rival->Temples()) < Power(team_)) break;
  }
  // value() throws if the board showed nobody but the player.
  account_.Do("arenaStart", {{"opponentId", rival.value().Id()}, {"currentCharacterSlotInfo", Slots()}});
  const Outcome outcome = battlefield_.Arena(me, team_, *rival);
  Spend(outcome.seconds + kMenuSeconds);
  account_.Do("arenaEnd", {{"isWin", outcome.didWin}, {"isSuspiciousIfWin", false}});
  // Counts after a defeat as well as after a win.
  CountQuest("quest_005");
}

// Joins the first open guild and strikes its boss once a day.
void FreePlayer::ServeGuild() {
  if (account_.Level() < ModeLevel::kGuild) return;
  // Once joined, the guild is remembered and no offer is asked for again. Each return before that
  // also skips the raid, and the next call tries anew.
  if (!is_in_guild_) {
    const auto offer = account_.Try("getGuildRecommendation");
    if (!offer) return;
    const auto guilds = FromJsonValue<RecommendationGuildListModel>((*offer)["guildList"]).GuildList;
    const auto open = std::ranges::find(guilds, false, &RecommendationGuildModel::IsPrivate);
    if (open == guilds.end()) return;
    account_.Do("guildJoin", {{"guildId", open->GuildId}});
    is_in_guild_ = true;
  }
  account_.Do("guildRaidReceiveRewards");
  const Json raid = account_.Do("guildRaidRefresh");
  // One hero on the used list is enough to count as today's strike, even if the others are still
  // free.
  const bool is_rested = FromJsonValue<Team>(raid["usedCharacterIdList"]).empty();
  if (!is_rested || !account_.Try("guildRaidStart")) return;

  const Outcome outcome = battlefield_.Raid(account_.Player(), team_, raid["bossId"].AsString(),
                                            raid["bossMaxHP"].AsInt(), raid["bossTraitIndex"].AsInt());
  // The damage is cut to a whole number once, so the server is sent the same figure that is kept
  // here.
  raid_damage_ = static_cast<int>(outcome.propDamage);
  Spend(outcome.seconds);
  account_.Do("guildRaidEnd",
              {{"season", raid["currentSeason"]}, {"damage", raid_damage_}, {"currentCharacterSlotInfo", Slots()}});
  Spend(kMenuSeconds);
  CountQuest("quest_007");
}

}  // namespace lk::campaign
