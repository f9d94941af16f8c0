#include "core/managers/text_localizer.h"

#include "core/managers/font_setter.h"
#include "core/managers/texts.h"
#include "engine/scene/bind.h"
#include "engine/ui/text.h"

namespace lk {
namespace {

// Every label, as it is made, takes the forms of the language and the interface text of its `key`.
void PrepareLabel(Text& label) {
  FontSetter::Apply(label);
  if (!label.key.empty()) label.SetText(UiText(label.key));
}

[[maybe_unused]] const bool kLabelsArePrepared = (Text::prepare = PrepareLabel, true);

}  // namespace

BIND(TextLocalizer, type, key, disabled);

void TextLocalizer::OnCreate() {
  Text* label = node().Get<Text>();
  if (label && !disabled) label->SetText(RequiredText(type, key));
}

}  // namespace lk
