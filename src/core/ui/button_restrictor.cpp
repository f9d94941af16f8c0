#include "core/ui/button_restrictor.h"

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

BIND(ButtonRestrictor, requiredUserLevel, onClick, additionalItemsToChange, whenLocked, OnClick);

void ButtonRestrictor::OnStart() {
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

}  // namespace lk
