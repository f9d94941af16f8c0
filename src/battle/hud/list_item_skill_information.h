#pragma once

#include "engine/ui/controls.h"

namespace lk {

class CharacterIdentity;

// The banner that slides in to name a skill.
class ListItemSkillInformation : public Widget {
  OBJECT(ListItemSkillInformation, Widget);

  void ShowInformation(const CharacterIdentity& identity, int slot);
  bool IsAnimating() const { return slide_.IsRunning(); }

 protected:
  void OnCreate() override { ShowAt(0); }

 private:
  Routine SlideCoroutine();
  // From 0, off the screen, to 1.
  void ShowAt(float share);

  Ref<Image> characterImage, skillImage;
  Ref<Text> skillText;
  float hidePosition = 600;
  RoutineHandle slide_;
};

}  // namespace lk
