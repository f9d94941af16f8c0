#pragma once

#include "engine/scene/object.h"

// Every label takes the font of the language, and the interface text of its `key`, when it is created. The behaviour
// serves the labels that need something else.
namespace lk {

class Text;

class FontSetter : public Behaviour {
  OBJECT(FontSetter, Behaviour);

  // Gives the label the current language's forms of the characters that Chinese, Japanese and Korean share.
  static void Apply(Text& label);
  void PreventMultipleSetters() const;

  // Whether the language's interface font, and its title font, have been opened.
  static inline bool didSetMinimumFontSize = false, didSetMinimumFontSizeForSecondary = false;
  bool useSecondaryFont = false;  // The title font, in the languages that have one.
  bool disabled = false;

 protected:
  void OnCreate() override;
};

}  // namespace lk
