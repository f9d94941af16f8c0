/*
 * Sets the click sound once, when the behaviour is created, and leaves a node without a button
 * alone; a separate check reports repeated setters.
 */
#include "core/managers/button_sound_setter.h"

#include "core/managers/repeated_behaviour.h"
#include "core/managers/sound_manager.h"
#include "engine/scene/bind.h"
#include "engine/ui/controls.h"

namespace lk {

BIND(ButtonSoundSetter);

void ButtonSoundSetter::OnCreate() {
  if (auto* button = node().Get<Button>()) button->sound = SoundManager::kClickSound;
}

void ButtonSoundSetter::PreventMultipleSetters() const {
  ReportIfRepeated(*this, " has multiple button sound setters!");
}

}  // namespace lk
