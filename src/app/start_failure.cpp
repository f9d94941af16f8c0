/*
 * Turns the exception that stopped the start into a page with a title, a hint and a message in the
 * stored language. Texts are looked up by key in the text sheet, and a built-in fallback or the
 * exception's own words stand in when there is no row.
 */
#include "app/start_failure.h"

#include "base/files.h"
#include "base/format.h"
#include "base/start_failure.h"
#include "core/managers/language_manager.h"

namespace lk {

FailurePage DescribeStartFailure(const std::exception& error) {
  // The scene that would hold the texts has not started, so the sheet is read here.
  LanguageDataModel sheet;
  // A sheet that does not parse must not hide the failure being described, so its error is dropped
  // and the fallbacks serve.
  try {
    sheet = FromJsonText<LanguageDataModel>(ReadResource("Text Sheets/text_language.json").value_or(""));
  } catch (const JsonError&) {
  }
  const OptionManager::LanguageModeType language = OptionManager::StoredLanguage();
  const auto text = [&](std::string_view key, std::string_view fallback) {
    for (const LocalizationModel& row : sheet.UI) {
      if (row.Id == key) return LanguageManager::TextIn(row, language);
    }
    return std::string(fallback);
  };

  FailurePage failure{.script = OptionManager::ScriptOf(language)};
  failure.title = text("title_start_failed", "The game cannot start");
  failure.hint = text("message_start_failed_hint", "Press Esc or close the window.");
  const auto* known = dynamic_cast<const StartFailure*>(&error);
  // A StartFailure with a key has its text looked up and its place filled in; another exception is
  // shown as thrown.
  failure.message = known && !known->text_key.empty() ? Format(text(known->text_key, error.what()), known->place)
                                                      : std::string(error.what());
  return failure;
}

}  // namespace lk
