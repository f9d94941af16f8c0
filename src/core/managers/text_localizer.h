#pragma once

#include "core/records/enums.h"
#include "engine/scene/object.h"

namespace lk {

inline const char* ChoiceNames(LanguageDataType) { return "entity ui narrative"; }

// Fills its label from any section of the sheet: <TextLocalizer type="entity" key="temple_01_name"/>
// Every label already takes the interface text of its own `key`; this serves the others.
class TextLocalizer : public Behaviour {
  OBJECT(TextLocalizer, Behaviour);

  LanguageDataType type = LanguageDataType::UI;
  std::string key;
  bool disabled = false;

 protected:
  void OnCreate() override;
};

}  // namespace lk
