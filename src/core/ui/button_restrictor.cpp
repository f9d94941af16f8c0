#include "core/ui/button_restrictor.h"

#include "base/log.h"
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

// A lock on a node that is no button is a slip in its layout: it is told once and changes nothing, and the rest of
// the screen goes on being built.
void ButtonRestrictor::OnStart() {
  const Button* button = node().As<Button>();
  if (!button) {
    const std::string place = node().parent() ? node().parent()->name + "/" : "";
    return LogError(Format("ButtonRestrictor: {0}{1} is no button, so it is not locked", place, node().name));
  }
  originalNormaColor = button->normalColor;
  originalPressedColor = button->pressedColor;
  previousLevel = -1;
  Refresh();
}

void ButtonRestrictor::Refresh() {
  Button* button = node().As<Button>();
  const std::optional<int> level = PlayerLevel();
  if (!button || !level || *level == previousLevel) return;
  previousLevel = *level;
  const bool locked = *level < requiredUserLevel;
  const Color color = locked ? originalPressedColor : originalNormaColor;
  // Our buttons have no highlighted or selected state apart from the normal one, so this colours all three.
  button->normalColor = color;
  for (const Ref<Widget>& item : additionalItemsToChange) item->tint = color;
  for (const Ref<Node>& mark : whenLocked) mark->SetActive(locked);
}

void ButtonRestrictor::OnClick() {
  const std::optional<int> level = PlayerLevel();
  if (!level) return;
  if (*level < requiredUserLevel) {
    return LobbyServices::Current()->ShowToast(UiText("message_avail_after_level", requiredUserLevel), true);
  }
  // The tutorial's pointers on the button: what is switched on, named so and more than a bare container, whether a
  // behaviour rides on it or it is a picture, text or control of its own. A plain box that paints a colour or a
  // background is a picture too.
  std::vector<Ref<Node>> pointers;
  node().Visit([&](Node& part) {
    if (!part.IsActive()) return false;
    const Widget* box = &part.Class() == &Widget::StaticClass() ? part.As<Widget>() : nullptr;
    const bool bare = part.behaviours().empty() &&
                      (&part.Class() == &Node::StaticClass() || (box && box->fillColor.a <= 0 && !box->bg));
    if (!bare && Contains(part.name, "Tutorial")) pointers.emplace_back(&part);
    return true;
  });
  for (const Ref<Node>& pointer : pointers) pointer->SetActive(false);
  onClick.Fire();
}

}  // namespace lk
