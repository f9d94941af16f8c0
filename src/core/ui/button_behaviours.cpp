/*
 * Runs a highlight sweep across an image, locks a button below a player level, and blinks a node.
 * The lock reads the level through the player_level callback, in Refresh to recolour and again in
 * OnClick, which either shows a toast or fires onClick. Until the callback yields a level, both do
 * nothing.
 */
#include "core/ui/button_behaviours.h"

#include "base/strings.h"
#include "core/managers/texts.h"
#include "core/ui/lobby_services.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

std::optional<int> PlayerLevel() {
  return ButtonRestrictor::player_level ? ButtonRestrictor::player_level() : std::nullopt;
}

}  // namespace

BIND(BlinkPulse, autoPulse, autoPulseRepeat, originalOffset, duration);

void BlinkPulse::OnStart() {
  if (autoPulse) Pulse(autoPulseRepeat);
}

// Hiding the image ends its sweep, which must neither freeze halfway nor stay off.
void BlinkPulse::OnActiveChanged(bool active) {
  node().As<Image>()->sweep = -1;
  if (active && autoPulse && autoPulseRepeat) Pulse(true);
}

void BlinkPulse::Pulse(bool repeat) {
  // A sweep still running has to end first, or two routines would write the same sweep value.
  StopRoutines();
  Start(Sweep(repeat));
}

Routine BlinkPulse::Sweep(bool repeat) {
  // With originalOffset at -1, t = 0.5 gives 0 and t = 1 gives 1; an offset of -0.5 reaches 1 at t
  // = 0.75 and the clamp holds it there.
  const auto apply = [this](float t) { node().As<Image>()->sweep = std::clamp(originalOffset + 2 * t, -1.f, 1.f); };
  do {
    co_await Tween(duration, Ease::Linear, apply);
  } while (repeat && duration > 0);
}

BIND(ButtonRestrictor, requiredUserLevel, onClick, additionalItemsToChange, whenLocked, OnClick);

void ButtonRestrictor::OnStart() {
  // The colours must be read before the first Refresh, which overwrites normalColor.
  originalNormaColor = node().As<Button>()->normalColor;
  originalPressedColor = node().As<Button>()->pressedColor;
  previousLevel = -1;
  Refresh();
}

void ButtonRestrictor::Refresh() {
  const std::optional<int> level = PlayerLevel();
  if (!level || *level == previousLevel) return;
  previousLevel = *level;
  const bool locked = *level < requiredUserLevel;
  const Color color = locked ? originalPressedColor : originalNormaColor;
  // Our buttons have no highlighted or selected state apart from the normal one, so this colours all three.
  node().As<Button>()->normalColor = color;
  for (const Ref<Widget>& item : additionalItemsToChange) item->tint = color;
  for (const Ref<Node>& mark : whenLocked) mark->SetActive(locked);
}

void ButtonRestrictor::OnClick() {
  const std::optional<int> level = PlayerLevel();
  if (!level) return;
  if (*level < requiredUserLevel) {
    return LobbyServices::Current()->ShowToast(UiText("message_avail_after_level", requiredUserLevel), true);
  }
  node().Visit([](Node& part) {
    if (Contains(part.name, "Tutorial")) part.SetActive(false);
    return part.IsActive();
  });
  onClick.Fire();
}

BIND(ToggleOnAndOff, frequency);

void ToggleOnAndOff::OnStart() {
  Repeat(frequency, [this] { Toggling(); });
}

// At frequency 1 the sine is positive for about 3.14 units of Time().now and then not for as long.
void ToggleOnAndOff::Toggling() { node().SetActive(std::sin(Time().now * frequency) > 0); }

}  // namespace lk
