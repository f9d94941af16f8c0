/*
 * Raises the levels of the adventure group and the temples, and pays gems for mastered heroes. The
 * group's experience is not added up as it is earned: UpdateGroup works it out from the heroes on
 * each call and stores it, and the handlers call it to refresh the group before they test or raise
 * its level. A temple's level instead hangs on a paid random draw, whose chance depends on its
 * level and its failed tries.
 */
#include "core/balance/hero_growth.h"
#include "core/balance/mode_levels.h"
#include "core/records/adventure_group.h"
#include "server/call.h"

namespace lk::server {
namespace {

// Two writers share this record: UpdateGroup leaves the list of mastered heroes alone, and the
// mastery reward changes nothing else.
constexpr std::string_view kGroupKey = "adventure_group_data";

struct GroupRules {
  std::vector<int> NextExp;  // by the level that it is earned at
  RECORD(GroupRules, NextExp);
};

const AdventureGroupBalanceModel& GroupBalance(const Rules& rules) {
  return rules.Title<AdventureGroupBalanceModel>("balance_adventure_group_json");
}

int PointsOf(const Rules& rules, const CharacterInstanceModel& hero) {
  return MasteryPoints(GroupBalance(rules), hero.CharacterLevel(), hero.CharacterRank(), true);
}

// The group's experience is its heroes' mastery points, less what its levels have taken.
AdventureGroupModel UpdateGroup(Player& player, int levels_gained = 0) {
  const Rules& rules = player.GetWorld().rules;
  const std::vector<int>& steps = rules.Server<GroupRules>("adventure_group").NextExp;
  return player.data.Edit<AdventureGroupModel>(kGroupKey, [&](AdventureGroupModel& group) {
    // The number of steps is the top level: three steps allow the levels 0 to 3. Only the upper
    // end is capped, so a caller that takes levels away must know that the group has them.
    group.Level = std::min(group.Level + levels_gained, static_cast<int>(steps.size()));
    group.IsMaxLevel = group.Level == std::ssize(steps);
    // The top level has no step of its own; reading one would run past the end of the list.
    group.NextExp = group.IsMaxLevel ? 0 : steps[group.Level];
    group.Exp = 0;
    for (const CharacterInstanceModel& hero : player.Heroes()) group.Exp += PointsOf(rules, hero);
    // With the steps 100, 250 and 300 and heroes worth 400 points, level 1 shows 300 experience
    // and level 2 shows 50.
    for (int level = 0; level < group.Level; ++level) group.Exp -= steps[level];
  });
}

// The test for the top level is needed because NextExp is 0 there, which any experience of 0 or
// more would meet.
bool CanLevelUp(const AdventureGroupModel& group) { return !group.IsMaxLevel && group.Exp >= group.NextExp; }

Json Describe(const AdventureGroupModel& group) {
  return {{"level", group.Level},
          {"exp", group.Exp},
          {"nextExp", group.NextExp},
          {"isMaxLevel", group.IsMaxLevel},
          {"masterCharacterIdList", ToJsonText(group.MasterCharacterIdList)}};
}

}  // namespace

ON_NEW_PLAYER(adventure_group) { UpdateGroup(player); }
ON_LOGIN(adventure_group) { UpdateGroup(player); }

// One level is left for the playtest to take.
ON_PREPARE_ACCOUNT(adventure_group) {
  // Without this test the loop below would raise a level that has not been earned, as it raises
  // first and tests afterwards.
  if (!CanLevelUp(UpdateGroup(player))) return;
  // Steps of 100, 250 and 300 with 400 points: level 1 has 300 left, enough for another; level 2
  // has 50, and the loop ends. Taking one level back leaves level 1, ready to be raised.
  while (CanLevelUp(UpdateGroup(player, 1))) {
  }
  UpdateGroup(player, -1);
}

SERVER_FUNCTION(refreshAdventureGroupData) { return Describe(UpdateGroup(call.player)); }

SERVER_FUNCTION(adventureGroupLevelUp) {
  Require(call.player.Level() >= ModeLevel::kAdventureGroup, "the adventure group is not open yet");
  // Refreshes the experience first, so the test sees the heroes as they are now and not as last
  // stored.
  Require(CanLevelUp(UpdateGroup(call.player)), "the group lacks the experience");
  return Describe(UpdateGroup(call.player, 1));
}

SERVER_FUNCTION(requestMasterCharacterReward) {
  const CharacterInstanceModel hero = call.player.Hero(call.Text("characterId"));
  const AdventureGroupBalanceModel& balance = GroupBalance(call.rules);
  Require(PointsOf(call.rules, hero) >= FullMasteryPoints(balance, call.rules.Setting().MaxLevel),
          "the hero is not mastered");
  // The key holds the hero's id, so each hero has a reward of its own.
  Require(call.player.FirstTime("mastery/" + hero.CharacterId), "the reward has been taken");
  call.player.Grant(kGem, balance.MasterCharacterGemReward);
  const auto group = call.player.data.Edit<AdventureGroupModel>(
      kGroupKey, [&](AdventureGroupModel& stored) { stored.MasterCharacterIdList.push_back(hero.CharacterId); });
  return {{"rewardGem", balance.MasterCharacterGemReward},
          {"masterCharacterIdList", ToJsonText(group.MasterCharacterIdList)}};
}

SERVER_FUNCTION(templeLevelUp) {
  Require(call.player.Level() >= ModeLevel::kTemple, "the temples are not open yet");
  const std::string id = call.Text("templeId");
  TempleListModel temples = call.player.Temples();
  // Points into the local copy of the temples, so changes made through it last only once the whole
  // list is stored below.
  TempleModel* temple = temples.Find(id);
  Require(temple, "no such temple");
  Require(!temple->IsMaxLevel(), "the temple is at its top level");

  const auto& balance = call.rules.Title<TempleBalanceModel>("balance_temple_json");
  const std::optional<PrayerChance> chance = ChanceOfPrayer(balance, temple->Level, temple->TryCount);
  // Comes before the gems are spent, so a gap in the tables costs the player nothing.
  Require(chance.has_value(), "the temple tables have no chance for the next level");
  // The price is due whether or not the draw succeeds.
  call.player.Spend(kGem, balance.RequireGem);
  const bool is_level_up = call.random.Range(0, kCertainChance) < chance->Total;
  if (is_level_up) ++temple->Level;
  // A failure after 3 failed tries stores 4, which the next call passes to ChanceOfPrayer; a
  // success starts again from 0.
  temple->TryCount = is_level_up ? 0 : temple->TryCount + 1;
  call.player.data.Set("temple_data", temples);
  return {{"level", temple->Level}, {"isLevelUp", is_level_up}};
}

}  // namespace lk::server
