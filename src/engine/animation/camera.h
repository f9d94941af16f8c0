#pragma once

#include "engine/animation/visual.h"

namespace lk {

// The shots that a camera glides through, from position 0 to 1. Each is an x on the field and a zoom.
class DollyTrack : public Node {
  OBJECT(DollyTrack, Node);

  Vec2 ShotAt(float along) const;

  std::vector<Vec2> shots;
};

// Films the field. Its framing is given for a picture 1080 high; a wider screen sees more to the sides.
class Camera : public Node {
  OBJECT(Camera, Node);

  static constexpr float kFrameHeight = 1080;

  static Camera* Main();

  View CurrentView() const;
  Vec2 WorldToScreen(Vec3 point) const { return CurrentView().At(point)({}); }

  void Shake();
  // Goes to the dolly position at once.
  void Cut();

  // A layer fades over a few frames.
  void SetLayerShown(const std::string& layer, bool shown);
  bool IsLayerShown(const std::string& layer) const;
  float LayerAlpha(const std::string& layer) const;
  bool ShowsAllLayers() const { return faded_.empty(); }

  Ref<DollyTrack> path;
  float pathPosition = 0;  // It follows with a lag of about `damping` seconds.
  float damping = 0.4f;
  bool postEffect = true;  // The vignette, and the layer "Glow".

  float unitSize = 115;    // Of one unit at depth 0.
  float groundLine = 720;  // Where the ground at depth 0 is in the picture.
  float distance = 20, height = 8;
  float shakeSize = 9, shakeSeconds = 0.22f;

 private:
  struct FadedLayer {
    std::string name;
    bool shown;
    float alpha;
  };

  void Update() override;

  float along_ = 0, lead_ = 0;
  float shake_left_ = 0, shake_clock_ = 0;
  std::vector<FadedLayer> faded_;
};

}  // namespace lk
