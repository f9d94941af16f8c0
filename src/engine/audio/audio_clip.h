#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lk {

// What is known of a sound without decoding it.
struct Recording {
  std::string path;  // As resources are named, in lower case.
  std::string file;
  float seconds = 0;
};

// Names a sound of the content, or nothing. Cheap to copy, and usable as the key of a map.
class AudioClip {
 public:
  // Nothing when there is no such sound. The path has no ending and may be in any letter case.
  static AudioClip Find(std::string_view path);
  // The same for a sound that has to exist: a missing one is logged as an error. "" is nothing.
  static AudioClip Load(std::string_view path);

  explicit operator bool() const { return recording_ != nullptr; }
  const Recording* recording() const { return recording_; }
  float Length() const { return recording_ ? recording_->seconds : 0; }
  bool operator==(const AudioClip&) const = default;
  bool operator<(const AudioClip& other) const { return std::less<>()(recording_, other.recording_); }

 private:
  const Recording* recording_ = nullptr;
};

void ParseValue(std::string_view text, AudioClip& value);

}  // namespace lk
