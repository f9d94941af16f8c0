/*
 * Looks sounds up by lower-cased path and remembers each one found, with its length, so that a
 * clip is just a pointer into that table.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <unordered_map>

#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"

namespace lk {

AudioClip AudioClip::Find(std::string_view path) {
  static std::unordered_map<std::string, Recording> recordings;
  const std::string name = ToLower(path);
  auto found = recordings.find(name);
  if (found == recordings.end()) {
    const auto file = FindResource(name + ".ogg");
    OggVorbis_File stream;
    if (!file || ov_fopen(file->c_str(), &stream) != 0) return {};
    // Entries are never removed and keep their address when the map grows, so clips stay valid and
    // equal paths compare equal. Misses are not stored and are looked up again.
    found = recordings.emplace(name, Recording{name, *file, float(ov_time_total(&stream, -1))}).first;
    ov_clear(&stream);
  }
  AudioClip clip;
  clip.recording_ = &found->second;
  return clip;
}

AudioClip AudioClip::Load(std::string_view path) {
  const AudioClip clip = Find(path);
  if (!clip && !path.empty()) LogError("Missing sound: " + std::string(path));
  return clip;
}

void ParseValue(std::string_view text, AudioClip& value) { value = AudioClip::Load(text); }

}  // namespace lk
