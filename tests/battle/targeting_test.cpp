/*
 * Pins down whom a skill is aimed at, when auto play and enemies pick a skill, and how skill
 * points are paid and given back. The fixture teaches the first ally a skill, clears its earlier
 * choice, asks the battle to choose and reads the outcome from the CharacterAction. Random choices
 * are checked against generators with the same seed, so the number and order of draws matter as
 * much as the result.
 */
#include "battle/battle_test.h"

namespace lk {
namespace {

// Range 0 aims at the user, 1 at a single target and 4 at a whole side. SP is the price in
// hundreds of skill points, so kSelfHeal costs 200 and kTeamShield 100.
const SkillInfoModel kShot{.Range = 1, .Type = "Attack"};
const SkillInfoModel kStrike{.Range = 1, .Type = "Attack", .IsMelee = true};
const SkillInfoModel kSnipe{.Range = 1, .Type = "Attack", .Target = "Rearmost"};
const SkillInfoModel kSelfHeal{.SP = 2, .Range = 0, .Type = "Heal", .EffectPrefab = "Arrow"};
const SkillInfoModel kTeamShield{.SP = 1, .Range = 4, .Type = "Shield", .EffectPrefab = "Arrow"};

class TargetingTest : public BattleTest {
 protected:
  // Negative, so that they can't be mistaken for a slot index.
  static constexpr int kNothing = -1, kProp = -2, kSide = -3;

  // The slot of the fighter that the first ally would aim the skill at.
  int Aim(const SkillInfoModel& skill) {
    CharacterAction& action = Teach(Ally(), skill);
    // A target left from an earlier call would otherwise be read as the answer to this one.
    action.DropChoice();
    if (!Battle().ChooseSkillTarget(Ally(), 1)) return kNothing;
    if (action.CurrentTargetProp) return kProp;
    return action.CurrentTargerIdentity ? action.CurrentTargerIdentity->SlotIndex() : kSide;
  }

  bool AutoChooses(const SkillInfoModel& skill) {
    CharacterAction& action = Teach(Ally(), skill);
    action.DropChoice();
    action.skillPoint = 100;
    Battle().ChooseAutoSkill();
    // A choice is paid for at the moment it is made, and a refusal costs nothing.
    EXPECT_EQ(action.skillPoint, action.HasChoice() ? 0 : 100);
    return action.HasChoice();
  }
};

TEST_F(TargetingTest, RearmostBeatsTauntWhichBeatsTheFrontLine) {
  StartStillArena();
  Enemy(0).HP = Enemy(3).HP = 0;
  EXPECT_EQ(Aim(kStrike), 1);
  EXPECT_EQ(Aim(kSnipe), 2);

  Enemy(0).HP = 1;
  Enemy(1).ReceiveBless(BlessType::TAUNT, 0, 9);
  Steps(1);
  EXPECT_EQ(Aim(kStrike), 1);
  EXPECT_EQ(Aim(kShot), 1);
  EXPECT_EQ(Aim(kSnipe), 2);
  EXPECT_EQ(Aim({.Range = 4, .Type = "Attack"}), kSide);
  Enemy(1).HP = 0;
  // The fallen taunter still holds the aim: fighters 0 and 2 are alive, yet the shot finds no
  // target.
  EXPECT_EQ(Aim(kShot), kNothing);
  EXPECT_EQ(Battle().RandomForShuffle.NextBits(), Random(2).NextBits()) << "none of these rules draws";
}

TEST_F(TargetingTest, ShotsDrawForTheCrystalAndThenShuffle) {
  HandOff().BuildGuildBattle(Starters(20), Starters(20), 0, 0, 0, {}, 0, 0);
  StartStill();
  Enemy(2).HP = 0;
  Random forTarget(3), forShuffle(3);
  for (int i = 0; i < 100; ++i) {
    int expected = kProp;
    // Range leaves out its upper end, so 0 to 5 of the ten values go to a fighter and 6 to 9 to
    // the crystal. The shuffle may draw only in the first case, or the two streams would fall out
    // of step with the battle's.
    if (forTarget.Range(0, 10) <= 5) {
      std::vector order{0, 1, 2, 3};
      for (int at = 0; at < 3; ++at) std::swap(order[at], order[forShuffle.Range(at, 4)]);
      // Fighter 2 is down, so if the shuffle puts it first, the next one is taken: {2, 0, 3, 1}
      // gives 0.
      expected = order[order[0] == 2];
    }
    ASSERT_EQ(Aim(kShot), expected) << i;
  }
  EXPECT_EQ(Aim(kSnipe), kProp);
  for (int slot = 0; slot < 4; ++slot) Enemy(slot).HP = 0;
  EXPECT_EQ(Aim(kStrike), kProp);
  EXPECT_EQ(Aim({.Range = 4, .Type = "Attack"}), kSide);
  EXPECT_FALSE(AutoChooses({.Type = "Shield"}));
  EXPECT_TRUE(AutoChooses({.Type = "BuffATK"}));
}

TEST_F(TargetingTest, HealsAndStunsAreSavedUntilTheyAreOfUse) {
  StartStillArena();
  const SkillInfoModel selfHeal{.Range = 0, .Type = "Heal"}, teamHeal{.Range = 4, .Type = "Heal"};
  const SkillInfoModel stun{.Range = 1, .Type = "AttackStun"};
  EXPECT_FALSE(AutoChooses(teamHeal));
  // A fallen ally is enough to make the team heal worth choosing, while the self heal looks at the
  // user's own HP, where a single missing point counts.
  Ally(2).HP = 0;
  EXPECT_TRUE(AutoChooses(teamHeal));
  EXPECT_FALSE(AutoChooses(selfHeal));
  --Ally().HP;
  EXPECT_TRUE(AutoChooses(selfHeal));
  ActionOf(Enemy(1)).skillPoint = 49;
  EXPECT_FALSE(AutoChooses(stun));
  ActionOf(Enemy(1)).skillPoint = 50;
  EXPECT_TRUE(AutoChooses(stun));
}

TEST_F(TargetingTest, MonstersChooseOneAtATimeAndRivalsAllAtOnce) {
  for (bool rivals : {false, true}) {
    rivals ? BuildArena() : HandOff().BuildTowerBattle(Starters(20), Starters(20), 0, 1);
    StartStill();
    Teach(Enemy(0), kShot).skillPoint = 200;
    Teach(Enemy(1), kShot).skillPoint = 300;
    Battle().ChooseEnemySkill();
    EXPECT_EQ(ActionOf(Enemy(1)).CurrentTargetSkillIndex, 1);
    // Both enemies can afford the skill. Among monsters the one with 300 points goes first and the
    // other has to wait; rivals choose together.
    EXPECT_EQ(ActionOf(Enemy(0)).HasChoice(), rivals);
  }
}

TEST_F(TargetingTest, APressReplacesAnyChoiceAndEachIsPaidOnce) {
  HandOff().BuildGuildRaid(Starters(20), "boss_001", 9000, 9000, 0, 0);
  StartStill();
  CharacterAction& action = ActionOf(Ally());
  // Slot 1 now costs 200 and slot 2 costs 100. The choice set by hand below has not been paid for,
  // so replacing it gives nothing back.
  action.Init({&action.GetSkillInfoModel(0), &kSelfHeal, &kTeamShield}, true);
  action.CurrentTargetSkillIndex = 0, action.CurrentTargetProp = &EnemyProp(), action.IsTryingToBasicAttack = true;

  action.skillPoint = 199;
  Battle().OnSkillSelect(Ally(), 1);
  EXPECT_EQ(action.CurrentTargetSkillIndex, 0) << "too dear";

  action.skillPoint = 500;
  // The points left after each press: the newest choice alone is paid for.
  for (auto [slot, left] : {std::pair{1, 300.f}, {1, 300.f}, {2, 400.f}, {1, 300.f}}) {
    // Giving back comes before paying. Pressing slot 1 again goes 300 + 200 - 200 = 300, slot 2
    // then 300 + 200 - 100 = 400, and slot 1 once more 400 + 100 - 200 = 300.
    Battle().OnSkillSelect(Ally(), slot);
    EXPECT_EQ(action.CurrentTargetSkillIndex, slot);
    EXPECT_EQ(action.skillPoint, left) << slot;
    EXPECT_TRUE(action.HasPaidChoice());
    EXPECT_FALSE(action.CurrentTargetProp);
    EXPECT_EQ(action.CurrentTargerIdentity.get(), slot == 1 ? &Ally() : nullptr);
  }

  // What is given back never fills the gauge beyond full.
  action.skillPoint = 450;
  // The 200 given back would make 650, which is cut to 500 before the 100 is paid. Without the cut
  // 550 would be left.
  Battle().OnSkillSelect(Ally(), 2);
  EXPECT_EQ(action.skillPoint, 400);
}

}  // namespace
}  // namespace lk
