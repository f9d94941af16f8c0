#pragma once

#include "core/records/enums.h"
#include "engine/scene/object.h"

// Every label takes the font of the language, and the interface text of its `key`, when it is created. These
// behaviours serve the labels that need something else.
namespace lk {

class Text;

inline const char* ChoiceNames(LanguageDataType) { return "entity ui narrative"; }

// Fills its label from any section of the sheet: <TextLocalizer type="entity" key="temple_01_name"/>
class TextLocalizer : public Behaviour {
  OBJECT(TextLocalizer, Behaviour);

  LanguageDataType type = LanguageDataType::UI;
  std::string key;
  bool disabled = false;

 protected:
  void OnCreate() override;
};

class FontSetter : public Behaviour {
  OBJECT(FontSetter, Behaviour);

  // Gives the label the current language's forms of the characters that Chinese, Japanese and Korean share.
  static void Apply(Text& label);
  void PreventMultipleSetters() const;

  // Whether the language's interface font, and its title font, have been opened.
  static inline bool didSetMinimumFontSize = false, didSetMinimumFontSizeForSecondary = false;
  bool useSecondaryFont = false;  // The title font.
  bool disabled = false;

 protected:
  void OnCreate() override;
};

// Logs an error, the node's name and the complaint, when the node carries several behaviours of this one's class.
void ReportIfRepeated(const Behaviour& behaviour, std::string_view complaint);

}  // namespace lk
