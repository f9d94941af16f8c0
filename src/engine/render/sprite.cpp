/*
 * Looks pictures up by path in an index that is read from pictures.json on the first lookup. A
 * sprite is a pointer into that one shared map, which is not changed afterwards.
 */
#include "engine/render/sprite.h"

#include <unordered_map>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"

namespace lk {
namespace {

// Each entry of the index is a width and a height, then the borders of a nine-slice.
std::unordered_map<std::string, Picture> ReadIndex() {
  std::unordered_map<std::string, Picture> pictures;
  const Json index = Json::Parse(ReadResource("pictures.json").value_or("")).value_or(Json());
  for (const auto& [path, numbers] : index.Members()) {
    // Numbers that an entry lacks count as 0, so [64, 32] is a plain picture of 64 by 32.
    const auto at = [&numbers = numbers](size_t i) { return i < numbers.Size() ? float(numbers.At(i).AsInt()) : 0.f; };
    pictures[path] = {path, {at(0), at(1)}, {at(2), at(3), at(4), at(5)}};
  }
  return pictures;
}

}  // namespace

Sprite Sprite::Find(std::string_view path) {
  static const auto pictures = ReadIndex();
  Sprite sprite;
  // Only the path asked for is lowered, so the index has to list its paths in lower case.
  if (const auto found = pictures.find(ToLower(path)); found != pictures.end()) sprite.picture_ = &found->second;
  return sprite;
}

Sprite Sprite::Load(std::string_view path) {
  const Sprite sprite = Find(path);
  if (!sprite && !path.empty()) LogError("Missing picture: " + std::string(path));
  return sprite;
}

}  // namespace lk
