/*
 * Gives the battle calls for adding, refreshing and clearing what floats over the fighters. The
 * four bar calls share one path and differ in template, list and side. The bar lists hold
 * references for Refresh and clearing, while the pooled damage items stay for reuse and are told
 * apart by whether they are visible.
 */
#pragma once

#include "battle/combat/prop.h"
#include "engine/ui/canvas.h"

namespace lk {

class FloatingHUDItemBar;
class FloatingHUDItemDamage;
class FloatingHUDItemHP;
class FloatingHUDItemPropDamage;
class FloatingHUDItemSP;

// What floats over the fighters: their bars, rising numbers, and the damage done to the crystal or the boss.
class UIViewFloatingHUD : public Canvas {
  OBJECT(UIViewFloatingHUD, Canvas);

  void Refresh();
  // -1 is a miss. The number is dropped when too many are showing.
  void AddDamage(int64_t damage, bool isHeal, bool isAdditional, const Node& targetObject);

  void AddAllyHPBar(CharacterIdentity& fighter) { AddBar(floatingHUDItemHPPrefab, allyHPBarList, fighter, true); }
  void AddEnemyHPBar(CharacterIdentity& fighter) { AddBar(floatingHUDItemHPPrefab, enemyHPBarList, fighter, false); }
  void AddAllySPBar(CharacterIdentity& fighter) { AddBar(floatingHUDItemSPPrefab, allySPBarList, fighter, true); }
  void AddEnemySPBar(CharacterIdentity& fighter) { AddBar(floatingHUDItemSPPrefab, enemySPBarList, fighter, false); }
  // Enemy bars can be dropped without touching those of the allies.
  void ClearEnemyHPBars() { ClearBars(enemyHPBarList); }
  void ClearEnemySPBars() { ClearBars(enemySPBarList); }

  // Set from outside; until then Update leaves the counter alone.
  Ref<Prop> enemyProp;

 protected:
  void OnCreate() override;

 private:
  using BarList = std::vector<Ref<FloatingHUDItemBar>>;

  void Update() override;
  void AddBar(const TemplateBase& prefab, BarList& list, CharacterIdentity& fighter, bool isAlly);
  static void ClearBars(BarList& list);

  Ref<Widget> barParent;
  Template<FloatingHUDItemDamage> floatingHUDItemDamagePrefab;
  Template<FloatingHUDItemPropDamage> floatingHUDItemFixedDamagePrefab;
  Template<FloatingHUDItemHP> floatingHUDItemHPPrefab;
  Template<FloatingHUDItemSP> floatingHUDItemSPPrefab;
  BarList allyHPBarList, enemyHPBarList, allySPBarList, enemySPBarList;
  // Filled once in OnCreate and not grown later, which is why a number can be dropped.
  std::vector<Ref<FloatingHUDItemDamage>> listOfDamage;
  // Made for guild arena and guild raid battles; elsewhere it stays empty and Update returns
  // early.
  Ref<FloatingHUDItemPropDamage> propDamage;
  // The damage drawn last. Starting at -1 lets a first value of 0 count as a change and be shown.
  int64_t previousEnemyDamage = -1;
};

}  // namespace lk
