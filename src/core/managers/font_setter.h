#pragma once

#include "engine/scene/object.h"

// Every label takes the forms of the language when it is made, through the hook beside `TextLocalizer`, which also
// gives it the interface text of its `key`. The behaviour serves the labels that need another font.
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
