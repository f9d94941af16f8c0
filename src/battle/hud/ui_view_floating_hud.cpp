/*
 * Puts bars and damage numbers over the fighters, and a running damage counter on a prop in guild
 * battles. Damage numbers come from a pool made in OnCreate, and AddDamage takes the first hidden
 * one. Bars are made on request and kept in lists by side and kind, which Refresh walks. The
 * counter is updated separately, in Update, when the prop's damage has changed.
 */
#include "battle/hud/ui_view_floating_hud.h"

#include "base/random.h"
#include "battle/hud/floating_hud_items.h"
#include "battle/setup/inter_scene_manager.h"
#include "engine/animation/camera.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(UIViewFloatingHUD, barParent, floatingHUDItemDamagePrefab, floatingHUDItemFixedDamagePrefab,
     floatingHUDItemHPPrefab, floatingHUDItemSPPrefab);

namespace {

constexpr int kDamageItems = 25;

}  // namespace

void UIViewFloatingHUD::OnCreate() {
  // The items are hidden at once, because a visible one counts as taken in AddDamage.
  for (int i = 0; i < kDamageItems; ++i) listOfDamage.emplace_back(&Add(floatingHUDItemDamagePrefab))->HideItem();
  const InterSceneManager* hand_off = InterSceneManager::Instance();
  if (hand_off && (hand_off->BattleData.IsGuildArena || hand_off->BattleData.IsGuildRaid)) {
    propDamage = &Add(floatingHUDItemFixedDamagePrefab);
  }
}

void UIViewFloatingHUD::Update() {
  if (!propDamage || !enemyProp || enemyProp->Damage == previousEnemyDamage) return;
  // -1 means that nothing has been drawn yet, so the counter is placed a single time, at the
  // prop's anchor or else at the prop itself.
  if (previousEnemyDamage == -1) {
    Node* anchor = enemyProp->node().Find("CounterAnchor");
    propDamage->Init(anchor ? *anchor : enemyProp->node());
  }
  previousEnemyDamage = enemyProp->Damage;
  propDamage->SetText(previousEnemyDamage);
}

void UIViewFloatingHUD::Refresh() {
  for (const BarList* list : {&allyHPBarList, &enemyHPBarList, &allySPBarList, &enemySPBarList}) {
    for (const auto& bar : *list) bar->Refresh();
  }
}

void UIViewFloatingHUD::AddDamage(int64_t damage, bool isHeal, bool isAdditional, const Node& targetObject) {
  const auto item = std::find_if(listOfDamage.begin(), listOfDamage.end(), [](auto& it) { return !it->IsVisible(); });
  if (item == listOfDamage.end()) return;
  // Shifts the number by up to 15 units to either side, so that hits on one target spread out. The
  // offset is in units and needs the scaling below before it is added to a screen position.
  const Vec2 scatter{GlobalRandom().Range(-15.f, 15.f), isAdditional ? -20.f : 0.f};
  const Vec2 start = Camera::Main()->WorldToScreen(targetObject.WorldPosition()) + scatter * PixelsPerUnit();
  (*item)->SetText(start, damage, isHeal, isAdditional, true);
}

void UIViewFloatingHUD::AddBar(const TemplateBase& prefab, BarList& list, CharacterIdentity& fighter, bool isAlly) {
  auto& bar = barParent->Add<FloatingHUDItemBar>(prefab.layout);
  bar.Init(fighter, isAlly);
  ForceLayout();
  bar.PlaceOver(fighter.node().WorldPosition());
  list.emplace_back(&bar);
}

void UIViewFloatingHUD::ClearBars(BarList& list) {
  // The list is emptied before the first bar is destroyed, so it no longer refers to bars that are
  // going away.
  for (const auto& bar : std::exchange(list, {})) bar->Destroy();
}

}  // namespace lk
