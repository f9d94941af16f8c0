/*
 * Reads the text sheet into three maps by key, one for each section, and answers lookups in the
 * current language. Loading happens at creation or at the first lookup, whichever comes first, and
 * UseSheet can replace all the texts later.
 */
#include "core/managers/language_manager.h"

#include "base/files.h"
#include "core/managers/option_manager.h"
#include "engine/scene/bind.h"

namespace lk {

BIND(LanguageManager);

void LanguageManager::OnCreate() {
  if (!loaded_) LoadData();
}

void LanguageManager::LoadData() {
  // Set before the read, so that a lookup does not load again, even when the file is missing and
  // the sheet stays empty.
  loaded_ = true;
  UseSheet(FromJsonText<LanguageDataModel>(ReadResource("Text Sheets/text_language.json").value_or("")));
}

void LanguageManager::UseSheet(LanguageDataModel sheet) {
  const auto index = [](std::vector<LocalizationModel>& rows) {
    Section section;
    for (LocalizationModel& row : rows)
      section.try_emplace(std::string(row.Id), std::move(row));  // The first row wins.
    return section;
  };
  entity = index(sheet.Entity);
  ui = index(sheet.UI);
  narrative = index(sheet.Narrative);
  // Keeps OnCreate from replacing a sheet that was handed in earlier.
  loaded_ = true;
}

const LocalizationModel* LanguageManager::FindRow(LanguageDataType section, std::string_view key) {
  if (!loaded_) LoadData();
  const auto find = [&](const Section& rows) {
    // The map's transparent comparison takes the string_view as it is, without building a string
    // for each lookup.
    const auto found = rows.find(key);
    // The pointer leads into the map, so it must not be kept past the next UseSheet.
    return found == rows.end() ? nullptr : &found->second;
  };
  switch (section) {
    case LanguageDataType::ENTITY: return find(entity);
    case LanguageDataType::UI: return find(ui);
    case LanguageDataType::NARRATIVE: return find(narrative);
  }
  return nullptr;
}

std::string LanguageManager::GetTextData(LanguageDataType dataTpye, std::string_view key, bool askTag) {
  const LocalizationModel* row = FindRow(dataTpye, key);
  if (!row) return "";
  return askTag ? row->Tag : TextIn(*row, Options().Language());
}

std::string LanguageManager::TextIn(const LocalizationModel& row, OptionManager::LanguageModeType language) {
  using enum OptionManager::LanguageModeType;
  switch (language) {
    case ko: return row.Korean;
    case ja: return row.Japanese.value_or(row.English);
    case zh_chs: return row.ChineseSimplified.value_or(row.English);
    case zh_cht: return row.ChineseTraditional.value_or(row.English);
    default: return row.English;
  }
}

}  // namespace lk
