/*
 * Takes a dungeon play from its start to its reported end, either as one fought battle or as a
 * sweep of several plays without a fight. The start checks level, unlocking and cost, then stores
 * a Run with the floor, the number of plays and the team; the end must match that Run and is paid
 * from it. A battle is charged at its start and has to pass a check of whether the team could have
 * won, while a sweep is charged at its end. Both ends share the same payment, which rolls each
 * play by itself and adds it to one Loot. Normal, hard and special floors go through the same code
 * and differ in their keys, limits and answers.
 */
#include "core/balance/dungeon_enemies.h"
#include "core/balance/dungeon_floor.h"
#include "core/balance/hero_growth.h"
#include "core/balance/mode_levels.h"
#include "core/records/rewards.h"
#include "server/battle_bounds.h"
#include "server/daily_rules.h"
#include "server/teams.h"

namespace lk::server {
namespace {

constexpr std::string_view kTeamKey = "character_slot_dungeon", kBoosterPlaysKey = "booster_used_count";

struct Drop {
  int Min = 0, Max = 0;
  RECORD(Drop, Min, Max);

  int Roll(Random& random) const { return random.Range(Min, Max + 1); }
};

// HardTries and SpecialTries are the plays allowed each day for one tries counter. With the
// default BoosterWeight of 1 a booster changes no reward.
struct DungeonRules {
  int HardTries = 0, SpecialTries = 0;
  Drop Ingredients, MemoryPieces;
  int BoosterWeight = 1;
  RECORD(DungeonRules, HardTries, SpecialTries, Ingredients, MemoryPieces, BoosterWeight);
};

// A battle, or a sweep of several plays, between its start and its end.
struct Run {
  // The end pays for the floor and heroes kept here, so what the game reports later can only
  // confirm the floor, not change it.
  DungeonFloor Floor;
  bool IsSweep = false;
  int Plays = 1;
  Team Heroes;
  RECORD(Run, Floor, IsSweep, Plays, Heroes);
};

// Factors on a play's rewards; the defaults of 1 leave them as they are. `exp` scales the potions
// too.
struct Weights {
  int exp = 1, gold = 1, items = 1;
};

// What a run paid in all, and play by play.
struct Loot {
  // Potions exist only as totals here, because a play's own record cannot hold them.
  int exp = 0, gold = 0, big_potions = 0, normal_potions = 0, small_potions = 0;
  DungeonSkipRewardListModel plays;
};

const DungeonRules& RulesOf(const Call& call) { return call.rules.Server<DungeonRules>("dungeons"); }
// Normal and hard floors share one mode, and battles and sweeps do too, so the mode alone does not
// tell what was started; CloseRun compares the rest.
std::string ModeOf(const DungeonFloor& floor) { return floor.IsSpecial ? "dungeon_special" : "dungeon"; }
std::string TriesCounter(const DungeonFloor& floor) { return "dungeon_tries/" + floor.ProgressId(); }

// The daily quest that a play of the floor counts for, if any.
const char* QuestOf(const DungeonFloor& floor) {
  // Special dungeons other than 1 and 2 give null, so callers test the result before they use it.
  if (!floor.IsSpecial) return floor.IsHard ? "quest_002" : "quest_001";
  return floor.Dungeon == 1 ? "quest_003" : floor.Dungeon == 2 ? "quest_004" : nullptr;
}

// A normal floor would get the hard limit here, so callers that may hold one ask IsNormal first.
int TriesPerDay(const Call& call, const DungeonFloor& floor) {
  return floor.IsSpecial ? RulesOf(call).SpecialTries : RulesOf(call).HardTries;
}

std::string_view ClearsKey(const DungeonFloor& floor) {
  return floor.IsSpecial ? "dungeon_clear_special" : floor.IsHard ? "dungeon_clear_hard" : "dungeon_clear_normal";
}

UserModel LoadClears(const Player& player) {
  // The floors passed in carry only their mode flags, which is all that ClearsKey looks at.
  const auto load = [&](const DungeonFloor& mode) {
    return player.data.Get<DungeonClearInfoListModel>(ClearsKey(mode));
  };
  UserModel user;
  user.DungeonNormalClearInfo = load({});
  user.DungeonHardClearInfo = load({.IsHard = true});
  user.DungeonSpecialClearInfo = load({.IsSpecial = true});
  return user;
}

// `prefix` is "selected" or "cleared".
DungeonFloor ReadFloor(const Call& call, const std::string& prefix, bool is_special) {
  // For a special dungeon `isHard` is not even read. The flags are set before the indices because
  // the floor itself supplies the upper bounds for them.
  DungeonFloor floor{.IsHard = !is_special && call.Bool("isHard"), .IsSpecial = is_special};
  floor.Dungeon = call.Int(prefix + "DungeonIndex", 1, floor.DungeonCount());
  floor.Floor = call.Int(prefix + "FloorIndex", 1, floor.FloorCount());
  return floor;
}

// Checks the cost of all plays together and takes nothing: a sweep of 5 needs 5 tries, unless the
// floor is normal, the feathers for 5 plays and 5 skip tickets. Charge takes the same goods under
// the same conditions, so the two must change together.
void RequireAffordable(const Call& call, const Run& run) {
  const Player& player = call.player;
  const DungeonFloor& floor = run.Floor;
  RequireOrTell(floor.IsNormal() || player.LeftToday(TriesCounter(floor), TriesPerDay(call, floor)) >= run.Plays,
                "exceeded_daily_limit");
  RequireOrTell(player.Amount(kFeather) >= floor.FeatherCost(run.Plays), "not_enough_feather");
  RequireOrTell(!run.IsSweep || player.Amount(kSkipTicket) >= run.Plays, "not_enough_skip_ticket");
}

void Charge(Call& call, const Run& run) {
  const DungeonFloor& floor = run.Floor;
  if (!floor.IsNormal()) call.player.UseToday(TriesCounter(floor), TriesPerDay(call, floor), run.Plays);
  call.player.Spend(kFeather, floor.FeatherCost(run.Plays));
  if (run.IsSweep) call.player.Spend(kSkipTicket, run.Plays);
}

Json Start(Call& call, bool is_special) {
  Run run{ReadFloor(call, "selected", is_special), call.Bool("isSkip")};
  // A fought battle is limited to one play, which End relies on when it answers with the first
  // play's items.
  run.Plays = call.Int("playCount", 1, run.IsSweep ? kMaxSweeps : 1);
  // A sweep does not pass through the deployment, so the team may be half edited; then the stored one earns the
  // experience.
  const auto sent = call.Record<CharacterSlotModel>("currentCharacterSlotInfo").Ids();
  run.Heroes = run.IsSweep && !IsFull({sent.begin(), sent.end()}) ? LoadTeam(call.player, kTeamKey) : ReadTeam(call);

  const UserModel clears = LoadClears(call.player);
  const int unlock_level = is_special ? ModeLevel::kSpecialDungeon : run.Floor.IsHard ? ModeLevel::kHardDungeon : 1;
  RequireOrTell(call.player.Level() >= unlock_level && run.Floor.IsUnlocked(clears), "locked");
  // Only a floor whose stored result already has the most stars can be swept.
  RequireOrTell(!run.IsSweep || run.Floor.Stars(clears) == kMaxFloorStars, "not_enough_star");
  RequireAffordable(call, run);
  // A sweep is charged together with its pay, so that a lost end report costs nothing.
  if (!run.IsSweep) Charge(call, run);

  StoreTeam(call.player, kTeamKey, run.Heroes);
  call.player.OpenBattle(ModeOf(run.Floor), run);
  if (const char* quest = QuestOf(run.Floor)) {
    // A battle counts for the quest as soon as it starts. A sweep is noted as unpaid here and as
    // paid in EndSweep, and until then the quest's reward does not count it.
    run.IsSweep ? SeeSweep(call.player, quest, run.Plays, false) : SeeQuestProgress(call.player, quest, run.Plays);
  }
  return {};
}

Run CloseRun(Call& call, const DungeonFloor& floor, bool is_sweep) {
  Run run = call.player.CloseBattle<Run>(ModeOf(floor));
  // Guards against ending a cheap run as a better one, such as a normal floor reported as hard or
  // a battle reported as a sweep.
  Require(run.Floor == floor && run.IsSweep == is_sweep, "something else was started");
  return run;
}

// An empty result means that no event is running, which Pay must tell apart from weights of 1,
// because any running event keeps boosters from being used. Events with different ids combine; of
// two with the same id, the later in the list wins.
std::optional<Weights> HotTimeWeights(const Call& call) {
  std::optional<Weights> weights;
  for (const auto& event : call.rules.Title<std::vector<HotTimeEventInfoModel>>("hot_time_event_info")) {
    if (!event.IsRunning(call.Now())) continue;
    if (!weights) weights.emplace();
    if (event.EventId == "Exp") weights->exp = event.Weight;
    if (event.EventId == "Gold") weights->gold = event.Weight;
    if (event.EventId == "Item") weights->items = event.Weight;
  }
  return weights;
}

// Uses one play of a booster ticket, if there is one.
Weights UseBooster(Call& call) {
  Player& player = call.player;
  if (player.Amount(kBoosterTicket) == 0) return {};
  // Counts the plays already taken from the current ticket, and the ticket is spent only when the
  // count returns to 0. If a ticket held 3 plays, the count would go 1, 2, 0 and the third play
  // would spend it.
  const int used = (player.data.Get(kBoosterPlaysKey, 0) + 1) % kPlaysPerBoosterTicket;
  player.data.Set(kBoosterPlaysKey, used);
  if (used == 0) player.Spend(kBoosterTicket, 1);
  const int weight = RulesOf(call).BoosterWeight;
  return {weight, weight, weight};
}

void RollPlay(Call& call, const DungeonFloor& floor, Weights weights, Loot& loot) {
  const DungeonRewardCacheModel reward = floor.Reward();
  DungeonSkipRewardModel play{.ExpReward = floor.Exp() * weights.exp, .GoldReward = reward.Gold * weights.gold};
  for (const std::string& id : {reward.rewardIngredient1, reward.rewardIngredient2, reward.rewardIngredient3}) {
    // Each ingredient is rolled on its own and multiplied afterwards: a roll of 2 with a weight of
    // 3 adds 6. Empty ids mark unused places and are skipped.
    if (!id.empty()) play.IngredientReward.Add(id, RulesOf(call).Ingredients.Roll(call.random) * weights.items);
  }
  if (!reward.rewardMemoryPiece.empty()) {
    play.MemoryPieceReward.Add(reward.rewardMemoryPiece, RulesOf(call).MemoryPieces.Roll(call.random) * weights.items);
  }
  loot.exp += play.ExpReward;
  loot.gold += play.GoldReward;
  loot.big_potions += reward.rewardBigPotion * weights.exp;
  loot.normal_potions += reward.rewardNormalPotion * weights.exp;
  loot.small_potions += reward.rewardSmallPotion * weights.exp;
  loot.plays.DungeonClearRewardList.push_back(std::move(play));
}

Loot Pay(Call& call, const Run& run, bool wants_booster) {
  // The booster's switch is hidden during a hot time, so its tickets are spared then.
  const std::optional<Weights> hot_time = HotTimeWeights(call);
  Loot loot;
  for (int play = 0; play < run.Plays; ++play) {
    // A hot time goes before a booster, and a booster before plain weights. The choice is made
    // anew for each play, so when the tickets run out in the middle of a sweep the remaining plays
    // pay at weight 1.
    RollPlay(call, run.Floor, hot_time ? *hot_time : wants_booster ? UseBooster(call) : Weights{}, loot);
  }

  Player& player = call.player;
  player.Grant(kGold, loot.gold);
  player.Grant(ExpPotionItemId(ExpPotionType::BIG), loot.big_potions);
  player.Grant(ExpPotionItemId(ExpPotionType::NORMAL), loot.normal_potions);
  player.Grant(ExpPotionItemId(ExpPotionType::SMALL), loot.small_potions);
  for (const DungeonSkipRewardModel& play : loot.plays.DungeonClearRewardList) {
    for (const auto& [id, count] : play.IngredientReward.IngredientList) player.Grant(id, count);
    for (const auto& [id, count] : play.MemoryPieceReward.MemoryPieceList) player.Grant(Pieces(id), count);
  }
  // The account first: its level is the heroes' ceiling.
  player.AddExp(loot.exp);
  // Every hero gets the full experience of the run, not a share of it. `hero` is a copy, so the
  // growth is lost unless it is saved back.
  for (const std::string& hero_id : run.Heroes) {
    CharacterInstanceModel hero = player.Hero(hero_id);
    AddHeroExp(hero.GrowthInfo, loot.exp, player.Level());
    player.SaveHero(std::move(hero));
  }
  return loot;
}

// Keeps the best result, and returns the gems that the first three stars pay.
int RecordClear(Player& player, const DungeonFloor& floor, int stars) {
  int before = 0;
  player.data.Edit<DungeonClearInfoListModel>(ClearsKey(floor), [&](DungeonClearInfoListModel& clears) {
    const std::string id = DungeonClearId(floor.Dungeon, floor.Floor);
    DungeonClearInfoModel* clear = FindById(clears.ClearInfoList, id);
    // A first clear enters with 0 stars, so that the next line treats it like any other
    // improvement.
    if (!clear) clear = &clears.ClearInfoList.emplace_back(DungeonClearInfoModel{id, 0});
    // Hands out the old stars while storing the better of the two. With 2 stored and 3 reached,
    // `before` is 2 and the gems are paid; a repeat finds 3 and pays none, and a later 1 leaves
    // the 3 in place.
    before = std::exchange(clear->Star, std::max(clear->Star, stars));
  });
  return !floor.IsSpecial && before < kMaxFloorStars && stars == kMaxFloorStars ? kThreeStarGems : 0;
}

// A floor's monsters fight with no buffs of their own.
int64_t HealthOfWaves(const DungeonFloor& floor) {
  // Sums the waves, since a winning team has to get through all of them; the total is what End
  // holds against the team's bounds.
  int64_t health = 0;
  for (const HeroList& wave : DungeonWaves(floor)) {
    std::vector<CharacterInstanceModel> monsters;
    for (const HeroPtr& monster : wave) monsters.push_back(*monster);
    health += BattleCeiling::Health(monsters, 0, 0, {});
  }
  return health;
}

Json PotionKeys(const Loot& loot) {
  return {{"rewardBigPotion", loot.big_potions},
          {"rewardNormalPotion", loot.normal_potions},
          {"rewardSmallPotion", loot.small_potions}};
}

Json End(Call& call, bool is_special) {
  const DungeonFloor floor = ReadFloor(call, "cleared", is_special);
  const int stars = call.Int("star", 1, kMaxFloorStars);
  // The run is closed before the result is looked at, so a lost battle is over too. It pays
  // nothing and gives back nothing of what the start charged.
  const Run run = CloseRun(call, floor, false);
  if (!call.Bool("isClear")) return {};
  // Must come before Pay and RecordClear, so that a win beyond the team's bounds earns neither
  // loot nor stars.
  BattleBounds::OfDungeon(call.player, run.Heroes, ModeOf(floor), kDungeonWaveCount)
      .RequireWinOver(HealthOfWaves(floor));

  const Loot loot = Pay(call, run, !is_special && call.Bool("isUseBooster"));
  const int gems = RecordClear(call.player, floor, stars);
  call.player.Grant(kGem, gems);

  // Loaded after RecordClear, so that the answer already shows the new stars.
  const UserModel clears = LoadClears(call.player);
  Json answer = PotionKeys(loot);
  answer["rewardGold"] = loot.gold;
  answer["rewardGem"] = gems;
  if (is_special) {
    answer["dungeonClearSpecial"] = clears.DungeonSpecialClearInfo.ToJson();
    return answer;
  }
  const DungeonSkipRewardModel& play = loot.plays.DungeonClearRewardList.front();
  answer["rewardExp"] = loot.exp;
  // The items travel as JSON text inside the answer, not as a nested object, hence the Dump.
  answer["rewardItems"] = Json{{"IngredientList", ToJsonValue(play.IngredientReward.IngredientList)},
                               {"MemoryPieceList", ToJsonValue(play.MemoryPieceReward.MemoryPieceList)}}
                              .Dump();
  answer["dungeonClearNormal"] = clears.DungeonNormalClearInfo.ToJson();
  answer["dungeonClearHard"] = clears.DungeonHardClearInfo.ToJson();
  return answer;
}

Json EndSweep(Call& call, bool is_special) {
  const Run run = CloseRun(call, ReadFloor(call, "selected", is_special), true);
  // The cost and the pay both follow the stored number; the reported one only has to agree with
  // it.
  Require(call.Int("playCount") == run.Plays, "another number of plays was started");
  Charge(call, run);
  const Loot loot = Pay(call, run, !is_special && call.Bool("isUseBooster"));
  if (const char* quest = QuestOf(run.Floor)) SeeSweep(call.player, quest, run.Plays, true);

  Json answer = PotionKeys(loot);
  answer["rewardTotalExp"] = loot.exp;
  answer["rewardTotalGold"] = loot.gold;
  // A sweep needs a floor that already has its full stars, so no gems for reaching them are left
  // to pay.
  answer["rewardTotalGem"] = 0;
  // A play's record has no room for potions. Without the list, the game shares the totals out among the plays.
  if (!is_special) answer["rewardItemsList"] = loot.plays.ToJson();
  return answer;
}

}  // namespace

SERVER_FUNCTION(dailyAllowedCountAndUsedCounts) {
  const bool is_special = call.OneOf("name", {"dungeon_hard", "dungeon_special"}) == "dungeon_special";
  DailyLimitAndUseCountListModel limits;
  DungeonFloor floor{.IsHard = !is_special, .IsSpecial = is_special};
  // The limit depends only on the mode, so it can be read before the floor has any indices.
  const int allowed = TriesPerDay(call, floor);
  // The loops count in the floor's own fields, so that its counter and ProgressId follow each
  // step. A special dungeon gets a single entry, made with floor 1.
  for (floor.Dungeon = 1; floor.Dungeon <= floor.DungeonCount(); ++floor.Dungeon) {
    for (floor.Floor = 1; floor.Floor <= (is_special ? 1 : floor.FloorCount()); ++floor.Floor) {
      // Worked out from what is left: 3 allowed with 1 left means 2 used.
      const int used = allowed - call.player.LeftToday(TriesCounter(floor), allowed);
      limits.DailyLimitAndUseCountList.push_back({floor.ProgressId(), allowed, used});
    }
  }
  return {{"result", limits.ToJson()}};
}

// The flag picks the special dungeons. It comes from the function that was called and not from the
// request, so each mode has to be started and ended through its own functions.
SERVER_FUNCTION(dungeonStart) { return Start(call, false); }
SERVER_FUNCTION(dungeonEnd) { return End(call, false); }
SERVER_FUNCTION(dungeonEndSkipped) { return EndSweep(call, false); }
SERVER_FUNCTION(dungeonSpecialStart) { return Start(call, true); }
SERVER_FUNCTION(dungeonSpecialEnd) { return End(call, true); }
SERVER_FUNCTION(dungeonSpecialEndSkipped) { return EndSweep(call, true); }

}  // namespace lk::server
