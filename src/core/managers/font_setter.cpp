#include "core/managers/font_setter.h"

#include "core/managers/option_manager.h"
#include "core/managers/repeated_behaviour.h"
#include "engine/scene/bind.h"
#include "engine/ui/text.h"

namespace lk {

BIND(FontSetter, useSecondaryFont, disabled);

void FontSetter::OnCreate() {
  Text* textToUse = node().Get<Text>();
  if (!textToUse || disabled) return;
  // Only Japanese and Chinese have a title font of their own; English and Korean take the interface font either way.
  using enum OptionManager::LanguageModeType;
  OptionManager* options = OptionManager::Instance();
  const auto language = options ? options->Language() : en;
  const bool hasTitleFont = language == ja || language == zh_chs || language == zh_cht;
  textToUse->SetFace(useSecondaryFont && hasTitleFont ? Typeface::Title : Typeface::Interface);
  Apply(*textToUse);
}

void FontSetter::Apply(Text& label) {
  OptionManager* options = OptionManager::Instance();
  if (!options) return;
  label.SetScript(OptionManager::ScriptOf(options->Language()));
  // Opens the font while the scene loads, and not in the first frame that shows it.
  bool& opened = label.style().face == Typeface::Title ? didSetMinimumFontSizeForSecondary : didSetMinimumFontSize;
  if (!std::exchange(opened, true))
    LayOutText("A", {.face = label.style().face, .script = label.style().script, .size = 200});
}

void FontSetter::PreventMultipleSetters() const { ReportIfRepeated(*this, " has multiple font setters!"); }

}  // namespace lk
