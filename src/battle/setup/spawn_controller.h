#pragma once

#include "battle/combat/prop.h"
#include "core/records/hero.h"
#include "engine/scene/world.h"

namespace lk {

// Builds everything that fights: heroes, monsters, the guild crystal and the raid boss.
class SpawnController : public Behaviour {
  OBJECT(SpawnController, Behaviour);

  static SpawnController* Instance() { return Single<SpawnController>(); }

  // Throws when the tables lack a hero's rows.
  FighterList SpawnCharacters(const HeroList& charaterInfoList, bool isAlly);
  PropList SpawnProps(PropType type, int power, bool isAlly);
  PropList SpawnProps(PropType type, const std::string& bossId, int bossMaxHP, int bossHP);

 private:
  CharacterIdentity& SpawnCharacter(const CharacterInstanceModel& hero, int slot, bool isAlly);
  void Place(CharacterIdentity& fighter) const;
  Prop& SpawnProp(const Template<Prop>& prefab, Vec2 point, int maxHP, int hp, bool isAlly);

  Template<CharacterIdentity> basicSkeletonData, blobSkeletonData;
  Template<Prop> propCrystalPrefab;
  std::vector<Template<Prop>> propBossPrefabList;
  // Points on the ground: across, and into the depth. The lists are for the allies, relative to their team parent.
  std::vector<Vec2> idlePositionList, marchPositionList;
  Vec2 allyPropPosition, enemyPropPosition, enemyBossPosition;
};

}  // namespace lk
