/*
 * Plays the scripted movement of large figures that a skill calls up. Fire starts routines that
 * run side by side, and the side passed in picks the positions and guns. A ship shoots while it
 * sails, and a leader sets its followers off as it marches.
 */
#include "battle/effects/special_object.h"

#include "battle/views/skin_change.h"
#include "engine/animation/pool.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(SpecialObject, AdjustPosition, allyPosition, allyDirection, enemyPosition, enemyDirection);
BIND(SpecialObjectShip, allyMuzzleList, enemyMuzzleList, muzzleEffectPrefab, zDestinationStart, zDestinationEnd);
BIND(SpecialObjectSkeletonSub, startOffset, endOffset, skinSprite);
BIND(SpecialObjectSkeleton, allyEndPosition, enemyEndPosition, leader, skinSprite, skeletonSubs);

namespace {

constexpr float kMarchSeconds = 0.5f;

// Each frame closes a growing share of what is left, which eases both ends of the move.
Routine MoveCoroutine(Node* node, Vec3 goal, float seconds) {
  for (float elapsed = 0; elapsed < seconds;) {
    // With a move of 1 second and frames of 0.25, the shares are 0, 0.25, 0.5 and 0.75, which
    // leaves about 9% of the way. The goal is never set outright; shorter frames leave less.
    node->position = Lerp(node->position, goal, elapsed / seconds);
    elapsed += Time().delta;
    co_await NextFrame();
  }
}

// A copy starts only once, so it keeps its skin when the pool hands it out again.
void PutOnSkin(Node& figure, Sprite skin) {
  Ref<SkinChange> skinChange = figure.Get<SkinChange>();
  skinChange->Apply(skin);
  skinChange->SetOverlayPower(false);
}

}  // namespace

void SpecialObjectShip::Fire(bool isAlly) {
  Start(FireCoroutine(isAlly));
  Start(MoveBack(isAlly));
}

Routine SpecialObjectShip::FireCoroutine(bool isAlly) {
  static constexpr float kPauses[] = {0.1f, 0.2f, 0.1f};
  for (const float pause : kPauses) {
    co_await Seconds(pause);
    for (const Ref<Node>& gun : isAlly ? allyMuzzleList : enemyMuzzleList) {
      // Each gun adds its own wait, so four guns take 0.4 + 12 * 0.05 = 1 second in all. The
      // muzzle's place is read at the shot because the ship is moving.
      co_await Seconds(0.05f);
      Pool::Instance()->Spawn(muzzleEffectPrefab, gun->WorldPosition(), node().angles + gun->angles);
    }
  }
}

Routine SpecialObjectShip::MoveBack(bool isAlly) {
  const Vec3 berth = PositionFor(isAlly);
  co_await MoveCoroutine(&node(), {berth.x, berth.y, zDestinationStart}, 0.5f);
  co_await Seconds(0.5f);
  // It leaves at a slant, as x grows by a quarter: a berth at 4 ends near 5.
  co_await MoveCoroutine(&node(), {berth.x * 1.25f, berth.y, zDestinationEnd}, 2);
}

void SpecialObjectSkeletonSub::OnStart() { PutOnSkin(node(), skinSprite); }

void SpecialObjectSkeletonSub::Move() {
  node().position = startOffset;
  Start(MoveCoroutine(&node(), endOffset, kMarchSeconds));
}

void SpecialObjectSkeleton::OnStart() { PutOnSkin(*leader, skinSprite); }

void SpecialObjectSkeleton::Fire(bool isAlly) {
  // The side's position is added to where the node already stands, and the end position counts
  // from that sum: 1 + 2 starts at 3, and an end of 5 leads to 8.
  originalPosition = node().position += PositionFor(isAlly);
  Start(MoveCoroutine(&node(), originalPosition + (isAlly ? allyEndPosition : enemyEndPosition), kMarchSeconds));
  for (const auto& follower : skeletonSubs) follower->Move();
}

}  // namespace lk
