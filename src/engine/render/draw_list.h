#pragma once

#include <memory>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/render/sprite.h"

namespace lk {

struct TextLayout;

enum class Blend { Normal, Add };

struct Paint {
  Color color = kWhite;  // Multiplies the picture.
  Blend blend = Blend::Normal;
  Color overlay = kClear;  // The picture's shape is washed with this colour, as strongly as its alpha says.
  float sweep = -1;        // A slanted band of light crosses the picture as this goes from -1 to 1.
  float radial = 1;        // Only this share is drawn, clockwise from the top.
  bool operator==(const Paint&) const = default;
};

struct DrawCommand {
  enum class Kind { Fill, Picture, NineSlice, Text };

  Kind kind = Kind::Fill;
  const Picture* picture = nullptr;
  Rect source;           // Picture: the part to draw, in the picture's pixels.
  Rect rect;             // Where it goes, before `transform`.
  Transform2 transform;  // To pixels of the screen; y points down.
  Rect clip;             // In pixels of the screen.
  Paint paint;
  std::shared_ptr<const TextLayout> text;
  float outline = 0;  // Text: the outline's width. Its colour is `paint.overlay`.
  bool operator==(const DrawCommand&) const = default;
};

// One frame's picture, back to front. Two equal lists look the same, so the window draws only what differs.
class DrawList {
 public:
  void Reset(Vec2 screen_size) {
    commands_.clear();
    clip = {0, 0, screen_size.x, screen_size.y};
  }

  void Fill(const Rect& rect, const Transform2& transform, const Paint& paint) {
    Add({DrawCommand::Kind::Fill, nullptr, {}, rect, transform, clip, paint});
  }
  // The whole picture over `rect`, keeping its borders if it is a nine-slice. Borders shrink where `rect` is too small.
  void Draw(Sprite sprite, const Rect& rect, const Transform2& transform, const Paint& paint) {
    if (!sprite) return;
    const auto kind = sprite.IsSliced() ? DrawCommand::Kind::NineSlice : DrawCommand::Kind::Picture;
    Add({kind, sprite.picture(), {0, 0, sprite.Size().x, sprite.Size().y}, rect, transform, clip, paint});
  }
  void DrawPart(Sprite sprite, const Rect& source, const Rect& rect, const Transform2& transform, const Paint& paint) {
    if (sprite) Add({DrawCommand::Kind::Picture, sprite.picture(), source, rect, transform, clip, paint});
  }
  // `rect` is the block's place and size.
  void DrawText(std::shared_ptr<const TextLayout> text, const Rect& rect, const Transform2& transform, Color color,
                float outline, Color outline_color) {
    Add({DrawCommand::Kind::Text,
         nullptr,
         {},
         rect,
         transform,
         clip,
         {color, Blend::Normal, outline_color},
         std::move(text),
         outline});
  }

  const std::vector<DrawCommand>& commands() const { return commands_; }

  Rect clip;  // Applies to what is added from now on.

 private:
  void Add(DrawCommand&& command) {
    if (command.paint.color.a <= 0 || command.transform.Bounds(command.rect).Intersect(clip).Empty()) return;
    commands_.push_back(std::move(command));
  }

  std::vector<DrawCommand> commands_;
};

}  // namespace lk
