#pragma once

#include "engine/ui/widget.h"

namespace lk {

// Points at the control that it stands in until the tutorial's first floors have been played.
class TutorialHand : public Widget {
  OBJECT(TutorialHand, Widget);

 private:
  void Update() override;

  Ref<Widget> pointer;
};

}  // namespace lk
