#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"

namespace lk {

// What is known of a picture without decoding it. Pictures are listed once and never move.
struct Picture {
  std::string path;
  Vec2 size;
  Insets slice;  // The nine-slice borders; all 0 for a plain picture.
};

// Names a picture of the content, or nothing. Cheap to copy; the pixels are loaded when they are first drawn.
class Sprite {
 public:
  Sprite() = default;
  // Nothing when there is no such picture. The path has no ending and may be in any letter case.
  static Sprite Find(std::string_view path);
  // The same for a picture that has to exist: a missing one is logged as an error. "" is nothing.
  static Sprite Load(std::string_view path);

  explicit operator bool() const { return picture_ != nullptr; }
  const Picture* picture() const { return picture_; }
  Vec2 Size() const { return picture_ ? picture_->size : Vec2{}; }
  bool IsSliced() const { return picture_ && picture_->slice != Insets{}; }
  bool operator==(const Sprite&) const = default;

 private:
  const Picture* picture_ = nullptr;
};

}  // namespace lk
