#pragma once

#include "base/record.h"
#include "core/managers/option_manager.h"
#include "core/managers/texts.h"
#include "engine/scene/world.h"

namespace lk {

struct LocalizationModel {
  std::string Id, Tag, Korean, English;
  // An absent cell shows the English text; an empty one shows nothing.
  std::optional<std::string> Japanese, ChineseSimplified, ChineseTraditional;
  RECORD(LocalizationModel, Id, Tag, Korean, English, Japanese, ChineseSimplified, ChineseTraditional);
};

struct LanguageDataModel {
  std::vector<LocalizationModel> Entity, UI, Narrative;
  RECORD(LanguageDataModel, Entity, UI, Narrative);
};

// Holds the text sheet, which carries the five languages side by side.
class LanguageManager : public Behaviour {
  OBJECT(LanguageManager, Behaviour);

  static LanguageManager* Instance() { return Single<LanguageManager>(); }

  void LoadData();
  void UseSheet(LanguageDataModel sheet);
  // The key's text in the current language, or its tag; "" for a key that the section lacks.
  std::string GetTextData(LanguageDataType dataTpye, std::string_view key, bool askTag = false);
  // A row's text in that language.
  static std::string TextIn(const LocalizationModel& row, OptionManager::LanguageModeType language);
  const LocalizationModel* FindRow(LanguageDataType section, std::string_view key);

 protected:
  void OnCreate() override;

 private:
  // Indexed rather than searched row by row, for speed: a screen looks up hundreds of keys as it opens.
  using Section = std::map<std::string, LocalizationModel, std::less<>>;

  Section entity, ui, narrative;
  bool loaded_ = false;
};

}  // namespace lk
