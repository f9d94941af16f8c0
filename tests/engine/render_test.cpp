/*
 * Checks the drawing code from text layout and pixel arithmetic up to whole frames. Simple cases
 * record into a DrawList and read pixels from a screenshot; frame tests pass the list through a
 * Painter, whose quads a Compositor draws into a bitmap kept between frames. Fast paths are held
 * against a plain reference: eight lanes against one pixel, partial redraws against a fresh
 * picture, resampling during decoding against resizing afterwards. Painter and Compositor remember
 * earlier frames, so these tests depend on the order of their calls and repeat frames until the
 * painter has settled.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>

#include "base/files.h"
#include "base/random.h"
#include "base/utf8.h"
#include "engine/render/compositor.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/render/presenter.h"

namespace lk {
namespace {

constexpr Vec2 kScreen{320, 200};
constexpr Rect kAll{0, 0, kScreen.x, kScreen.y};

// Rebuilds the lines from the glyphs, which must come line by line. A change of pen.y starts a new
// line, while glyphs of different sizes on one baseline stay together.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::vector<std::string> lines;
  // No first baseline may equal this value, since the first glyph has to open a line before
  // lines.back() is used.
  float baseline = -1;
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
    lines.back() += Utf8::Encode(glyph.character);
  }
  return lines;
}

// List and picture have the same size, so the coordinates drawn at are also the pixels to read.
std::shared_ptr<Bitmap> Render(const std::function<void(DrawList&)>& draw) {
  DrawList list;
  list.Reset(kScreen);
  draw(list);
  return Screenshot(list, kScreen);
}

// The shift binds tighter than the mask: 0xFF204060 gives 0x40.
int Green(const Bitmap& bitmap, int x, int y) { return bitmap.Row(y)[x] >> 8 & 255; }

TEST(Sprite, PathsIgnoreCaseAndCannotLeaveTheContent) {
  EXPECT_TRUE(Sprite::Find("UI/panel").IsSliced());
  EXPECT_EQ(Sprite::Find("ui/PANEL"), Sprite::Find("UI/panel"));
  // "UI/../UI/panel" would lead back to a sprite that exists, yet it is refused for its form, as
  // is the leading slash.
  for (const char* path : {"", "UI", "UI/nothing", "UI/../UI/panel", "/UI/panel"})
    EXPECT_FALSE(Sprite::Find(path)) << path;
}

TEST(TextLayout, BreaksLinesAsEachLanguageDoes) {
  const struct {
    Script script;
    // The width of `widest` is the line limit. With "one two t" the word "three" does not fit and
    // moves down whole, while the space before it stays on the first line.
    std::string text, widest;
    std::vector<std::string> lines;
  } cases[] = {
      {Script::Korean, "one two three", "one two t", {"one two ", "three"}},
      {Script::Korean, "mmmmmm", "mmmm", {"mmmm", "mm"}},
      {Script::Korean, "a\r\nb", "mmmm", {"a", "b"}},
      {Script::Korean, "등불 지기들", "등불 지기", {"등불 ", "지기들"}},
      {Script::Japanese, "灯火の砦。旅", "灯火の砦", {"灯火の", "砦。旅"}},
      {Script::Japanese, "灯火のポー", "灯火のポ", {"灯火の", "ポー"}},
      {Script::Japanese, "灯火のキャ", "灯火のキ", {"灯火の", "キャ"}},
      {Script::Japanese, "灯火の砦。旅だ。", "灯火の砦。旅", {"灯火の砦。", "旅だ。"}},
      // A word of katakana goes to the next line whole, unless it is wider than a line; the middle dot parts words.
      {Script::Japanese, "灯火のランタン", "灯火のラン", {"灯火の", "ランタン"}},
      {Script::Japanese, "ランタンランタン", "ランタン", {"ランタン", "ランタン"}},
      {Script::Japanese, "ランタン・キー", "ランタン・キ", {"ランタン・", "キー"}},
  };
  for (const auto& c : cases) {
    const TextStyle style{.script = c.script};
    // Measuring a text in the same style ties the limit to the font's own widths, so the cases
    // need no numbers that change with the font.
    const float width = LayOutText(c.widest, style)->size.x;
    const auto layout = LayOutText(c.text, style, width);
    EXPECT_EQ(LinesOf(*layout), c.lines);
    EXPECT_LE(layout->size.x, width + 0.01f);
    // Every case breaks into exactly two lines, each 1.25 times the size high: 80 at the default
    // size of 32.
    EXPECT_FLOAT_EQ(layout->size.y, 2 * 1.25f * style.size);
  }
}

TEST(TextLayout, ReadsMarkupOnlyWhenAsked) {
  const std::string text = "a<size=64><color=#f00>b</color></size>c<size=x></size>";
  // Without the option the tags are ordinary characters and come out as they went in.
  EXPECT_EQ(LinesOf(*LayOutText(text, {})), std::vector{text});

  const auto marked = LayOutText(text, {.markup = true});
  // "x" is no size, so that tag stays as text together with its closing tag, while the valid pairs
  // around b vanish.
  EXPECT_EQ(LinesOf(*marked), std::vector<std::string>{"abc<size=x></size>"});
  EXPECT_EQ(marked->glyphs[1].size, 64);
  EXPECT_EQ(marked->glyphs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(marked->glyphs[2].size, 32);
  // The largest glyph sets the height of the line: 1.25 * 64 = 80, although a and c are 32.
  EXPECT_EQ(marked->size.y, 80);
}

TEST(TextLayout, ShowsInvalidTextAndUnknownCharactersAsMarks) {
  // The byte 0xFF cannot occur in UTF-8 and turns into one mark, and the text after it is still
  // read. The "!" also ends the hex escape, which a letter from a to f would extend.
  EXPECT_EQ(LinesOf(*LayOutText("a\xFF!", {})), std::vector<std::string>{"a\uFFFD!"});
  const uint32_t mark = Font::Find(Utf8::kReplacement, {}).index;
  // Glyph 0 is what a font shows for a missing character, so the mark must be a glyph of its own.
  EXPECT_NE(mark, 0u);
  EXPECT_EQ(Font::Find(0x10FFFF, {}).index, mark);
  // The two characters come from different fonts, so a glyph index means something only together
  // with its font.
  EXPECT_NE(Font::Find(U'砦', {}).font, Font::Find(U'a', {}).font);
}

TEST(Renderer, LeavesNoSeamsAtFractionalScales) {
  for (const float scale : {0.37f, 0.5f, 0.613f, 0.6667f, 0.91f}) {
    const auto picture = Render([&](DrawList& list) {
      const auto place = Transform2::Of({3.3f, 2.5f}, 0, {scale, scale});
      // With a full white overlay every pixel that is wholly covered has green 255, so a lower
      // value betrays a gap.
      list.Draw(Sprite::Load("UI/button_teal"), {0, 0, 331, 150}, place, {.overlay = kWhite});
    });
    // The area checked stays well inside the outer edges, which may be soft. At scale 0.5 it runs
    // from x = 25 to 144, while the sprite reaches from 3.3 to 168.8.
    for (int x = int(50 * scale); x < int(290 * scale); ++x) {
      for (int y = int(30 * scale); y < int(120 * scale); ++y) ASSERT_EQ(Green(*picture, x, y), 255) << scale;
    }
  }
}

// A rectangle holds the pixels whose centres it holds, and those it misses by a hair; an edge far off, endless or not a
// number lies a million pixels out.
TEST(PixelRect, TakesThePixelsWhoseCentresItHolds) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    float edge;
    int pixel;
  } cases[] = {{0, 0},           {0.49f, 0},      {0.5f, 0},          {0.505f, 0},
               {0.51f, 1},       {2.9f, 3},       {-0.49f, 0},        {-0.5f, -1},
               {-1.2f, -1},      {-1.6f, -2},     {-3, -3},           {-2.51f, -3},
               {-2.49f, -2},     {1e9f, 1000000}, {inf, 1000000},     {-1e9f, -1000000},
               {-inf, -1000000}, {nan, -1000000}, {123456.5f, 123456}};
  for (const auto& c : cases) {
    // A left edge and a bottom edge round by the same table, so two rectangles that meet at 0.5
    // share the boundary 0, with neither a gap nor a pixel covered twice.
    EXPECT_EQ(PixelRect::Of({c.edge, 0, 0, 0}).left, c.pixel) << c.edge;
    EXPECT_EQ(PixelRect::Of({0, 0, 0, c.edge}).bottom, c.pixel) << c.edge;
  }
}

TEST(Pixel, RoundsEachChannelToTheNearestAndPremultiplies) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each value is multiplied by alpha and 255 and then rounded: 0.0019 gives 0.48 and so 0, 0.002
  // gives 0.51 and so 1, and 0.4 at alpha 0.5 gives 51. Values outside 0 to 1 are clamped, and NaN
  // counts as 0.
  const struct {
    float value, alpha;
    Pixel channel;
  } cases[] = {{0, 1, 0},      {0.0019f, 1, 0},  {0.002f, 1, 1}, {0.5f, 1, 128}, {1, 1, 255},
               {1, 0.5f, 128}, {0.4f, 0.5f, 51}, {-1, 1, 0},     {2, 1, 255},    {nan, 1, 0}};
  for (const auto& c : cases) {
    const Pixel pixel = ToPixel({c.value, 0, c.value, c.alpha});
    // Red and blue carry the same value, so both places in the pixel are checked at once.
    EXPECT_EQ(pixel >> 16 & 255, c.channel) << c.value << " " << c.alpha;
    EXPECT_EQ(pixel & 255, c.channel) << c.value << " " << c.alpha;
  }
  EXPECT_EQ(ToPixel({1, 1, 1, 0.5f}) >> 24, 128u);
}

TEST(Renderer, CopiesAPictureAtItsOwnSizePixelForPixelMirroredOrNot) {
  auto bitmap = std::make_shared<Bitmap>(5, 3);
  for (int y = 0; y < 3; ++y) {
    // Fifteen different colours, so that a swapped or repeated pixel shows. The largest factor is
    // 15, and 15 * 0x0C = 180 still fits its channel, so nothing carries into the next one.
    for (int x = 0; x < 5; ++x) bitmap->Row(y)[x] = 0xFF000000 | Pixel(y * 5 + x + 1) * 0x0A0B0C;
  }
  bitmap->opaque = true;
  const struct {
    Transform2 place;
    int x;  // Where the bitmap's left column lands.
    // Mirrored about x = 17, the five columns cover 12 to 17. The left one lands on pixel 16, and
    // the others follow to its left.
    bool mirrored;
  } cases[] = {{Transform2::Move({7, 2}), 7, false}, {Transform2::Of({17, 2}, 0, {-1, 1}), 16, true}};
  for (const auto& c : cases) {
    Bitmap target(24, 6);
    const Quad quad{bitmap, bitmap->Bounds().ToRect(), c.place,
                    PixelRect::Of(c.place.Bounds(bitmap->Bounds().ToRect()))};
    DrawQuad(quad, target.Bounds(), target.surface());
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 5; ++x) {
        ASSERT_EQ(target.Row(y + 2)[c.mirrored ? c.x - x : c.x + x], bitmap->Row(y)[x]) << x << "," << y;
      }
    }
  }

  // A picture that moves, put at a scale that is 1 but for the last bits, is copied onto whole pixels.
  Painter painter;
  const Sprite gem = Sprite::Load("Icons/gem");
  constexpr Vec2 kWide{1280, 720};  // Where the picture is not large enough to move in whole pixels anyway.
  // One painter sees both positions, so in the second round the picture has moved by a pixel.
  for (const float x : {10.f, 11.f}) {
    DrawList list;
    list.Reset(kWide);
    // Half the size drawn at about twice the scale comes to the picture's own size, apart from
    // rounding in the last bits.
    list.Draw(gem, {0, 0, gem.Size().x / 2, gem.Size().y / 2}, Transform2::Of({x, 4}, 0, {2.0000005f, 1.9999995f}), {});
    const std::vector<Quad>& quads = painter.Paint(list, kWide);
    ASSERT_EQ(quads.size(), 1u);
    // The comparison is exact: no trace of the scale may remain in the transform.
    EXPECT_EQ(quads[0].transform, Transform2::Move({x, 4}));
  }
}

// Every channel at 0, 1, 127, 128 and 255, in every combination, and the shares around the ends and the middle.
const std::vector<Pixel>& TrickyPixels() {
  // Five values in four channels make 625 pixels, built once at the first call. Some have a
  // channel above their alpha, which no premultiplied picture holds, but one pixel and eight must
  // agree on those as well.
  static const std::vector<Pixel> pixels = [] {
    constexpr Pixel kChannels[] = {0, 1, 127, 128, 255};
    std::vector<Pixel> all;
    for (const Pixel a : kChannels) {
      for (const Pixel r : kChannels) {
        for (const Pixel g : kChannels) {
          for (const Pixel b : kChannels) all.push_back(a << 24 | r << 16 | g << 8 | b);
        }
      }
    }
    return all;
  }();
  return pixels;
}
constexpr Pixel kTrickyShares[] = {0, 1, 128, 255, 256};

// The test passes eight pixels to functions that are not always inlined, which is safe as all of it is built for one
// processor. GCC gives its note where the instances of those templates are made, at the end of the file.
#pragma GCC diagnostic ignored "-Wpsabi"

// Puts the cases 0 to count - 1 that `make` gives eight at a time through `blend`, each case in a lane of its own,
// and expects every lane to hold what the blend gives for its case alone.
template <size_t kArguments, class Make, class Blend>
void ExpectEightBlendLikeOne(const char* name, size_t count, Make make, Blend blend) {
  // A count that is no multiple of eight is filled up from the start by the remainder below. For
  // 625 cases the last block begins at 624, and its other seven lanes take cases 0 to 6 again.
  for (size_t first = 0; first < count; first += 8) {
    std::array<Pixels, kArguments> lanes{};
    std::array<std::array<Pixel, kArguments>, 8> cases{};
    for (size_t lane = 0; lane < 8; ++lane) {
      cases[lane] = make((first + lane) % count);
      // Turns the cases around: each argument becomes a block of eight, with lane k of every block
      // belonging to case k of the group.
      for (size_t k = 0; k < kArguments; ++k) lanes[k][lane] = cases[lane][k];
    }
    // The same callable is applied to blocks here and to single pixels below, so it has to be
    // generic over the two types.
    const Pixels eight = std::apply(blend, lanes);
    for (size_t lane = 0; lane < 8; ++lane) {
      const Pixel one = std::apply(blend, cases[lane]);
      if (eight[lane] == one) continue;
      std::ostringstream arguments;
      for (const Pixel argument : cases[lane]) arguments << std::hex << " 0x" << argument;
      // FAIL returns from this function only. The first mismatch ends the check of this blend, and
      // the caller goes on with the next.
      FAIL() << name << " of" << arguments.str() << ": 0x" << std::hex << eight[lane] << " in a lane, 0x" << one
             << " alone";
    }
  }
}

TEST(Pixel, EightAtOnceBlendAsOneDoes) {
  const auto& pixels = TrickyPixels();
  const size_t n = pixels.size(), shares = std::size(kTrickyShares);
  ExpectEightBlendLikeOne<1>(
      "ShareOf", 256, [](size_t i) { return std::array{Pixel(i)}; }, [](auto byte) { return ShareOf(byte); });
  ExpectEightBlendLikeOne<2>(
      "Scale", n * shares,
      [&](size_t i) {
        // The index is read like a number with mixed digits, the pixel running fastest. Case 1000
        // is 1 * 625 + 375, so it takes pixel 375 and share 1.
        return std::array{pixels[i % n], kTrickyShares[i / n]};
      },
      [](auto pixel, auto share) { return Scale(pixel, share); });
  // All pairs with all shares: 625 * 625 * 5 = 1953125 cases.
  ExpectEightBlendLikeOne<3>(
      "Mix", n * n * shares,
      [&](size_t i) {
        return std::array{pixels[i % n], pixels[i / n % n], kTrickyShares[i / n / n]};
      },
      [](auto from, auto to, auto share) { return Mix(from, to, share); });
  // The filter between four neighbours, against the mixes it stands for, with the shares of both directions and
  // pixels enough to give every lane of a block its own neighbours.
  ExpectEightBlendLikeOne<6>(
      "Bilinear", 4 * n * shares * shares,
      [&](size_t i) {
        // There are 2500 cases for each pair of shares, which run through the 625 pixels four
        // times. As 625 leaves 1 when divided by 8, the same neighbours come one lane further on
        // each time.
        const size_t at = i % (4 * n);
        return std::array{pixels[at % n],
                          pixels[(at + 1) % n],
                          pixels[(at * 7 + 3) % n],
                          pixels[(at * 13 + 5) % n],
                          kTrickyShares[i / (4 * n) % shares],
                          kTrickyShares[i / (4 * n) / shares]};
      },
      []<class P>(P upper_left, P upper_right, P lower_left, P lower_right, P across, P down) {
        // The branch not taken is not instantiated, so Bilinear needs no form for a single pixel.
        // Both branches must agree to the bit, which fixes the order of the mixes: across both
        // rows first, then down.
        if constexpr (std::is_same_v<P, Pixel>) {
          return Mix(Mix(upper_left, upper_right, across), Mix(lower_left, lower_right, across), down);
        } else {
          return Bilinear(upper_left, upper_right, lower_left, lower_right, across, down);
        }
      });
  ExpectEightBlendLikeOne<2>(
      "Over", n * n,
      [&](size_t i) {
        return std::array{pixels[i % n], pixels[i / n]};
      },
      [](auto front, auto back) { return Over(front, back); });
  // A tint has one colour for the whole row.
  for (const Pixel color : pixels) {
    // The block form is prepared once for each colour and then applied to all pixels.
    const EightTint tint(color);
    ExpectEightBlendLikeOne<2>(
        "Tint", n,
        [&](size_t i) {
          // The colour is passed along only so that a failure message names it; both branches take
          // it from the enclosing loop.
          return std::array{pixels[i], color};
        },
        [&]<class P>(P pixel, P /*color*/) {
          if constexpr (std::is_same_v<P, Pixel>) {
            return Tint(pixel, color);
          } else {
            return tint(pixel);
          }
        });
  }
}

TEST(Renderer, FiltersWithoutDarkFringes) {
  for (const float degrees : {0.f, 17.f}) {
    const auto picture = Render([&](DrawList& list) {
      // A default paint is opaque white, so the ground is white throughout.
      list.Fill(kAll, {}, {});
      list.Draw(Sprite::Load("UI/disc"), {0, 0, 111, 111}, Transform2::Of({90.4f, 20}, degrees, {1, 1}), {});
    });
    for (int y = 0; y < picture->height; ++y) {
      // White over white has to stay white. Soft edges that took colour from clear neighbours
      // without weighing it by alpha would come out darker; the slack of 3 is for rounding.
      for (int x = 0; x < picture->width; ++x) ASSERT_GE(Green(*picture, x, y), 252) << degrees;
    }
  }
}

// A turned part takes nothing from the pixels of the bitmap beyond its edges, not even at the bitmap's last row and
// column.
TEST(Renderer, FiltersATurnedPartFromItsOwnPixelsOnly) {
  auto bitmap = std::make_shared<Bitmap>(8, 8);
  constexpr Pixel kColors[] = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF000000};  // Left to right, top down.
  for (int y = 0; y < 8; ++y) {
    // Four quarters of 4 by 4 pixels: the pixel at (5, 2) has index 0 * 2 + 1 = 1 and is green.
    for (int x = 0; x < 8; ++x) bitmap->Row(y)[x] = kColors[y / 4 * 2 + x / 4];
  }
  for (const float degrees : {17.f, 163.f}) {
    for (int part = 0; part < 4; ++part) {
      const Rect source{float(part % 2 * 4), float(part / 2 * 4), 4, 4};
      // Moves the part's corner to the origin first, so that it turns and grows about that corner.
      // At either angle the result stays within the 64 by 64 target.
      const Transform2 place = Transform2::Of({30, 30}, degrees, {5, 5}) * Transform2::Move(Vec2{} - source.Origin());
      const Quad quad{bitmap, source, place, PixelRect::Of(place.Bounds(source))};
      Bitmap target(64, 64);
      DrawQuad(quad, target.Bounds(), target.surface());
      int shown = 0;
      for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
          const Pixel pixel = target.Row(y)[x];
          shown += pixel != 0;
          // Edge pixels may be partly clear, so only foreign colour is tested: a channel that the
          // part's own colour lacks must be zero. For the black part that means all three.
          ASSERT_EQ(pixel & 0xFFFFFF & ~kColors[part], 0u) << degrees << " part " << part << " at " << x << "," << y;
        }
      }
      // Guards against an empty target, which would pass the colour test. The part covers 20 by 20
      // = 400 pixels, and the margin is for its edges. Black counts too, through its alpha.
      EXPECT_GT(shown, 300) << degrees << " part " << part;
    }
  }
}

TEST(Renderer, AppliesEveryPaint) {
  constexpr Color kGrey{0.25f, 0.25f, 0.25f, 1};
  // The ground is 0.25, or 64. Half-clear white over it gives 0.5 + 0.5 * 0.25 = 0.625, about 160;
  // adding grey gives 0.5, or 128, and adding white stops at 255. The radial cases show that the
  // share runs clockwise from the top about the centre (160, 100): 0.25 paints the upper right
  // quarter, and 0.75 leaves out the upper left.
  const struct {
    Paint paint;
    int x, y, green;
  } cases[] = {
      {{.color = {1, 1, 1, 0.5f}}, 160, 100, 160},
      {{.color = kGrey, .blend = Blend::Add}, 160, 100, 128},
      {{.color = kWhite, .blend = Blend::Add}, 160, 100, 255},
      {{.color = kBlack, .overlay = {0, 1, 0, 0.5f}}, 160, 100, 128},
      {{.color = kBlack, .sweep = 0}, 160, 100, 178},
      {{.color = kBlack, .sweep = 0}, 20, 100, 0},
      {{.radial = 0.25f}, 200, 50, 255},
      {{.radial = 0.25f}, 200, 150, 64},
      {{.radial = 0.75f}, 100, 150, 255},
      {{.radial = 0.75f}, 100, 50, 64},
  };
  for (const auto& c : cases) {
    const auto picture = Render([&](DrawList& list) {
      list.Fill(kAll, {}, {kGrey});
      list.Fill(kAll, {}, c.paint);
    });
    // The difference of addresses is the index of the case.
    EXPECT_NEAR(Green(*picture, c.x, c.y), c.green, 2) << "case " << &c - cases;
  }
}

TEST(Renderer, RedrawingOnlyWhatChangedGivesTheWholePicture) {
  // A fixed seed, so that a failing frame can be reached again.
  Random random(7);
  const auto label = LayOutText("Lantern 등불", {});
  const Sprite sprites[] = {Sprite::Load("Icons/gem"), Sprite::Load("UI/panel")};
  // Three groups of three: a sprite at i, a bar at i + 1 and a text at i + 2, for i = 0, 3 and 6.
  std::vector<Transform2> places(9);
  Painter painter;
  Compositor compositor;
  Bitmap kept(kScreen.x, kScreen.y);
  DrawList list;
  int order[] = {0, 3, 6};
  Rect cover;  // Opaque, above all, so that what changes beneath it does not show.
  for (int frame = 0; frame < 150; ++frame) {
    if (random.Chance(0.1)) cover = {random.Range(-20.f, 300.f), random.Range(-20.f, 180.f), 70, 45};
    // Mirrored, turned, tiny and far off the screen too.
    const float size = random.Chance(0.1) ? random.Range(0.f, 30.f) : random.Range(0.f, 1.5f);
    // One place changes in each frame, so much of the picture can be kept from the last one. Over
    // 150 frames the changes add up, and an area wrongly left alone shows as a difference.
    places[random.Range(0, 9)] =
        Transform2::Of({random.Range(-50.f, 350.f), random.Range(-50.f, 230.f)},
                       random.Chance(0.5) ? 0 : random.Range(0.f, 360.f), {random.Chance(0.2) ? -size : size, size});
    // Now and then only the order changes, which changes where they overlap.
    if (random.Chance(0.1)) std::rotate(order, order + 1, order + 3);
    list.Reset(kScreen);
    for (int i : order) {
      // The groups 0 and 6 draw the gem; group 3 draws the panel with a half-clear red overlay.
      list.Draw(sprites[i % 2], {0, 0, 90, 70}, places[i], {.overlay = i == 3 ? Color{1, 0, 0, 0.5f} : kClear});
      list.Fill({0, 0, 40, 10}, places[i + 1], {{1, 0, 1, 0.5f}});
      list.DrawText(label, {0, 0, label->size.x, label->size.y}, places[i + 2], kWhite, 3, kBlack);
    }
    list.Fill(cover, {}, {{0.25f, 0.25f, 0.25f, 1}});
    const std::vector<Quad>& quads = painter.Paint(list, kScreen);
    compositor.Draw(quads, kept.surface());
    // The reference starts from a new bitmap and a new compositor, so nothing of an earlier frame
    // can hide in it.
    Bitmap fresh(kScreen.x, kScreen.y);
    Compositor(Raster::Plain).Draw(quads, fresh.surface());
    ASSERT_TRUE(std::equal(kept.Row(0), kept.Row(kept.height), fresh.Row(0))) << "frame " << frame;
  }

  // The same list again gives the painter frames in which to finish its copies. Only then can the
  // last line expect a frame with no changed area at all.
  for (int frame = 0; frame < 15; ++frame) compositor.Draw(painter.Paint(list, kScreen), kept.surface());
  EXPECT_TRUE(painter.IsSettled());
  EXPECT_TRUE(compositor.Draw(painter.Paint(list, kScreen), kept.surface()).empty());
}

// A window of another pixel format is given only the areas that changed, each converted as the whole would be.
TEST(SoftwarePresenter, ConvertsOnlyTheAreasThatChanged) {
  Bitmap picture(40, 30);
  // The product outgrows 24 bits for the later pixels, but setting the top byte keeps alpha at
  // 255. Row(0) reaches every row because the pixels lie in one run.
  for (int i = 0; i < picture.width * picture.height; ++i) picture.Row(0)[i] = 0xFF000000 | Pixel(i * 0x10305);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> window(
      SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 16, SDL_PIXELFORMAT_RGB565), SDL_FreeSurface),
      whole(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 16, SDL_PIXELFORMAT_RGB565), SDL_FreeSurface);
  ASSERT_TRUE(window && whole);
  // A known value beforehand, so that a write outside the areas is noticed.
  SDL_FillRect(window.get(), nullptr, 0x1234);
  // Two opposite corners, which touch the picture's edges, and a single pixel inside.
  const SDL_Rect areas[] = {{0, 0, 7, 5}, {33, 20, 7, 10}, {10, 12, 1, 1}};
  CopyConverted(picture.surface(), areas, 3, *window);
  // The expected pixels come from SDL in one conversion of the whole picture. A source row is 40
  // pixels of 4 bytes.
  SDL_ConvertPixels(40, 30, SDL_PIXELFORMAT_RGB888, picture.Row(0), 40 * 4, SDL_PIXELFORMAT_RGB565, whole->pixels,
                    whole->pitch);

  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const SDL_Point at{x, y};
      const bool changed = std::any_of(std::begin(areas), std::end(areas),
                                       [&](const SDL_Rect& area) { return SDL_PointInRect(&at, &area); });
      const auto pixel = [&](SDL_Surface* surface) {
        // The pitch counts bytes, which may include padding, so it is halved for pixels of two
        // bytes.
        return static_cast<const Uint16*>(surface->pixels)[y * surface->pitch / 2 + x];
      };
      EXPECT_EQ(pixel(window.get()), changed ? pixel(whole.get()) : 0x1234) << x << ", " << y;
    }
  }
}

TEST(BitmapCache, DropsWhatWasUsedLongestAgoButNothingInUse) {
  BitmapCache cache;
  const auto use = [&](uint64_t key) { cache.Get(key, [] { return std::make_shared<Bitmap>(10, 10); }); };
  // Each bitmap takes 10 * 10 * 4 = 400 bytes, so 1500 leaves room for three. When 4 arrives, 2
  // has waited longest, because 1 was used again after it.
  for (const uint64_t key : {1, 2, 3, 1, 4}) {
    use(key);
    cache.EndFrame(1500);
  }
  EXPECT_FALSE(cache.Peek(2));
  EXPECT_TRUE(cache.Peek(1));

  use(3);
  // With a limit of 0 all goes but what this frame used, even though that exceeds the limit.
  // Bitmap 1 goes as well, so peeking at it did not count as a use.
  cache.EndFrame(0);
  EXPECT_TRUE(cache.Peek(3));
  EXPECT_EQ(cache.Bytes(), 400u);
}

bool AreAlike(const Bitmap& a, const Bitmap& b) {
  // Given both ends of both ranges, std::equal also fails when the numbers of pixels differ.
  return a.opaque == b.opaque && std::equal(a.Row(0), a.Row(a.height), b.Row(0), b.Row(b.height));
}

TEST(Bitmap, ResamplesWhileItDecodesAndRefusesABrokenFile) {
  const std::string file = FindResource("Icons/gem.png").value();
  // Down to a single pixel, to other proportions, and to a large size.
  for (const auto& [width, height] : {std::pair(1, 1), {37, 90}, {700, 500}}) {
    EXPECT_TRUE(AreAlike(*Bitmap::ReadPng(file, width, height), *Bitmap::ReadPng(file)->Resized(width, height)));
  }
  // A random number in the name keeps test runs side by side from sharing the file.
  const std::string whole = ReadFile(file).value(), broken = testing::TempDir() + std::to_string(Random::FreshSeed());
  // An empty file, one that ends inside the PNG header, and one that breaks off in the middle.
  for (const size_t length : {size_t(0), size_t(20), whole.size() / 2}) {
    ASSERT_TRUE(WriteFileAtomically(broken, whole.substr(0, length)));
    // Fails if either way of reading returns a bitmap, at its own size or resampled.
    EXPECT_FALSE(Bitmap::ReadPng(broken) || Bitmap::ReadPng(broken, 9, 9)) << length;
  }
  std::remove(broken.c_str());
}

TEST(Painter, ShowsTheOldCopyOfALargePictureUntilTheSharpOneIsMade) {
  Painter painter;
  DrawList list;
  // The same painter goes on to the second zoom, so the copy made for the first is there to be
  // shown meanwhile.
  for (const float zoom : {1.f, 1.3f}) {
    list.Reset(kScreen);
    list.Draw(Sprite::Load("Backdrops/lobby"), kAll, Transform2::Of({}, 0, {zoom, zoom}), {});
    // Painting comes before the question, as the painter only learns of the new zoom from the
    // list. Every frame on the way must still show the picture, as a single quad.
    do {
      ASSERT_EQ(painter.Paint(list, kScreen).size(), 1u);
    } while (!painter.IsSettled());
    // The sharp copy has the size on screen: 320 * 1.3 = 416 pixels wide.
    EXPECT_EQ(painter.Paint(list, kScreen)[0].bitmap->width, std::lround(kScreen.x * zoom));
  }
}

// Scenery laid out on whole pixels flips to a pixel wider now and then, as its edges round apart. Back at a size it has
// a copy of, it is that copy put down one to one, whether it moves or rests, so it is never drawn again for nothing.
TEST(Painter, KeepsALargePictureToTheCopyOfItsSizeAfterItFlips) {
  const Sprite backdrop = Sprite::Load("Backdrops/lobby");
  for (const float width : {301.f, 317.f, 322.f, 333.f, 347.f, 359.f}) {
    Painter painter;
    Compositor compositor;
    Bitmap kept(kScreen.x, kScreen.y);
    DrawList list;
    size_t changed = 0;
    // The quad returned belongs to the painter's list, so it is read before the next call to draw.
    const auto draw = [&](float left, float extra) -> const Quad& {
      list.Reset(kScreen);
      list.Draw(backdrop, {left, 0, width + extra, 200}, {}, {});
      const std::vector<Quad>& quads = painter.Paint(list, kScreen);
      changed = compositor.Draw(quads, kept.surface()).size();
      EXPECT_EQ(quads.size(), 1u);
      return quads[0];
    };
    // Each size rests until its sharp copy has been made, the wider one last.
    uint64_t copy = 0;
    for (const float extra : {0.f, 1.f}) {
      do {
        const uint64_t id = draw(-10, extra).bitmap->id;
        if (extra == 0) copy = id;
      } while (!painter.IsSettled());
    }

    for (int frame = 0; frame < 30; ++frame) {
      // The picture moves left by a pixel a frame, from -10 to -14, and rests at -15 from frame 5
      // on.
      const float left = frame < 5 ? -10.f - float(frame) : -15.f;
      const Quad& quad = draw(left, 0);
      EXPECT_EQ(quad.bitmap->id, copy) << width << ", frame " << frame;
      EXPECT_EQ(quad.transform, Transform2::Move({left, 0})) << width << ", frame " << frame;
      // Frame 5 still moves, from -14 to -15. From frame 6 on nothing differs, so no area may be
      // drawn again.
      if (frame > 5) {
        EXPECT_EQ(changed, 0u) << width << ", frame " << frame;
      }
    }
  }
}

}  // namespace
}  // namespace lk
