#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace lk {

// A large scripted thing that a skill calls onto the field. It is only for show.
class SpecialObject : public Behaviour {
  OBJECT(SpecialObject, Behaviour);

  virtual void Fire(bool /*isAlly*/) {}
  Vec3 PositionFor(bool isAlly) const { return isAlly ? allyPosition : enemyPosition; }
  Vec3 DirectionFor(bool isAlly) const { return isAlly ? allyDirection : enemyDirection; }

  bool AdjustPosition = false;  // It appears on the targets' side instead of at its own position.

 private:
  Vec3 allyPosition, allyDirection, enemyPosition, enemyDirection;
};

// Sails in, fires three volleys and sails off.
class SpecialObjectShip : public SpecialObject {
  OBJECT(SpecialObjectShip, SpecialObject);

  void Fire(bool isAlly) override;

 private:
  Routine FireCoroutine(bool isAlly);
  Routine MoveBack(bool isAlly);

  std::vector<Ref<Node>> allyMuzzleList, enemyMuzzleList;
  std::string muzzleEffectPrefab;
  float zDestinationStart = 10, zDestinationEnd = -30;
};

// One of the followers of a marching figure.
class SpecialObjectSkeletonSub : public Behaviour {
  OBJECT(SpecialObjectSkeletonSub, Behaviour);

  void Move();

 protected:
  void OnStart() override;

 private:
  Vec3 startOffset, endOffset;
  Sprite skinSprite;
};

// The leader of a group of figures that rushes across the field.
class SpecialObjectSkeleton : public SpecialObject {
  OBJECT(SpecialObjectSkeleton, SpecialObject);

  void Fire(bool isAlly) override;

 protected:
  void OnStart() override;

 private:
  Vec3 allyEndPosition, enemyEndPosition, originalPosition;
  Ref<Node> leader;
  Sprite skinSprite;
  std::vector<Ref<SpecialObjectSkeletonSub>> skeletonSubs;
};

}  // namespace lk
