/*
 * Works out the view of the field from a position on a dolly track, and keeps the shake and the
 * fading layers. Update moves all of these on once a frame. CurrentView and LayerAlpha only read
 * them, so they can be asked any number of times in a frame.
 */
#include "engine/animation/camera.h"

#include "engine/scene/bind.h"
#include "engine/scene/world.h"

namespace lk {

BIND(DollyTrack, shots);
BIND(Camera, pathPosition, damping, postEffect, unitSize, groundLine, distance, height, shakeSize, shakeSeconds);

namespace {

constexpr float kLayerFadeSeconds = 0.15f;

float Approach(float value, float goal, float share) {
  // Coming to a full stop lets the picture stand still.
  return std::abs(goal - value) < 1e-4f ? goal : Lerp(value, goal, share);
}

}  // namespace

Vec2 DollyTrack::ShotAt(float along) const {
  if (shots.size() < 2) return shots.empty() ? Vec2{0, 1} : shots[0];
  // The shots lie evenly between 0 and 1: with five of them, 0.6 gives place 2.4, which is 40% of
  // the way from shots[2] to shots[3].
  const float place = std::clamp(along, 0.f, 1.f) * static_cast<float>(shots.size() - 1);
  // The cap keeps first + 1 inside the list when along is 1.
  const size_t first = std::min(static_cast<size_t>(place), shots.size() - 2);
  return Lerp(shots[first], shots[first + 1], place - static_cast<float>(first));
}

Camera* Camera::Main() { return Single<Camera>(); }

View Camera::CurrentView() const {
  const Vec2 screen = World::Current().screen_size, shot = path ? path->ShotAt(along_) : Vec2{0, 1};
  const float pixels = screen.y / kFrameHeight, unit = unitSize * shot.y * pixels;
  Vec2 origin{screen.x / 2, groundLine * pixels};
  if (shake_left_ > 0) {
    // Never upwards, where the lower edge of the map would show.
    const Vec2 swing{std::sin(shake_clock_ * 71), std::abs(std::cos(shake_clock_ * 43))};
    origin += swing * (shakeSize * pixels * shake_left_ / shakeSeconds);
  }
  return {Transform2::Of(origin, 0, {unit, unit}), {shot.x, height}, 1 / distance, shot.y, {0, 0, screen.x, screen.y}};
}

void Camera::Shake() { shake_left_ = shakeSeconds; }

// Both stages must jump. If lead_ stayed behind, along_ would glide back towards it.
void Camera::Cut() { along_ = lead_ = pathPosition; }

void Camera::SetLayerShown(const std::string& layer, bool shown) {
  // Read before the old entry goes, so that a layer switched back halfway through its fade carries
  // on from there.
  const float alpha = LayerAlpha(layer);
  std::erase_if(faded_, [&](const FadedLayer& faded) { return faded.name == layer; });
  faded_.push_back({layer, shown, alpha});
}

bool Camera::IsLayerShown(const std::string& layer) const {
  return std::none_of(faded_.begin(), faded_.end(),
                      [&](const FadedLayer& faded) { return faded.name == layer && !faded.shown; });
}

float Camera::LayerAlpha(const std::string& layer) const {
  for (const FadedLayer& faded : faded_) {
    if (faded.name == layer) return faded.alpha;
  }
  // No entry means fully shown, because Update drops the entries that have come back to 1.
  return 1;
}

void Camera::Update() {
  const float seconds = Time().delta;
  // Two lags in a row ease both the start and the end of a ride.
  const float share = damping > 0 ? 1 - std::exp(-2 * seconds / damping) : 1;
  lead_ = Approach(lead_, pathPosition, share);
  along_ = Approach(along_, lead_, share);

  shake_left_ = std::max(shake_left_ - seconds, 0.f);
  shake_clock_ = shake_left_ > 0 ? shake_clock_ + seconds : 0;

  for (FadedLayer& faded : faded_) {
    faded.alpha = std::clamp(faded.alpha + (faded.shown ? seconds : -seconds) / kLayerFadeSeconds, 0.f, 1.f);
  }
  std::erase_if(faded_, [](const FadedLayer& faded) { return faded.shown && faded.alpha >= 1; });
}

}  // namespace lk
