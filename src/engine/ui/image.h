#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace lk {

enum class Fit { Contain, Cover, Stretch, Tile };
enum class FillMode { Horizontal, Vertical, Radial };
inline const char* ChoiceNames(Fit) { return "contain cover stretch tile"; }
inline const char* ChoiceNames(FillMode) { return "horizontal vertical radial"; }
inline const char* ChoiceNames(Blend) { return "normal add"; }

// A picture. Given one side, the other follows its shape; a nine-slice always takes the whole rectangle.
class Image : public Widget {
  OBJECT(Image, Widget);

  void SetSprite(Sprite sprite);
  // A missing picture is logged as an error.
  void SetSrc(std::string_view path) { SetSprite(Sprite::Load(path)); }
  Sprite sprite() const { return sprite_; }

  bool enabled = true;  // Off hides the picture, but not the children.
  Color color = kWhite;
  Fit fit = Fit::Contain;
  Blend blend = Blend::Normal;
  FillMode fillMode = FillMode::Horizontal;
  float fillAmount = 1;
  float sweep = -1;        // A highlight crosses the picture from -1 to 1.
  float fade = 1;          // How much of it shows, apart from its colour.
  Color overlay = kClear;  // Washes the picture's shape; the alpha is the amount.
  Vec2 scrollOffset;       // Tiles only, in tiles.
  Vec2 scrollSpeed;        // Tiles a second.
  Vec2 tiles;              // How many across and down; 0 keeps the picture's own size.

 protected:
  float ContentWidth() override;
  float ContentHeight(float width) override;
  void Draw(const DrawState& state) override;

 private:
  void DrawTiles(const DrawState& state, const Paint& paint) const;

  Sprite sprite_;
};

}  // namespace lk
