#pragma once

#include <string_view>

namespace lk {

class AudioSource;

// Plays nothing while voices are off, or when the hero has none.
void PlayKeyVoice(AudioSource& source, std::string_view heroId);

}  // namespace lk
