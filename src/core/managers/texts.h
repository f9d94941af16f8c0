#pragma once

#include "base/format.h"
#include "core/records/enums.h"

// The texts that screens show, in the player's language. Arguments fill the text's "{0}" items.
namespace lk {

// A key that the sheet lacks gives "" and is logged as an error. Ask HasText where a key may be missing.
std::string RequiredText(LanguageDataType section, std::string_view key);
bool HasText(LanguageDataType section, std::string_view key);

template <class... Args>
std::string UiText(std::string_view key, const Args&... args) {
  const std::string text = RequiredText(LanguageDataType::UI, key);
  return sizeof...(args) ? Format(text, args...) : text;
}

template <class... Args>
std::string EntityText(std::string_view key, const Args&... args) {
  const std::string text = RequiredText(LanguageDataType::ENTITY, key);
  return sizeof...(args) ? Format(text, args...) : text;
}

}  // namespace lk
