#pragma once

#include <string>
#include <string_view>

// The device's key-value store. Every change is on disk before the call returns. A key that is absent, or holds
// another kind of value, reads as the fallback.
namespace lk::Preferences {

// Starts afresh from that file. With "", as before the first call, the values live in memory only.
void Open(std::string file);

// Whether Open found the file damaged and set it aside, so that every value is back at its fallback. True once, for
// whoever tells the player.
bool TakeWasReset();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

}  // namespace lk::Preferences
