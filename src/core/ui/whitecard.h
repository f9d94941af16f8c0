#pragma once

#include "engine/scene/world.h"

namespace lk {

class Image;

// A white flash that fades and removes itself.
class Whitecard : public Behaviour {
  OBJECT(Whitecard, Behaviour);

 private:
  void OnStart() override { Start(Flash()); }
  Routine Flash();

  Ref<Image> imageToUse;
};

}  // namespace lk
