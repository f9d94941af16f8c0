/*
 * Checks which quads a Flattener merges into a picture of its own and which it hands back
 * untouched. Helpers paint repeatable layers and lay them on whole pixels, and one builds a scene
 * from a frame number. A Flattener judges movement against the quads of the call before, so each
 * check needs an earlier call on the same object. The first test also compares a compositor that
 * lives through sixty frames with a new plain one for each frame, pixel for pixel.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/render/compositor.h"
#include "engine/render/flattener.h"

namespace lk {
namespace {

constexpr PixelRect kView{0, 0, 160, 100};

// Premultiplied pixels, clear, opaque and in between, in patches as a painted layer has them.
std::shared_ptr<const Bitmap> PaintedLayer(int width, int height, bool opaque, uint64_t seed) {
  Random random(seed);
  auto bitmap = std::make_shared<Bitmap>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int patch = (x / 9 + y / 7 + int(seed)) % 3;
      // Range leaves out its upper end, so the third kind of patch gets 1 to 254 and is not quite
      // opaque. Patches are 9 by 7 pixels, and the seed shifts which kind comes first.
      const int alpha = opaque || patch == 0 ? 255 : patch == 1 ? 0 : random.Range(1, 255);
      // No channel may exceed alpha in a premultiplied pixel. With alpha 0 the range is 0 to 0, so
      // clear pixels are all zero.
      const auto channel = [&] { return Pixel(random.Range(0, alpha + 1)); };
      bitmap->Row(y)[x] = Pixel(alpha) << 24 | channel() << 16 | channel() << 8 | channel();
    }
  }
  // The flag has to agree with the pixels: with it set, every alpha above was 255.
  bitmap->opaque = opaque;
  return bitmap;
}

// Puts the whole bitmap down one to one, with bounds cut to the view. A layer 120 wide at x = -70
// reaches to 50, so its bounds run from 0 to 50 while its transform keeps the -70.
Quad LaidAt(const std::shared_ptr<const Bitmap>& bitmap, int x, int y, Pixel color = kOpaqueWhite) {
  const PixelRect placed{x, y, x + bitmap->width, y + bitmap->height};
  return {bitmap, bitmap->Bounds().ToRect(), Transform2::Move({float(x), float(y)}), placed.Intersect(kView), color};
}

// Scenery of two tiles side by side, their layers in turn, that shakes and scrolls; a layer that flips to a pixel
// wider now and then; over it a still shade and a turning figure, as in a battle.
std::vector<Quad> ShakingScene(int frame, const std::vector<std::shared_ptr<const Bitmap>>& bitmaps) {
  static constexpr int kShake[][2] = {{0, 0}, {0, 0}, {3, 2}, {-2, 1}, {4, -3}, {1, 0}, {0, 0}, {0, 0}, {-1, 2}};
  const auto& [dx, dy] = kShake[frame % std::size(kShake)];
  // The shake repeats every nine frames, and each round scrolls five pixels further left. Frame 20
  // has shake {3, 2} and two full rounds, so x = -70 + 3 - 10 = -77 and y = 2.
  const int x = -70 + dx - frame / 9 * 5, y = dy;
  // Bitmap 3 is 121 wide but the tiles stay 120 apart, so on these frames the left ground tile
  // overlaps the right one by a column.
  const auto& ground = bitmaps[frame % 7 == 5 ? 3 : 2];
  std::vector<Quad> quads{{.bounds = kView, .color = 0xFF203040}};
  for (const auto& layer : {bitmaps[0], bitmaps[1], ground}) {
    const int top = layer == bitmaps[0] ? 0 : 40;
    const Pixel tint = layer == bitmaps[1] ? 0xC0C0C0C0 : kOpaqueWhite;
    quads.push_back(LaidAt(layer, x, y + top, tint));
    quads.push_back(LaidAt(layer, x + 120, y + top, tint));
  }
  quads.push_back(LaidAt(bitmaps[4], 0, 0));
  Quad figure = LaidAt(bitmaps[1], 0, 0);
  figure.source = {10, 10, 40, 30};
  // The source part is 40 by 30 from (10, 10), so its centre is (30, 25). Moving that to the
  // origin first makes the figure turn about its own middle, seven degrees a frame, at (80, 50).
  figure.transform = Transform2::Of({80, 50}, float(frame * 7), {0.8f, 0.8f}) * Transform2::Move({-30, -25});
  figure.bounds = kView;
  quads.push_back(figure);
  return quads;
}

TEST(Flattener, ShakingSceneryIsCopiedFromOnePictureAndLooksTheSame) {
  const std::vector<std::shared_ptr<const Bitmap>> bitmaps{
      PaintedLayer(120, 60, true, 1), PaintedLayer(120, 50, false, 2), PaintedLayer(120, 60, false, 3),
      PaintedLayer(121, 60, false, 4), PaintedLayer(160, 20, false, 5)};
  Compositor compositor;
  Flattener flattener;
  Bitmap kept(kView.right, kView.bottom);
  int flattened = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const std::vector<Quad> quads = ShakingScene(frame, bitmaps);
    // The result can be the argument itself, so the quads must outlive the reference.
    const std::vector<Quad>& flat = flattener.Flatten(quads, kView);
    flattened += flat.size() < quads.size();
    if (frame == 3) {
      // Each tile is a group of its own, and both share one picture.
      std::vector<const Bitmap*> pictures;
      for (const Quad& quad : flat) {
        // The plain fill has no bitmap, and the scene's own bitmaps are in the list, so what
        // remains was made by the flattener.
        if (quad.bitmap && std::find(bitmaps.begin(), bitmaps.end(), quad.bitmap) == bitmaps.end()) {
          pictures.push_back(quad.bitmap.get());
        }
      }
      ASSERT_EQ(pictures.size(), 2u);
      EXPECT_EQ(pictures[0], pictures[1]);
    }
    compositor.Draw(quads, kept.surface());
    Bitmap fresh(kView.right, kView.bottom);
    Compositor(Raster::Plain).Draw(quads, fresh.surface());
    ASSERT_TRUE(std::equal(kept.Row(0), kept.Row(kept.height), fresh.Row(0))) << "frame " << frame;
  }
  // The frames that stand still after a shake use the picture as well.
  EXPECT_GT(flattened, 50);
}

TEST(Flattener, LeavesAloneWhatStandsStillMovesApartOrIsNotCopiedOneToOne) {
  const auto sky = PaintedLayer(200, 120, true, 1), hills = PaintedLayer(200, 80, false, 2);
  const auto small_sky = PaintedLayer(30, 20, true, 3), small_hills = PaintedLayer(30, 20, false, 4);
  struct Case {
    const char* what;
    std::vector<Quad> before, now;
  };
  Quad turned = LaidAt(hills, 0, 30);
  turned.transform = Transform2::Of({1, 31}, 1, {1, 1});
  Quad cut = LaidAt(hills, 2, 31);
  // Uncut, the bounds would be {2, 31, 160, 100}. The layer moves along with the sky, but its
  // right edge stops at 100.
  cut.bounds = {2, 31, 100, 100};
  // Two halves of the same layers side by side, over a plain colour.
  const auto half = PaintedLayer(80, 60, true, 5), half_hills = PaintedLayer(80, 40, false, 6);
  const std::vector<Quad> twice{{.bounds = kView, .color = kOpaqueBlack},
                                LaidAt(half, 0, 0),
                                LaidAt(half, 80, 0),
                                LaidAt(half_hills, 0, 30),
                                LaidAt(half_hills, 80, 30)};
  const std::vector<Case> cases{
      {"still", {LaidAt(sky, 0, 0), LaidAt(hills, 0, 30)}, {LaidAt(sky, 0, 0), LaidAt(hills, 0, 30)}},
      {"apart", {LaidAt(sky, 0, 0), LaidAt(hills, 0, 30)}, {LaidAt(sky, 2, 1), LaidAt(hills, 0, 30)}},
      {"turned", {LaidAt(sky, 0, 0), turned}, {LaidAt(sky, 2, 1), turned}},
      {"cut", {LaidAt(sky, 0, 0), LaidAt(hills, 0, 30)}, {LaidAt(sky, 2, 1), cut}},
      {"twice, still", twice, twice},
      {"too small",
       {LaidAt(small_sky, 0, 0), LaidAt(small_hills, 0, 0)},
       {LaidAt(small_sky, 2, 1), LaidAt(small_hills, 2, 1)}},
  };
  for (const Case& each : cases) {
    // A new flattener for each case, so that no case is judged against the quads of another.
    Flattener flattener;
    flattener.Flatten(each.before, kView);
    // Equal addresses mean that the very vector passed in came back, not a copy with the same
    // quads.
    EXPECT_EQ(&flattener.Flatten(each.now, kView), &each.now) << each.what;
  }
  Flattener flattener;
  flattener.Flatten({LaidAt(sky, 0, 0), LaidAt(hills, 0, 30)}, kView);
  // The counterpart to the cases: both layers move by (2, 1) and become one quad. It is opaque
  // like the sky, whose area cut to the view is {2, 1, 160, 100} and holds the hills.
  const std::vector<Quad> moved{LaidAt(sky, 2, 1), LaidAt(hills, 2, 31)};
  const std::vector<Quad>& flat = flattener.Flatten(moved, kView);
  ASSERT_EQ(flat.size(), 1u);
  EXPECT_TRUE(flat[0].IsOpaque());
  EXPECT_EQ(flat[0].bounds, (PixelRect{2, 1, 160, 100}));
}

}  // namespace
}  // namespace lk
