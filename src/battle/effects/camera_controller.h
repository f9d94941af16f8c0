#pragma once

#include "engine/animation/camera.h"

namespace lk {

// Directs the battle's camera, and hides the scenery while a special skill plays.
class CameraController : public Behaviour {
  OBJECT(CameraController, Behaviour);

  static CameraController* Instance();

  void DollyInAlly() { virtualCamera->pathPosition = 0; }
  void DollyOut() { virtualCamera->pathPosition = 0.5f; }
  void DollyInEnemy() { virtualCamera->pathPosition = 1; }
  void ShakeCam() { virtualCamera->Shake(); }

  void HideBackground() { SetHiding(true); }
  void ShowBackground() { SetHiding(false); }
  // Only ever lengthens the darkness.
  void ShowBackgroundAfter(float after);

 private:
  void SetHiding(bool hiding);
  Routine ShowBackgroundAfterCoroutine(float after);

  Ref<Camera> virtualCamera;
  RoutineHandle showBackgroundAfterCoroutine;
  bool isHiding = false;
  float leftTime = 0;
};

// Picks, once, the track that suits the screen's shape for the camera that carries it.
class DollyTrackSelector : public Behaviour {
  OBJECT(DollyTrackSelector, Behaviour);

 protected:
  void OnCreate() override;

 private:
  Ref<DollyTrack> normalPath, path43;
};

}  // namespace lk
