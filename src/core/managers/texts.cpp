#include "core/managers/texts.h"

#include "base/log.h"
#include "core/managers/language_manager.h"

namespace lk {

bool HasText(LanguageDataType section, std::string_view key) {
  LanguageManager* manager = LanguageManager::Instance();
  return manager && manager->FindRow(section, key);
}

std::string RequiredText(LanguageDataType section, std::string_view key) {
  if (HasText(section, key)) return LanguageManager::Instance()->GetTextData(section, key);
  // Logged, so that a missing key is found instead of showing as a blank.
  LogError(Format("The text sheet has no \"{0}\"", key));
  return "";
}

}  // namespace lk
