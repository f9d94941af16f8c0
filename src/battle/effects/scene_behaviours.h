#pragma once

#include "engine/scene/node.h"

namespace lk {

class MapLayer;

// Scrolls the band of scenery that carries it.
class BackgroundAnimation : public Behaviour {
  OBJECT(BackgroundAnimation, Behaviour);

 protected:
  void OnCreate() override;

 private:
  void Update() override;

  float speed = 1.5f;
  float currentOffset = 0;
  Ref<MapLayer> targetMaterial;
};

// Turns its node by a fixed amount each frame, whatever the frame rate.
class RotationPerFrame : public Behaviour {
  OBJECT(RotationPerFrame, Behaviour);

 private:
  void Update() override { node().angles += rotPerFrame; }

  Vec3 rotPerFrame;
};

// For studying effects: A slows time, S speeds it up and D resets it. It would be a cheat in a shipped scene.
class TimeController : public Behaviour {
  OBJECT(TimeController, Behaviour);

 private:
  void Update() override;

  float difference = 0.01f;
};

// Markers for a layout; they do nothing.
class RemoveCollider : public Behaviour {
  OBJECT(RemoveCollider, Behaviour);
};
class ScreenCapture : public Behaviour {
  OBJECT(ScreenCapture, Behaviour);
};

}  // namespace lk
