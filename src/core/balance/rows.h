/*
 * Models the balance sheets row by row: the fields are the columns, and small methods turn the
 * cells into full ids, stat blocks and amounts per floor. Rows refer to one another by id: a
 * hero's stat row names the skills, and the growth row names the gear. BalanceInfoModel gathers
 * the lists of rows. Nothing is cached, so a method answers from the cells as they are now.
 * Methods that add a prefix build a new string at each call, while those that return a reference
 * point into the row and last no longer than it does.
 */
#pragma once

#include "core/records/hero.h"

// The rows of the balance sheets. The sheets use short column names, and ids without their prefix; the methods give
// both in full.
namespace lk {

struct CharacterStatInfoModel {
  std::string CharacterId;
  std::string Position;  // "FRONT", "CENTER" or "REAR".
  int HP = 0, HPRE = 0, SPRE = 0, PATK = 0, PDEF = 0, MATK = 0, MDEF = 0, CRI = 0, FLEE = 0, HIT = 0;
  std::string Skill1, Skill2, Skill3;
  RECORD(CharacterStatInfoModel, CharacterId, Position, HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE, HIT, Skill1,
         Skill2, Skill3);

  // The braces fill the block by position, so this order has to follow that of StatBlock. All ten
  // values are integers, and a swapped pair would still compile.
  StatBlock Stats() const { return {HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE, HIT}; }
  std::array<std::string, kSkillCount> SkillIds() const { return {Skill1, Skill2, Skill3}; }
};

struct CharacterVisualInfoModel {
  std::string CharacterId;
  std::string DisplayAnimation, WaitAnimation, MoveAnimation, ClearAnimation, HitAnimation, StunAnimation, DieAnimation;
  int BodyType = 0;
  float Scale = 0;
  int KeyVoice = 0;
  RECORD(CharacterVisualInfoModel, CharacterId, DisplayAnimation, WaitAnimation, MoveAnimation, ClearAnimation,
         HitAnimation, StunAnimation, DieAnimation, BodyType, Scale, KeyVoice);
};

struct CharacterGrowthInfoModel {
  std::string Id;
  int SS = 0;
  std::string S1, S2, S3, S4, S5, S6;
  RECORD(CharacterGrowthInfoModel, Id, SS, S1, S2, S3, S4, S5, S6);

  std::string CharacterId() const { return "character_" + Id; }
  int StartStar() const { return SS; }
  // S1 alone decides. Ask this before GearId, which turns an empty cell into the bare prefix
  // "gear_" and not into an empty id.
  bool HasGear() const { return !S1.empty(); }
  // The numeric value of the slot picks the column, 0 for S1 up to 5 for S6, so the order of
  // ItemSlotType must match the columns. Any other value throws std::out_of_range.
  std::string GearId(ItemSlotType slot) const;
  std::string SlotMainWeapon() const { return GearId(ItemSlotType::MainWeapon); }
  std::string SlotSubWeapon() const { return GearId(ItemSlotType::SubWeapon); }
  std::string SlotCostume() const { return GearId(ItemSlotType::Costume); }
  std::string SlotHelmet() const { return GearId(ItemSlotType::Helmet); }
  std::string SlotAccessory() const { return GearId(ItemSlotType::Accessory); }
  std::string SlotRelic() const { return GearId(ItemSlotType::Relic); }
};

struct GearStatInfoModel {
  std::string Id;
  int HP = 0, HPRE = 0, SPRE = 0, PATK = 0, PDEF = 0, MATK = 0, MDEF = 0, CRI = 0, FLEE = 0, HIT = 0;
  RECORD(GearStatInfoModel, Id, HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE, HIT);

  // Gives the same form as CharacterGrowthInfoModel::GearId, so the two can be compared: a cell
  // "sword" becomes "gear_sword" in both.
  std::string GearId() const { return "gear_" + Id; }
  StatBlock Stats() const { return {HP, HPRE, SPRE, PATK, PDEF, MATK, MDEF, CRI, FLEE, HIT}; }
};

struct GearIngredientInfoModel {
  std::string Id, I1, I2, I3;
  RECORD(GearIngredientInfoModel, Id, I1, I2, I3);

  std::string GearId() const { return "gear_" + Id; }
  // The ingredient cells are handed out as they stand; only Id gets a prefix in this row.
  const std::string& Ingredient1() const { return I1; }
  const std::string& Ingredient2() const { return I2; }
  const std::string& Ingredient3() const { return I3; }
};

struct LevelUpInfoModel {
  // C is the step from one level to the next, not a running total. With 100 in the row of level 2
  // and 150 in that of level 3, going from level 1 to 3 takes 250.
  int C = 0, S = 0;
  float CM = 0;
  RECORD(LevelUpInfoModel, C, S, CM);

  int CharacterLevelUpExp() const { return C; }  // From the level below to this one.
  int SkillLevelupGold() const { return S; }
  float CharacterModifierByLevel() const { return CM; }
};

struct StarUpInfoModel {
  // MP is the price of reaching the row's own star, as PiecesToLastStar reads it: a hero of star 2
  // pays first from the row of star 3, and the row of the star already held is not charged.
  int MP = 0, GP = 0;
  float CM = 0, SCM = 0;
  RECORD(StarUpInfoModel, MP, GP, CM, SCM);

  int StarUpMemoryPiece() const { return MP; }
  int StarUpGoldPrice() const { return GP; }
  float CharacterModifierByStar() const { return CM; }
  float CharacterModifierBySubStar() const { return SCM; }
};

// One row serves a hero's rank and a gear's upgrade level.
struct UpgradeInfoModel {
  // T and C go in pairs, the tier and the number of the same ingredient. Of the two modifiers, CM
  // is read for a hero's rank and GM for a gear's upgrade level.
  int T1 = 0, C1 = 0, T2 = 0, C2 = 0, T3 = 0, C3 = 0;
  float CM = 0, GM = 0;
  int GP = 0;
  RECORD(UpgradeInfoModel, T1, C1, T2, C2, T3, C3, CM, GM, GP);

  int Ingredient1Tier() const { return T1; }
  int Ingredient1Count() const { return C1; }
  int Ingredient2Tier() const { return T2; }
  int Ingredient2Count() const { return C2; }
  int Ingredient3Tier() const { return T3; }
  int Ingredient3Count() const { return C3; }
  float CharacterModifierByRank() const { return CM; }
  float GearModifierByUpgrade() const { return GM; }
  int GoldePrice() const { return GP; }
};

struct SkillInfoModel {
  std::string SkillId;
  // SP and Cooldown are the only numbers here that do not start at zero: a row built without
  // values has 1 and 5.
  int SP = 1;
  float Cooldown = 5;
  int Range = 0;  // The number of targets.
  // Power uses the first two: ATKFactor scales the attack and LevelFactor the level value.
  // AdditionalFactor has no part in it.
  float ATKFactor = 0, LevelFactor = 0, AdditionalFactor = 0;
  std::string Type;
  float Duration = 0;
  bool IsResetSP = false, IsResetBuff = false, IsCharm = false, IsMelee = false;
  std::string Target, EffectPrefab, MoodPrefab, SkillAnimation;
  bool IsJumping = false;
  float FireDelay = 0, ApplyDelay = 0;
  RECORD(SkillInfoModel, SkillId, SP, Cooldown, Range, ATKFactor, LevelFactor, AdditionalFactor, Type, Duration,
         IsResetSP, IsResetBuff, IsCharm, IsMelee, Target, EffectPrefab, MoodPrefab, SkillAnimation, IsJumping,
         FireDelay, ApplyDelay);

  // Calculates through the 64-bit overload and then narrows, so it suits only results that fit an
  // int. Pass the attack as int64_t where the power may grow beyond that.
  int Power(int atkValue, int levelValue) const;
  int64_t Power(int64_t atkValue, int levelValue) const;
};

struct DungeonMob {
  std::string CharacterId;
  // These four have no defaults. Fill them with braces, as Mob does, because a plain declaration
  // leaves them unset.
  int StartRank, EndRank, StartLevel, EndLevel;
};

// A dungeon's six monsters, with their growth on its first and on its last floor.
struct DungeonMobInfoModel {
  std::string DungeonId;
  int Pattern = 0;
  // The columns of a slot repeat for each of the six. Mob gathers one slot's five values, so a new
  // or renamed column has to be changed there and in RECORD too.
  std::string Slot1;
  int Slot1StartRank = 0, Slot1EndRank = 0, Slot1StartLevel = 0, Slot1EndLevel = 0;
  std::string Slot2;
  int Slot2StartRank = 0, Slot2EndRank = 0, Slot2StartLevel = 0, Slot2EndLevel = 0;
  std::string Slot3;
  int Slot3StartRank = 0, Slot3EndRank = 0, Slot3StartLevel = 0, Slot3EndLevel = 0;
  std::string Slot4;
  int Slot4StartRank = 0, Slot4EndRank = 0, Slot4StartLevel = 0, Slot4EndLevel = 0;
  std::string Slot5;
  int Slot5StartRank = 0, Slot5EndRank = 0, Slot5StartLevel = 0, Slot5EndLevel = 0;
  std::string Slot6;
  int Slot6StartRank = 0, Slot6EndRank = 0, Slot6StartLevel = 0, Slot6EndLevel = 0;
  RECORD(DungeonMobInfoModel, DungeonId, Pattern, Slot1, Slot1StartRank, Slot1EndRank, Slot1StartLevel, Slot1EndLevel,
         Slot2, Slot2StartRank, Slot2EndRank, Slot2StartLevel, Slot2EndLevel, Slot3, Slot3StartRank, Slot3EndRank,
         Slot3StartLevel, Slot3EndLevel, Slot4, Slot4StartRank, Slot4EndRank, Slot4StartLevel, Slot4EndLevel, Slot5,
         Slot5StartRank, Slot5EndRank, Slot5StartLevel, Slot5EndLevel, Slot6, Slot6StartRank, Slot6EndRank,
         Slot6StartLevel, Slot6EndLevel);

  // By slot name, "Slot1" to "Slot6"; nothing for any other.
  std::optional<DungeonMob> Mob(std::string_view slotName) const;
};

// Which monster slot stands where on one floor.
struct DungeonMobPatternInfoModel {
  // Read through DungeonMobInfoModel::Mob, a cell "Slot3" gives the third slot's monster, and an
  // empty cell gives nothing.
  std::string Wave1Position1, Wave1Position2, Wave1Position3, Wave1Position4;
  std::string Wave2Position1, Wave2Position2, Wave2Position3, Wave2Position4;
  std::string Wave3Position1, Wave3Position2, Wave3Position3, Wave3Position4;
  RECORD(DungeonMobPatternInfoModel, Wave1Position1, Wave1Position2, Wave1Position3, Wave1Position4, Wave2Position1,
         Wave2Position2, Wave2Position3, Wave2Position4, Wave3Position1, Wave3Position2, Wave3Position3,
         Wave3Position4);

  // By index from 0.
  std::array<std::string, 4> Wave(int index) const;
};

struct DungeonTicketRewardInfoModel {
  std::string Id;
  int RT = 0, SG = 0, GI = 0, SE = 0, EI = 0;
  std::string R1P;
  int R1T = 0;
  std::string R2P;
  int R2T = 0;
  std::string R3P;
  int R3T = 0;
  std::string H1R, H2R, H3R;
  RECORD(DungeonTicketRewardInfoModel, Id, RT, SG, GI, SE, EI, R1P, R1T, R2P, R2T, R3P, R3T, H1R, H2R, H3R);

  std::string DungeonId() const { return "dungeon_" + Id; }
  int RequiredTicket() const { return RT; }
  int StartGold() const { return SG; }
  int GoldIncrease() const { return GI; }
  int StartExp() const { return SE; }
  int ExpIncrease() const { return EI; }
  const std::string& Reward1Pattern() const { return R1P; }
  int Reward1Tier() const { return R1T; }
  const std::string& Reward2Pattern() const { return R2P; }
  int Reward2Tier() const { return R2T; }
  const std::string& Reward3Pattern() const { return R3P; }
  int Reward3Tier() const { return R3T; }
  // An empty cell gives the bare "character_", so test H1R itself to learn whether there is a
  // reward. The same holds for the next two.
  std::string Hard1Reward() const { return "character_" + H1R; }
  std::string Hard2Reward() const { return "character_" + H2R; }
  std::string Hard3Reward() const { return "character_" + H3R; }
  // Linear, with floor 0 at the bare start value: a start of 100 and an increase of 10 give 130 on
  // floor 3. ExpOfFloor works the same way.
  int GoldOfFloor(int floor) const { return SG + floor * GI; }
  int ExpOfFloor(int floor) const { return SE + floor * EI; }
};

struct DungeonRewardPatternInfoModel {
  std::string IG1, IG2, IG3;
  RECORD(DungeonRewardPatternInfoModel, IG1, IG2, IG3);

  std::string Ingredient1() const { return "ingredient_" + IG1; }
  std::string Ingredient2() const { return "ingredient_" + IG2; }
  std::string Ingredient3() const { return "ingredient_" + IG3; }
};

// One sheet. Each carries only some of these lists.
struct BalanceInfoModel {
  std::vector<CharacterVisualInfoModel> CharacterVisualInfo;
  std::vector<CharacterStatInfoModel> CharacterStatInfo;
  std::vector<CharacterGrowthInfoModel> CharacterGrowthInfo;
  std::vector<SkillInfoModel> SkillInfo;
  std::vector<GearStatInfoModel> GearStatInfo;
  std::vector<GearIngredientInfoModel> GearIngredientInfo;
  // The rows of this list and of the next two carry no level, star or rank of their own. Their
  // place in the list is all that tells them apart, so sorting or filtering would change their
  // meaning.
  std::vector<LevelUpInfoModel> LevelUpInfo;
  std::vector<StarUpInfoModel> StarUpInfo;
  std::vector<UpgradeInfoModel> UpgradeInfo;
  std::vector<DungeonMobInfoModel> DungeonMobInfo;
  // These rows have no key either, so their order must be kept, as must that of
  // DungeonRewardPatternInfo.
  std::vector<DungeonMobPatternInfoModel> MobPattern1;
  std::vector<DungeonTicketRewardInfoModel> DungeonTicketRewardInfo;
  std::vector<DungeonRewardPatternInfoModel> DungeonRewardPatternInfo;
  RECORD(BalanceInfoModel, CharacterVisualInfo, CharacterStatInfo, CharacterGrowthInfo, SkillInfo, GearStatInfo,
         GearIngredientInfo, LevelUpInfo, StarUpInfo, UpgradeInfo, DungeonMobInfo, MobPattern1, DungeonTicketRewardInfo,
         DungeonRewardPatternInfo);
};

}  // namespace lk
