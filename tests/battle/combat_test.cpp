/*
 * Checks the rules of a single blow, buff or skill in numbers that can be worked out by hand. The
 * fixture starts an arena in which nobody acts of their own accord and all fighters have the same
 * plain stats, and each test then changes the few that matter. Apply() lands a skill at once,
 * while UseSkill() followed by Steps() goes through its timing. Where chance is involved, a twin
 * generator is kept in step with that of the battle, so both the outcome and the number of draws
 * are checked.
 */
#include "battle/battle_test.h"
#include "battle/combat/skill_kind.h"

namespace lk {
namespace {

class CombatTest : public BattleTest {
 protected:
  CombatTest() { StartStillArena(); }
};

SkillInfoModel Skill(std::string type, float factor = 1) {
  // With the plain attack of 1000, factor 1 gives a power of 1000 and 0.1 gives 100. The
  // additional factor of 0.3 sets the size of side effects, such as a debuff of 30 at a power of
  // 100.
  return {.Range = 1, .ATKFactor = factor, .AdditionalFactor = 0.3f, .Type = std::move(type), .Duration = 3};
}

// What has happened to a fighter, as a line of text.
std::string Describe(const CharacterIdentity& fighter) {
  // Indexed by the value of the enum, so the order has to match it; the empty first entry stands
  // for none.
  constexpr const char* kBlesses[] = {"", "shield", "fearless", "reflect", "taunt"};
  constexpr const char* kDots[] = {"", "fire", "ice", "poison", "curse"};
  constexpr const char* kControls[] = {"", "stun", "charm"};
  std::string text = Format("HP {0}", fighter.HP);
  for (const SkillInfluence& it : fighter.SkillInfluenceList) {
    text +=
        Format(", {0}{1}{2}{3} {4} for {5}", it.BuffType == BuffType::NONE ? "" : BuffName(it.BuffType),
               kBlesses[int(it.BlessType)], kDots[int(it.DOTType)], kControls[int(it.CCType)], it.Power, it.Duration);
  }
  return text;
}

TEST_F(CombatTest, EveryKindDoesItsWorkAndDrawsTwice) {
  // A power of 100 on a physical fighter at 5000 HP with both defences at 100 and 20 in the lesser stats.
  const std::map<std::string_view, std::string> expected = {
      {"Attack", "HP 4950"},
      {"AttackStun", "HP 4950, stun 0 for 3"},
      {"AttackSuck", "HP 4950"},
      {"AttackMust", "HP 4950"},
      {"AttackFire", "HP 5000, fire 16 for 3"},
      {"AttackIce", "HP 5000, ice 16 for 3"},
      {"AttackPoison", "HP 5000, poison 16 for 3"},
      {"AttackCurse", "HP 5000, curse 16 for 3"},
      {"AttackDebuffATK", "HP 4950, ATK -30 for 3"},
      {"AttackDebuffPDEF", "HP 4942, PDEF -30 for 3"},
      {"AttackDebuffMDEF", "HP 4950, MDEF -30 for 3"},
      {"AttackDebuffSPRE", "HP 4950, SPRE -20 for 3"},
      {"AttackDebuffCRI", "HP 4950, CRI -20 for 3"},
      {"AttackDebuffFLEE", "HP 4950, FLEE -20 for 3"},
      {"AttackDebuffHIT", "HP 4950, HIT -20 for 3"},
      {"Heal", "HP 5100"},
      {"HealBuffPDEF", "HP 5100, PDEF 30 for 3"},
      {"HealBuffMDEF", "HP 5100, MDEF 30 for 3"},
      {"HealBuffSPRE", "HP 5100, SPRE 30 for 3"},
      {"HealBuffFearless", "HP 5100, fearless 0 for 3"},
      {"BuffATK", "HP 5000, ATK 100 for 3"},
      {"BuffPATK", "HP 5000, ATK 100 for 3"},
      {"BuffMATK", "HP 5000"},
      {"BuffPDEF", "HP 5000, PDEF 100 for 3"},
      {"BuffMDEF", "HP 5000, MDEF 100 for 3"},
      {"BuffSPRE", "HP 5000, SPRE 100 for 3"},
      {"BuffCRI", "HP 5000, CRI 100 for 3"},
      {"BuffFLEE", "HP 5000, FLEE 100 for 3"},
      {"BuffHIT", "HP 5000, HIT 100 for 3"},
      {"Shield", "HP 5000, shield 100 for 3"},
      {"Fearless", "HP 5000, fearless 0 for 103, ATK 2100 for 3"},
      {"Reflect", "HP 5000, reflect 30 for 103"},
      {"Taunt", "HP 5000, taunt 100 for 3, PDEF 100 for 3, MDEF 100 for 3"},
  };
  // A kind added to the game without a row here fails at once.
  ASSERT_EQ(SkillKind::All().size(), expected.size());
  // Cancels the FLEE of 20 that the receiver gets below, so no blow misses.
  Ally().HIT = 20;
  for (const SkillKind& kind : SkillKind::All()) {
    CharacterIdentity& receiver = Enemy();
    // The list is emptied without undoing its effects, so every stat that a kind may change is set
    // afresh.
    receiver.SkillInfluenceList.clear();
    receiver.HP = 5000;
    receiver.PATK = receiver.PDEF = receiver.MDEF = 100;
    receiver.SPRE = receiver.CRI = receiver.FLEE = receiver.HIT = 20;
    // Reseeded for each kind, with a copy that is moved on by hand.
    Random twin = Battle().RandomForMissCritical = Random(1);

    EXPECT_TRUE(Apply(Skill(std::string(kind.type), 0.1f), Ally(), receiver).isHit) << kind.type;
    EXPECT_EQ(Describe(receiver), expected.at(kind.type)) << kind.type;
    EXPECT_EQ(ActionOf(Ally()).GetSkillTargetSameTeam(1), !kind.IsAttack()) << kind.type;
    // Two draws for every kind, even for heals and buffs that can neither miss nor be critical.
    // Equal next bits prove that the battle drew neither more nor less.
    twin.NextDouble(), twin.NextDouble();
    EXPECT_EQ(Battle().RandomForMissCritical.NextBits(), twin.NextBits()) << kind.type;
  }
  // An unknown type does nothing and reports no hit.
  EXPECT_FALSE(Apply(Skill("Dance"), Ally(), Enemy()).isHit);
}

TEST_F(CombatTest, TheMissRollComesFirstAndTheCriticalRollSecond) {
  // A hit has a power of 1000 * 1.5 + 10 * 3 = 1530. Defence 50 leaves 1530 / 1.5 = 1020, and a
  // critical hit doubles that to 2040.
  Ally().Level = 50, Ally().CRI = 300, Ally().HIT = 100, Ally().SkillLevel[1] = 3;
  Enemy().Level = 40, Enemy().FLEE = 200, Enemy().PDEF = 50;
  SkillInfoModel skill = Skill("Attack", 1.5f);
  skill.LevelFactor = 10;
  Random twin(2);  // The arena's floor and dungeon numbers.
  std::set<int64_t> seen;
  for (int i = 0; i < 300; ++i) {
    // Both numbers are drawn even when the blow misses; skipping the second would put the twin out
    // of step from the first miss on.
    const bool hits = twin.NextDouble() > 1. / 6, critical = twin.NextDouble() < 0.1875;
    Enemy().HP = Enemy().MaxHP;
    const SkillResult result = Apply(skill, Ally(), Enemy());
    ASSERT_EQ(result, (SkillResult{hits, false, !hits ? 0 : critical ? 2040 : 1020})) << i;
    seen.insert(result.amount);
  }
  // A miss, a plain hit and a critical hit must all have come up, or the comparison above would
  // have proved too little.
  EXPECT_EQ(seen.size(), 3u);

  // The fallen neither deal nor take anything, and draw nothing.
  Enemy().HP = 0;
  EXPECT_EQ(Apply(skill, Ally(), Enemy()), SkillResult{});
  EXPECT_EQ(Apply(skill, Enemy(), Ally()), SkillResult{});
  EXPECT_EQ(Battle().RandomForMissCritical.NextBits(), twin.NextBits());
}

TEST_F(CombatTest, DefenceAndShieldsSoftenABlow) {
  Enemy().PDEF = 100, Enemy().MDEF = -50;
  EXPECT_EQ(Enemy().ReceivePhysicalAttack(1000), (AttackResult{500, 0}));
  // A negative defence counts as 0 and does not make the blow stronger.
  EXPECT_EQ(Enemy().ReceiveMagicalAttack(1000), (AttackResult{1000, 0}));
  Enemy().AdditionalHP = 500;
  EXPECT_EQ(Enemy().ReceiveMagicalAttack(200), (AttackResult{0, 200}));
  // The first blow has left 300 of the shield, so 200 of this one reach the health.
  EXPECT_EQ(Enemy().ReceiveMagicalAttack(500), (AttackResult{200, 300}));
  // 10000 less 500, 1000 and 200; what the shield took is not counted.
  EXPECT_EQ(Enemy().HP, 8300);
  // One above the cap of 16777216, to see the clamp take hold.
  Enemy().PATK = (1 << 24) + 1;
  EXPECT_EQ(Enemy().PATKClamped(), 1 << 24);
}

TEST_F(CombatTest, ANewcomersHeroesTakeOnlyScratches) {
  Gateway().User.PlayerId = "newcomer", Gateway().User.Level = 1;
  EXPECT_EQ(Ally().ReceivePhysicalAttack(9000).hpDamage, 5);
  // The protection does not cover reflected damage, and the line below shows that it does not
  // cover the enemy either.
  EXPECT_EQ(Ally().ReceiveReflectAttack(90).hpDamage, 90);
  EXPECT_EQ(Enemy().ReceivePhysicalAttack(9000).hpDamage, 9000);
}

TEST_F(CombatTest, RidersDependOnTheKind) {
  SkillInfoModel skill = Skill("AttackMust");
  skill.IsCharm = skill.IsResetSP = skill.IsResetBuff = true;
  skill.Duration = 9;
  // Would make an ordinary attack miss very often; AttackMust has to land regardless.
  Enemy().FLEE = 5000;
  Enemy().RecieveBuff(BuffType::HIT, 5, 1);
  ActionOf(Enemy()).skillPoint = 300;

  Ally().IsPATKCharacter = false;
  // A magical user deals the damage, five times 1000, but none of the riders takes hold.
  for (int i = 0; i < 5; ++i) Apply(skill, Ally(), Enemy());
  EXPECT_EQ(Describe(Enemy()), "HP 5000, HIT 5 for 1");
  EXPECT_EQ(ActionOf(Enemy()).skillPoint, 300);

  Ally().IsPATKCharacter = true;
  Apply(skill, Ally(), Enemy());
  // A physical user brings charm, shortened from 9 s to 6, and empties the gauge. The reset of
  // buffs is left out for this kind, so HIT stays.
  EXPECT_EQ(Describe(Enemy()), "HP 4000, HIT 5 for 1, charm 0 for 6");
  EXPECT_EQ(ActionOf(Enemy()).skillPoint, 0);
  EXPECT_EQ(Enemy().HIT, 5);

  // Plain Attack can miss, so the dodging has to go before the reset of buffs is tried with it.
  Enemy().FLEE = 0;
  skill.Type = "Attack";
  Apply(skill, Ally(), Enemy());
  EXPECT_EQ(Enemy().HIT, 0);
}

TEST_F(CombatTest, ReflectAndDrain) {
  Enemy().ReceiveBless(BlessType::REFLECT, 30, 10);
  // A bless works from the next step on.
  Steps(1);
  Ally().PDEF = 100, Ally().AdditionalHP = 100, Ally().HP = 5000;
  Enemy().AdditionalHP = 400;
  EXPECT_EQ(Apply(Skill("AttackSuck"), Ally(), Enemy()), (SkillResult{true, false, 600, 400}));
  // 30% of the full 1000 comes back, including the part that the shield took. The user's own
  // shield stops 100 of the 300, PDEF does not soften the rest, and the drain then returns 300.
  EXPECT_EQ(Ally().HP, 5000 - 200 + 300);

  Apply(Skill("AttackPoison"), Ally(), Enemy());
  // Reflected damage over time is softened by defence: 30% of 333 a second is 100, and PDEF 100
  // halves it to 50.
  EXPECT_EQ(Describe(Ally()), "HP 5100, poison 50 for 3");

  // Exactly as much as will be reflected, so the user falls before the drain would heal.
  Ally().HP = 300;
  Apply(Skill("AttackSuck"), Ally(), Enemy());
  EXPECT_EQ(Ally().HP, 0) << "the drain must not revive";
}

TEST_F(CombatTest, ADebuffNeverRaisesAStat) {
  // Limited to what the stat has, the debuff would come out as -40, and taking that away would
  // lift the defence to 0.
  Enemy().PDEF = -40;
  Apply(Skill("AttackDebuffPDEF"), Ally(), Enemy());
  EXPECT_EQ(Enemy().PDEF, -40);
}

TEST_F(CombatTest, DamageOverTimeTicksEightTimesInThreeSeconds) {
  Enemy().PDEF = 100;
  Enemy().ReceiveBless(BlessType::SHIELD, 10, 10);
  // 900 over 3 s is 300 a second, and defence halves each tick to 150. The shield of 10 is used up
  // by the first, which costs 140. Eight ticks cost 8 * 150 - 10 = 1190.
  Enemy().ReceivePhysicalDOT(DOTType::FIRE, 900, 3);
  // The first tick falls on the 17th step, so nothing may have happened after 16.
  Steps(16);
  EXPECT_EQ(Enemy().HP, 10000);
  EXPECT_TRUE(Enemy().node().Find("dotEffectList"));
  Steps(1);
  EXPECT_EQ(Enemy().HP, 10000 - 140);
  Steps(200);
  EXPECT_EQ(Describe(Enemy()), "HP 8810");
  EXPECT_FALSE(Enemy().node().Find("dotEffectList"));
}

TEST_F(CombatTest, InfluencesAreUndoneExactlyOnce) {
  CharacterIdentity& hero = Ally();
  hero.RecieveBuff(BuffType::PDEF, 40, 3);
  hero.RecieveBuff(BuffType::PDEF, -20, 3);
  // Takes away the buff of 40 and leaves the debuff. The second call must find nothing more to
  // undo, or PDEF would drop to -60.
  hero.ResetBuff();
  hero.ResetBuff();
  EXPECT_EQ(hero.PDEF, -20);
  // 149 steps are 2.98 s, just short of the debuff's 3 s; the two steps after them pass its end.
  Steps(149);
  EXPECT_EQ(hero.PDEF, -20);
  Steps(2);
  EXPECT_EQ(hero.PDEF, 0);

  hero.ReceiveBless(BlessType::SHIELD, 100, 0.1f);
  // Uses 80 of the shield. When it runs out only the remaining 20 may go, or the extra health
  // would end at -80.
  hero.ReceiveReflectAttack(80);
  Steps(10);
  EXPECT_EQ(hero.AdditionalHP, 0);

  hero.ReceiveBless(BlessType::FEARLESS, 0, 9);
  hero.RecieveBuff(BuffType::ATK, 7, 9);
  Steps(1);
  // Fearless keeps off the stun but not the charm.
  hero.ReceiveCC(CCType::STUN, 9);
  hero.ReceiveCC(CCType::CHARM, 9);
  Steps(1);
  EXPECT_FALSE(hero.IsStun());
  EXPECT_TRUE(hero.IsCharm());

  hero.ResetBuff();
  // A fallen fighter loses what influences are left, the charm among them.
  hero.HP = 0;
  Steps(1);
  EXPECT_EQ(hero.PATK, 1000);
  EXPECT_EQ(Describe(hero), "HP 0");
  EXPECT_FALSE(hero.IsCharm());
}

TEST_F(CombatTest, PointsGrowAndAFullGaugeHastensCooldowns) {
  CharacterAction& action = Teach(Ally(), Skill("BuffHIT", 0));
  // Points gained in 50 steps, which are one second. A negative SPRE counts as 0, and 16 adds 8%
  // to the basic 15.
  for (auto [haste, perSecond] : {std::pair{0, 15.f}, {-30, 15.f}, {16, 16.2f}}) {
    Ally().SPRE = haste;
    action.ResetSkillPoint();
    for (int i = 0; i < 50; ++i) action.IncremenetSkillPoint();
    EXPECT_NEAR(action.skillPoint, perSecond, 1e-3);
  }
  // 40 s at 16.2 a second would give 648 points, so the gauge must stop at its limit.
  for (int i = 0; i < 2000; ++i) action.IncremenetSkillPoint();
  EXPECT_EQ(action.skillPoint, 500);

  action.UseSkill(Ally(), 1);
  // With the gauge full, 2 s take 3 s off the cooldown of 5. Once points have been spent, the next
  // second takes off just one.
  Steps(100);
  EXPECT_NEAR(action.GetCooldownLeft(1), 2, 1e-3);
  action.DecrementSkillPoint(1);
  Steps(50);
  EXPECT_NEAR(action.GetCooldownLeft(1), 1, 1e-3);
}

// The flight counts the step it leaves in: twelve steps of 0.02 s, not thirteen.
TEST_F(CombatTest, ARangedSkillLandsAQuarterSecondAfterItFires) {
  CharacterAction& action = Teach(Ally(), Skill("AttackMust"));
  action.UseSkill(Enemy(), 1);
  // The skill fires on the 25th step, half a second after it is used.
  Steps(24);
  EXPECT_TRUE(action.IsUsingSkill);
  Steps(1);
  EXPECT_FALSE(action.IsUsingSkill);
  Steps(11);
  EXPECT_TRUE(ActionOf(Enemy()).IsDefending());
  EXPECT_EQ(Enemy().HP, 10000);
  Steps(1);
  EXPECT_FALSE(ActionOf(Enemy()).IsDefending());
  EXPECT_EQ(Enemy().HP, 9000);
}

TEST_F(CombatTest, AWholeSideBuffReachesItsUserLast) {
  Teach(Ally(), Skill("BuffATK")).UseSkill(1, true);
  Steps(50);
  // The power comes from the user's own attack. If the user were raised to 2000 first, the others
  // would gain 2000 and end at 3000.
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(Ally(slot).PATK, 2000);
}

TEST_F(CombatTest, AWholeSideMeleeSkillLeavesTheMeleeCounterAlone) {
  SkillInfoModel sweep = Skill("AttackMust");
  sweep.IsMelee = true;
  Teach(Ally(), sweep).UseSkill(1, false);
  Steps(50);
  EXPECT_EQ(Enemy(3).HP, 9000);
  // A sweep that lowered the receiver's counter without having raised it would leave it one short,
  // and this single melee skill would then not show as being defended against.
  ActionOf(Ally()).UseSkill(Enemy(), 1);
  EXPECT_TRUE(ActionOf(Enemy()).IsDefendingMelee());
}

TEST_F(CombatTest, ASkillSurvivesTheLossOfItsUserOrItsReceiver) {
  SkillInfoModel slow = Skill("AttackMust");
  slow.ApplyDelay = 1;
  Teach(Enemy(1), slow).UseSkill(Ally(1), 1);
  // Long enough for the first skill to have fired, but short of its landing, which the delay of 1
  // s holds back.
  Steps(30);
  slow.IsMelee = true;
  Teach(Ally(), slow).UseSkill(Enemy(1), 1);
  // The destroyed fighter is the user of the first skill and the receiver of the second. Both have
  // to end cleanly: no one is left attacking or defending, and the first deals no damage.
  Enemy(1).node().Destroy();
  Steps(200);
  EXPECT_FALSE(ActionOf(Ally()).IsUsingSkill);
  EXPECT_FALSE(ActionOf(Ally(1)).IsDefending());
  EXPECT_EQ(Ally(1).HP, 10000);
}

TEST_F(BattleTest, PropTraitsScaleTheDamage) {
  struct Case {
    bool boss;
    int trait;
    const char* type;
    bool physical;
    int64_t damage;
  };
  // A trait power of 30 turns 1001 into 700 where the trait resists a skill and into 1301 where it
  // is weak to it. Damage over time is rounded down for one second before it is multiplied, so
  // three seconds give 2100 and not 2102.
  const Case cases[] = {
      {true, 2, "Attack", true, 700},
      {true, 2, "Attack", false, 1001},
      {true, 1, "AttackStun", false, 700},
      {true, 5, "AttackPoison", true, 2100},
      {true, 5, "AttackFire", true, 3003},
      {true, 0, "Heal", true, 0},
      {false, 5, "AttackIce", true, 3903},
      {false, 5, "AttackFire", true, 2100},
      {false, 5, "AttackDebuffHIT", true, 1001},
      {false, 4, "AttackSuck", false, 1301},
      {false, 4, "Attack", true, 700},
      {false, 3, "AttackCurse", false, 3903},
  };
  for (const Case& it : cases) {
    if (it.boss) {
      // The health given here does not limit what is counted: 3003 goes into the total in full.
      HandOff().BuildGuildRaid(Starters(20), "boss_001", 2000, 1000, it.trait, 30);
    } else {
      HandOff().BuildGuildBattle(Starters(20), Starters(20), 0, 0, 0, {}, it.trait, 30);
    }
    StartStill();
    Ally().PATK = Ally().MATK = 1001, Ally().IsPATKCharacter = it.physical;
    SkillInfoModel skill = Skill(it.type);
    // Only whole seconds count, so 3.9 makes three, and a prop takes them all at once.
    skill.Duration = 3.9f;
    Random twin = Battle().RandomForMissCritical;
    EXPECT_EQ(Teach(Ally(), skill).ApplySkillEffect(1, EnemyProp()).amount, it.damage) << it.type << it.trait;
    EXPECT_EQ(EnemyProp().Damage, it.damage);
    // A blow on a prop neither misses nor turns critical, and so draws nothing.
    EXPECT_EQ(Battle().RandomForMissCritical.NextBits(), twin.NextBits());
  }
}

}  // namespace
}  // namespace lk
