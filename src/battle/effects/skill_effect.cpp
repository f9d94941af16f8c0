/*
 * Reads the look and sound of a skill from a JSON resource and keeps the result for the life of
 * the program, so callers share one object per path.
 */
#include "battle/effects/skill_effect.h"

#include <optional>

#include "base/files.h"
#include "base/record.h"

namespace lk {
namespace {

SkillEffect Parse(std::string_view text) {
  const Json json = Json::ParseOrThrow(text);
  const auto read = [&json](std::string_view key, auto& field) {
    // A key that is absent leaves the field at its default from the struct.
    if (json.Has(key)) ReadJson(json[key], field);
  };
  SkillEffect effect;
  std::string sound;
  read("attackEffect", effect.AttackEffect);
  read("muzzleEffect", effect.MuzzleEffect);
  read("hitEffect", effect.HitEffect);
  read("specialObject", effect.SpecialObject);
  read("attackEffectXPosition", effect.AttackEffectXPosition);
  read("hitEffectXPosition", effect.HitEffectXPosition);
  read("attackEffectYPosition", effect.AttackEffectYPosition);
  read("hitEffectYPosition", effect.HitEffectYPosition);
  read("isXFixed", effect.IsXFixed);
  read("xOffset", effect.XOffset);
  read("zOffset", effect.ZOffset);
  read("attackSound", sound);
  read("DarkLength", effect.DarkLength);
  effect.AttackSound = AudioClip::Load(sound);
  return effect;
}

}  // namespace

const SkillEffect* SkillEffect::Load(std::string_view path) {
  static std::map<std::string, std::optional<SkillEffect>, std::less<>> known;
  auto found = known.find(path);
  if (found == known.end()) {
    const auto text = ReadResource(std::string(path) + ".json");
    // A missing resource is remembered as an empty entry, so it is looked up once. If parsing
    // throws, nothing is stored and the next call reads again.
    found = known.emplace(path, text ? std::optional(Parse(*text)) : std::nullopt).first;
  }
  // The pointer stays valid because map entries do not move and none is erased.
  return found->second ? &*found->second : nullptr;
}

}  // namespace lk
