/*
 * Turns heroes and prop data into nodes on the battlefield. SpawnCharacter looks up a hero's table
 * rows, adds a skeleton, and then sets its stats, looks, place, animations, voices and skills.
 * Bonuses come from the hand-off's BattleData, while team parents and HUDs come from
 * IngameController, so both must exist before anything is spawned. Props take a shorter path, with
 * fixed points in the world instead of team slots.
 */
#include "battle/setup/spawn_controller.h"

#include "base/format.h"
#include "base/strings.h"
#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/hud/ui_view_floating_hud.h"
#include "battle/setup/inter_scene_manager.h"
#include "battle/views/character_animation.h"
#include "battle/views/character_sound.h"
#include "battle/views/skin_change.h"
#include "core/balance/balance_tables.h"
#include "core/balance/required_row.h"
#include "core/managers/option_manager.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/bind.h"

namespace lk {
namespace {

using Skills = std::vector<const SkillInfoModel*>;

// Keeps the order of SkillIds. NameAnimations follows the same order, so one index finds both a
// skill and its animation. A missing row throws.
Skills SkillsOf(const std::string& characterId) {
  Skills skills;
  for (const std::string& id : RequiredRow(Balance().GetCharacterStat(characterId), characterId).SkillIds()) {
    skills.push_back(&RequiredRow(Balance().GetSkill(id), id));
  }
  return skills;
}

void InitStats(CharacterIdentity& fighter, const CharacterInstanceModel& hero, int slot, bool isAlly) {
  const BattleModel& battle = InterSceneManager::Instance()->BattleData;
  const int guild = isAlly ? battle.AllyGuildBuffPower : battle.EnemyGuildBuffPower;
  // Guild buffs count only in guild battles, and the tower buff only for the enemies of a tower.
  // In an arena battle both are 0.
  fighter.Init(hero, slot, isAlly, battle.IsGuildKind() ? guild : 0,
               isAlly ? battle.AllyAdventureGroupBuffPower : battle.EnemyAdventureGroupBuffPower,
               isAlly ? battle.AllyTempleData : battle.EnemyTempleData,
               battle.IsTowerBattle && !isAlly ? battle.EnemyTowerBuffPower : 0);
}

void NameAnimations(CharacterAnimation& view, const CharacterVisualInfoModel& visual, const Skills& skills) {
  view.IdleAnimationName = visual.WaitAnimation;
  view.MoveAnimationName = visual.MoveAnimation;
  view.ClearAnimationName = visual.ClearAnimation;
  view.HitAnimationName = visual.HitAnimation;
  view.StunAnimationName = visual.StunAnimation;
  view.DieAnimationName = visual.DieAnimation;
  for (const SkillInfoModel* skill : skills) {
    const std::string& own = skill->SkillAnimation;
    // Adds exactly one name per skill, to keep the indexes in step. A skill without an animation
    // borrows that of the first skill, and one that names a clear animation gets this character's
    // own.
    view.SkillAnimationNameList.push_back(Contains(own, "ClearAnimation") ? visual.ClearAnimation
                                          : own.empty()                   ? skills[0]->SkillAnimation
                                                                          : own);
  }
}

void GiveVoices(CharacterSound& sound, const std::string& characterId) {
  using enum OptionManager::VoiceModeType;
  const auto mode = Options().VoiceMode();
  const char* folder = mode == NONE || mode == ko ? "Voices" : "Voices Japan";
  // Entry 0 is filled in every mode. NONE stops there, ko fills all the entries, and other modes
  // fill all but entry 1. For character_032 in ko, entry 2 is "Voices/character_032_2".
  for (int entry = 0; entry < std::ssize(sound.VoiceList()); ++entry) {
    // Everyone grunts; only the Korean cast has a line for the first skill.
    const bool spoken = entry == 0 || mode == ko || (mode != NONE && entry != 1);
    if (spoken) sound.VoiceList()[entry] = AudioClip::Find(Format("{0}/{1}_{2}", folder, characterId, entry));
  }
}

void Dress(Node& figure, const std::string& id) { figure.Get<SkinChange>()->Apply(Sprite::Load("Skins/" + id)); }

}  // namespace

BIND(SpawnController, basicSkeletonData, blobSkeletonData, propCrystalPrefab, propBossPrefabList, idlePositionList,
     marchPositionList, allyPropPosition, enemyPropPosition, enemyBossPosition);

FighterList SpawnController::SpawnCharacters(const HeroList& charaterInfoList, bool isAlly) {
  FighterList fighters;
  for (const HeroPtr& hero : charaterInfoList) {
    // The slot is the count before this hero is added, so slots run from 0 without gaps. Place
    // uses them to index the position lists.
    fighters.emplace_back(&SpawnCharacter(*hero, static_cast<int>(fighters.size()), isAlly));
  }
  return fighters;
}

CharacterIdentity& SpawnController::SpawnCharacter(const CharacterInstanceModel& hero, int slot, bool isAlly) {
  // Both lookups can throw, so they come before the node is added; a failed one leaves no
  // half-made fighter in the scene.
  const CharacterVisualInfoModel& visual =
      RequiredRow(Balance().GetCharacterVisual(hero.CharacterId), hero.CharacterId);
  const Skills skills = SkillsOf(hero.CharacterId);

  CharacterIdentity& fighter =
      node().Add(visual.BodyType == 0 || visual.BodyType == 1 ? basicSkeletonData : blobSkeletonData);
  // Must precede Place, which asks the fighter for its side and slot.
  InitStats(fighter, hero, slot, isAlly);
  Node& figure = fighter.node();
  // Enemies are mirrored, just as Place mirrors their positions.
  figure.Get<SkeletonAnimation>()->flipX = !isAlly;
  figure.scale = {visual.Scale, visual.Scale};
  Dress(figure, visual.CharacterId);
  Place(fighter);
  NameAnimations(*fighter.characterAnimation, visual, skills);
  GiveVoices(*fighter.characterSound, hero.CharacterId);
  fighter.characterAction->Init(skills, isAlly);
  return fighter;
}

// Creates two marks under the team parent, one for each formation. CharacterAnimation reads their
// world positions every frame, so a fighter follows its marks when the parent moves. A slot beyond
// either list throws.
void SpawnController::Place(CharacterIdentity& fighter) const {
  const IngameController& battle = *IngameController::Instance();
  Node& team = fighter.IsAlly() ? battle.AllyPosition() : battle.EnemyPosition();
  const auto mark = [&](const std::vector<Vec2>& points) {
    const Vec2 point = points.at(fighter.SlotIndex());
    Node& place = team.Create<Node>();
    // The second coordinate is depth, not height. A point (-4, 1) becomes (-4, 0, 1) for an ally
    // and (4, 0, 1) for an enemy.
    place.position = {fighter.IsAlly() ? point.x : -point.x, 0, point.y};
    return &place;
  };
  CharacterAnimation& view = *fighter.characterAnimation;
  view.BattlePosition = mark(idlePositionList);
  view.MarchPosition = mark(marchPositionList);
  // MARCH is the default formation, so the fighter starts at its goal and has no way to walk yet.
  fighter.node().SetWorldPosition(view.MarchPosition->WorldPosition());
}

Prop& SpawnController::SpawnProp(const Template<Prop>& prefab, Vec2 point, int maxHP, int hp, bool isAlly) {
  Prop& prop = node().Add(prefab);
  prop.MaxHP = maxHP;
  prop.HP = hp;
  prop.node().SetWorldPosition({point.x, 0, point.y});
  // The floating HUD holds a single enemy prop, so a later one takes the place of an earlier one.
  if (!isAlly) IngameController::Instance()->FloatingHUD().enemyProp = &prop;
  return prop;
}

PropList SpawnController::SpawnProps(PropType type, int power, bool isAlly) {
  if (type != PropType::CRYSTAL) return {};
  // A crystal starts whole: its power is both its maximum and its current HP.
  return {&SpawnProp(propCrystalPrefab, isAlly ? allyPropPosition : enemyPropPosition, power, power, isAlly)};
}

PropList SpawnController::SpawnProps(PropType type, const std::string& bossId, int bossMaxHP, int bossHP) {
  if (type != PropType::BOSS) return {};
  // Index into the prefab list; any boss other than boss_002 and boss_003 uses the first prefab. A
  // list that is too short throws.
  const int kind = bossId == "boss_002" ? 1 : bossId == "boss_003" ? 2 : 0;
  Prop& boss = SpawnProp(propBossPrefabList.at(kind), enemyBossPosition, bossMaxHP, bossHP, false);
  // Takes the current HP first and the maximum second, the reverse of SpawnProp. The two can
  // differ, as a raid boss may arrive already hurt.
  IngameController::Instance()->FixedHUD().OnBossHPUpdate(bossHP, bossMaxHP);
  Dress(boss.node(), bossId);
  return {&boss};
}

}  // namespace lk
