#include "core/managers/text_localizer.h"

#include "core/managers/texts.h"
#include "engine/scene/bind.h"
#include "engine/ui/text.h"

namespace lk {

BIND(TextLocalizer, type, key, disabled);

void TextLocalizer::OnCreate() {
  Text* label = node().Get<Text>();
  if (label && !disabled) label->SetText(RequiredText(type, key));
}

}  // namespace lk
