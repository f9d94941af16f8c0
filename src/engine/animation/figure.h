#pragma once

#include "engine/animation/skeleton_player.h"
#include "engine/ui/widget.h"

namespace lk {

// A figure in the interface, as tall as its box and with its feet at the bottom centre. Weapons and tall hats may
// reach beyond the box.
class Figure : public Widget, public SkeletonPlayer {
  OBJECT(Figure, Widget);

  // Puts on "Skins/<id>" and loops the animation. An id that has a skeleton of its own (a boss) gets that one, any
  // other the small one; "" shows nobody.
  void Show(std::string_view id, std::string_view animation = "display");

  bool shadow = true;

 protected:
  void Draw(const DrawState& state) override;

 private:
  void SetId(std::string_view id) { Show(id); }
  void Update() override;
};

}  // namespace lk
