#pragma once

#include "engine/animation/visual.h"

namespace lk {

// Sends out pictures that fly, turn, grow and fade. It starts again each time it is switched on. A pair of numbers
// is a range to pick from, unless said otherwise; angles are degrees, anticlockwise from the right.
class Particles : public Visual {
  OBJECT(Particles, Visual);

  struct Collision {
    Vec3 point, normal;
  };

  void Restart();
  size_t AliveCount() const { return alive_.size(); }
  void Draw(const VisualState& state) override;

  // When set, particles end where they meet the ground of the field, and it hears of each frame's impacts.
  std::function<void(const std::vector<Collision>&)> on_collision;

  Sprite src;
  Blend blend = Blend::Add;
  Vec2 pivot{0.5f, 0.5f};

  int count = 1;  // Spread evenly over `duration`.
  float delay = 0;
  float duration = 0;  // 0: all at once.
  bool loop = false;
  bool prewarm = false;  // A loop starts as if it had been running.
  bool trail = false;    // Particles stay behind when the emitter moves.
  Vec2 life{0.5f, 0.5f};

  Vec3 area;  // Half the size of the box in which they start.
  float direction = 90;
  float spread = 0;  // The whole fan; those of one burst share it evenly.
  float radius = 0;  // How far along their direction they start.
  Vec2 speed;
  float drag = 0;
  float gravity = 0;
  Vec2 orbit;  // They circle the upright axis: the radius, and turns a second.

  Vec2 size{1, 1};            // Their width.
  Vec2 from{1, 1}, to{1, 1};  // The scale across and down, at birth and at the end.
  Vec2 rotation, spin;
  bool align = false;  // They point the way they fly.
  float squash = 1;    // Flattens them after turning, so that they lie on the ground.
  Vec2 fade{0, 0.5f};  // The shares of life spent fading in and out.
  Color endTint = kWhite;

 protected:
  void OnCreate() override { Restart(); }
  void OnActiveChanged(bool) override { Restart(); }

 private:
  // Flight follows from these and the age, so particles cost nothing until they are drawn.
  struct Particle {
    float born, life;
    Vec3 start, anchor;
    Vec2 velocity;
    float size, rotation, spin, phase;
  };

  void Update() override;
  void Emit(float born);
  void Collide();
  Vec3 Offset(const Particle& particle, float age) const;

  std::vector<Particle> alive_;
  float time_ = 0;
  int emitted_ = 0;
};

}  // namespace lk
