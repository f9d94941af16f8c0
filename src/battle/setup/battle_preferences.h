#pragma once

namespace lk {

// Keys of the preferences store.
inline constexpr const char* kSpeedKey = "speed_type";      // 0, 1 or 2.
inline constexpr const char* kAutoSkillKey = "auto_skill";  // 1 for on.

}  // namespace lk
