#pragma once

#include <functional>
#include <optional>

#include "engine/scene/event.h"
#include "engine/ui/widget.h"

namespace lk {

// Locks its button below a player level. The button's tap is "OnClick", and `onClick` names the real handler.
class ButtonRestrictor : public Behaviour {
  OBJECT(ButtonRestrictor, Behaviour);

  // The signed-in player's level; nothing before the sign-in. The gateway provides it.
  static inline std::function<std::optional<int>()> player_level;

  void Refresh();
  void OnClick();

  int requiredUserLevel = 1;
  Event onClick;

 private:
  void OnStart() override;
  void Update() override { Refresh(); }

  Color originalNormaColor = kBlack, originalPressedColor = kBlack;
  std::vector<Ref<Widget>> additionalItemsToChange;  // Only what lies outside the button: it tints its children.
  std::vector<Ref<Node>> whenLocked;
  int previousLevel = -1;
};

}  // namespace lk
