/*
 * Holds one set of JSON values for the whole process and mirrors it to a file. Open replaces the
 * set; the setters share Set, which rewrites the whole file through Save when a value really
 * changes. Reads come from memory only.
 */
#include "engine/device/preferences.h"

#include <cstdio>
#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace lk::Preferences {
namespace {

struct Store {
  std::string file;
  Json values = Json::Object();
  bool was_reset = false;
} store;

void Save() {
  // A failed write is only logged: the value stays in memory, and the next change writes
  // everything again.
  if (!store.file.empty() && !WriteFileAtomically(store.file, store.values.Dump())) {
    LogWarning("Preferences: cannot write " + store.file);
  }
}

void Set(std::string_view key, Json value) {
  // An equal value costs no write.
  if (const Json* old = store.values.Find(key); old && *old == value) return;
  store.values[key] = std::move(value);
  Save();
}

}  // namespace

void Open(std::string file) {
  // Also empties the values and clears was_reset, as the members not named take their defaults.
  store = {std::move(file)};
  if (!store.file.empty() && RemoveUnfinishedWrites(store.file) > 0) {
    LogWarning("Preferences: removed what an interrupted write left behind");
  }
  const auto text = ReadFile(store.file);
  // No file yet is an ordinary first start, not a reset.
  if (!text) return;
  // Valid JSON that is no object, such as [1], counts as damaged too.
  if (auto values = Json::Parse(*text); values && values->IsObject()) {
    store.values = std::move(*values);
    return;
  }
  const std::string aside = store.file + ".damaged";
  // Moved away, since the next Save writes to the old name. An earlier file set aside under this
  // name is replaced.
  std::rename(store.file.c_str(), aside.c_str());
  store.was_reset = true;
  LogWarning("Preferences: the file is damaged and was set aside as " + aside);
}

bool TakeWasReset() { return std::exchange(store.was_reset, false); }

bool HasKey(std::string_view key) { return store.values.Has(key); }

void DeleteKey(std::string_view key) {
  if (!HasKey(key)) return;
  store.values.Erase(key);
  Save();
}

int GetInt(std::string_view key, int fallback) {
  const Json* value = store.values.Find(key);
  return value && value->IsInteger() ? static_cast<int>(value->AsInt64()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json* value = store.values.Find(key);
  return value && value->IsNumber() ? static_cast<float>(value->AsDouble()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json* value = store.values.Find(key);
  return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

}  // namespace lk::Preferences
