#pragma once

#include "screens/common/outside_view.h"

namespace lk {

class Slider;

// The stand-in for a rewarded video, which the supply box and the free gems play.
class UIPopupAdCard : public OutsideView {
  OBJECT(UIPopupAdCard, OutsideView);

  void Close() override;

 private:
  void OnCreate() override;
  Routine Play();

  float seconds = 5;
  Ref<Slider> progressBar;
  Ref<Node> skipButton, finishButton;
};

}  // namespace lk
