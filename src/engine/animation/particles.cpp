/*
 * Emits particles by a clock and works out their flight from their birth values and age. Update
 * sends out what is due, looks for impacts if anyone listens, and removes what has outlived its
 * life. Collide and Draw share Offset, so that impacts match the picture. Birth times count on
 * time_, which Restart sets back along with the list.
 */
#include "engine/animation/particles.h"

#include "base/random.h"
#include "engine/scene/bind.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace lk {

BIND(Particles, src, blend, pivot, count, delay, duration, loop, prewarm, trail, life, area, direction, spread, radius,
     speed, drag, gravity, orbit, size, from, to, rotation, spin, align, squash, fade, endTint);

namespace {

constexpr float kRadians = kPi / 180;

float Pick(Vec2 range) { return range.x + (range.y - range.x) * GlobalRandom().Value(); }
float Around(float reach) { return Pick({-reach, reach}); }
Vec3 Scaled(Vec3 offset, Vec2 scale) { return {offset.x * scale.x, offset.y * scale.y, offset.z}; }

}  // namespace

void Particles::Restart() {
  alive_.clear();
  emitted_ = 0;
  // With the clock ahead by the longest life, the first Update emits all that would be due by
  // then, at its proper age, and removes what is already too old.
  time_ = prewarm ? life.y : 0;
}

void Particles::Update() {
  time_ += Time().delta;
  // With a duration of 0 all particles of a loop would be due at the same time, and the loop below
  // would never end.
  const bool endless = loop && duration > 0 && count > 0;
  while (endless || emitted_ < count) {
    // With count 4 and duration 2, particles are due at 0, 0.5, 1 and 1.5 s after the delay, and a
    // loop goes on at 2. Passing on the due time keeps this spacing even through a long frame.
    const float due = delay + duration * static_cast<float>(emitted_) / static_cast<float>(count);
    if (due > time_) break;
    Emit(due);
  }
  if (on_collision) Collide();
  std::erase_if(alive_, [this](const Particle& particle) { return time_ - particle.born >= particle.life; });
}

void Particles::Emit(float born) {
  const float turn = static_cast<float>(emitted_++ % count) / static_cast<float>(count);
  // A burst cuts the fan into equal slices and picks a place within each: the second of four gets
  // a share from 0.25 to 0.5. Particles sent out over time pick from the whole fan.
  const float share = duration > 0 ? Pick({0, 1}) : turn + Pick({0, 1}) / static_cast<float>(count);
  const float angle = (direction + spread * (share - 0.5f)) * kRadians;
  const Vec2 heading{std::cos(angle), std::sin(angle)};
  const Vec3 start{Around(area.x) + heading.x * radius, Around(area.y) + heading.y * radius, Around(area.z)};
  alive_.push_back({born, Pick(life), start, trail ? WorldPosition() : Vec3{}, heading * Pick(speed), Pick(size),
                    Pick(rotation), Pick(spin), duration > 0 ? Pick({0, 1}) : turn});
}

void Particles::Collide() {
  std::vector<Collision> collisions;
  for (Particle& particle : alive_) {
    const Vec3 offset = Scaled(Offset(particle, time_ - particle.born), WorldScale());
    const Vec3 point = (trail ? particle.anchor : WorldPosition()) + offset;
    if (point.y > 0) continue;
    collisions.push_back({{point.x, 0, point.z}, {0, 1, 0}});
    // The erase in Update follows in the same frame, so each impact is reported once.
    particle.life = 0;
  }
  if (!collisions.empty()) on_collision(collisions);
}

Vec3 Particles::Offset(const Particle& particle, float age) const {
  // Under drag the speed decays exponentially and the path nears velocity / drag: a speed of 10
  // with drag 2 stays within 5. Gravity is added undamped.
  const Vec2 flown = particle.velocity * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
  Vec3 offset = particle.start + Vec3{flown.x, flown.y - gravity * age * age / 2, 0};
  if (orbit.x != 0) {
    const float angle = 2 * kPi * (particle.phase + orbit.y * age);
    offset += Vec3{std::cos(angle), 0, std::sin(angle) * 0.6f} * orbit.x;
  }
  return offset;
}

void Particles::Draw(const VisualState& state) {
  if (!src) return;
  for (const Particle& particle : alive_) {
    const float age = time_ - particle.born, t = age / particle.life;
    // With fade {0.2, 0.5}, alpha is 0.5 at t = 0.1, full from 0.2 to 0.5, and 0.5 again at 0.75.
    // A share of 0 skips its division.
    const float alpha = std::min({1.f, fade.x > 0 ? t / fade.x : 1, fade.y > 0 ? (1 - t) / fade.y : 1});
    float angle = particle.rotation + particle.spin * age;
    if (align) {
      const Vec2 velocity = particle.velocity * std::exp(-drag * age);
      // This velocity is the slope of the flight in Offset, so a change to drag or gravity there
      // belongs here too.
      angle += std::atan2(velocity.y - gravity * age, velocity.x) / kRadians;
    }
    const Vec3 point = (trail ? particle.anchor : state.position) + Scaled(Offset(particle, age), state.scale);
    // Growth is quick at first: at half its life a particle has gone 87.5% of the way to its end
    // scale.
    const Vec2 growth = Lerp(from, to, 1 - (1 - t) * (1 - t) * (1 - t));
    const Vec2 extent = src.Size() * (particle.size / src.Size().x);
    const Transform2 to_screen = state.view.At(point) * Transform2::Of({}, 0, state.scale * Vec2{1, squash}) *
                                 Transform2::Of({}, -angle, growth);
    state.list.Draw(src, {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y}, to_screen,
                    {(state.tint * Lerp(kWhite, endTint, t)).Faded(alpha), blend});
  }
}

}  // namespace lk
