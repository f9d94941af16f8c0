#pragma once

#include "engine/scene/object.h"

namespace lk {

// Something that skills are aimed at. It counts the uses in flight, since the fight step keeps melee attackers from
// piling onto one receiver.
class SkillTarget : public Behaviour {
  OBJECT(SkillTarget, Behaviour);

  void IncrementDefenceCount(bool isMelee) {
    ++defenceCount;
    if (isMelee) ++meleeDefenceCount;
  }
  void DecrementDefenceCount(bool isMelee) {
    --defenceCount;
    if (isMelee) --meleeDefenceCount;
  }

 protected:
  int defenceCount = 0, meleeDefenceCount = 0;
};

}  // namespace lk
