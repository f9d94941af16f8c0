#include "engine/render/painter.h"

#include <array>

#include "base/log.h"
#include "engine/render/hash.h"
#include "engine/render/raster.h"

namespace lk {
namespace {

constexpr size_t kSmallestBudget = 24 << 20;
constexpr float kBudgetInScreens = 10;
// A picture that covers this share of the screen moves in whole pixels, which is far cheaper.
constexpr float kLargeShare = 1.f / 12;
// Resampling one takes milliseconds, so a zoom must really have ended first.
constexpr int kLargeRestFrames = 12;
constexpr float kLargestCopyInScreens = 3, kLargestSide = 8192;
constexpr float kLeastStandInDetail = 0.3f;
constexpr size_t kLargestKeptOriginal = 1 << 20;
constexpr int kTextTileWidth = 2048, kTextTileHeight = 256;
constexpr float kLargestTextScale = 8, kLargestFillSide = 256;

float Area(Vec2 size) { return size.x * size.y; }
bool IsHeavy(Vec2 size) { return size_t(Area(size)) * sizeof(Pixel) > kLargestKeptOriginal; }
bool IsCostlyCopy(const Picture& picture, Vec2 size) { return IsHeavy(picture.size) || IsHeavy(size); }
Vec2 Rounded(Vec2 v) { return {std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)}; }
Vec2 ScaleOf(const Transform2& t) { return {Vec2{t.a, t.b}.Length(), Vec2{t.c, t.d}.Length()}; }
bool IsUpright(const Transform2& t) { return t.b == 0 && t.c == 0; }

// The next of the fixed scales, which are half an octave apart. A little spare detail keeps filtered pictures crisp.
float LevelAbove(float scale) { return std::exp2(std::ceil(2 * std::log2(scale * 1.15f)) / 2); }

Transform2 MapOnto(const Rect& from, const Rect& to) {
  const float x = to.w / from.w, y = to.h / from.h;
  return {x, 0, 0, y, to.x - from.x * x, to.y - from.y * y};
}

// Onto whole pixels, mirrored as the upright `like` mirrors.
Transform2 MapOntoPixels(const Rect& from, Rect to, const Transform2& like) {
  if (like.a < 0) to = {to.Right(), to.y, -to.w, to.h};
  if (like.d < 0) to = {to.x, to.Bottom(), to.w, -to.h};
  return MapOnto(from, to);
}

// A bitmap put on the screen at its own size, so nearly onto whole pixels that across all of it the difference is less
// than a filter can show, is copied. Products of transforms seldom give exactly 1, and filtering costs several times as
// much.
void SnapOntoPixels(Quad& quad) {
  Transform2& t = quad.transform;
  if (!quad.bitmap || t.b != 0 || t.c != 0) return;
  const float least = 1.f / 256, side = float(std::max(quad.bitmap->width, quad.bitmap->height));
  const auto near = [least](float v) { return std::abs(v - std::round(v)) < least; };
  if (std::abs(t.a - 1) * side < least && std::abs(t.d - 1) * side < least && near(t.tx) && near(t.ty)) {
    t = Transform2::Move({std::round(t.tx), std::round(t.ty)});
  }
}

bool HasEffects(const DrawCommand& command) {
  const lk::Paint& paint = command.paint;
  return command.kind != DrawCommand::Kind::Text &&
         (paint.overlay.a > 0 || std::abs(paint.sweep) < 1 || paint.radial < 1);
}

// To the nearest whole number, halves up; in the range of sizes without a call of the library.
int Nearest(float size) {
  if (!(size >= 0 && size < 1e9f)) return int(std::lround(size));
  const int whole = int(size);
  return whole + (size - float(whole) >= 0.5f);
}

PictureLoader::Order CopyOf(const Picture& picture, Vec2 size) {
  return {&picture, std::max(1, Nearest(size.x)), std::max(1, Nearest(size.y))};
}

uint64_t KeyOf(const PictureLoader::Order& copy) { return HashOf(copy.picture, copy.width, copy.height); }

}  // namespace

const std::vector<Quad>& Painter::Paint(const DrawList& list, Vec2 screen_size) {
  screen_size_ = screen_size;
  last_poses_.swap(poses_);
  std::sort(last_poses_.begin(), last_poses_.end());
  last_effects_.swap(effects_);

  // A pass orders all the pictures that it lacks, so that they are decoded side by side for the next.
  do {
    KeepLoaded();
    AddAll(list);
  } while (incomplete_);
  cache_.EndFrame(std::max(kSmallestBudget, size_t(Area(screen_size) * kBudgetInScreens) * sizeof(Pixel)));
  return quads_;
}

void Painter::KeepLoaded() {
  for (const auto& [copy, bitmap] : loader_.Collect()) {
    if (!bitmap) LogError("Unreadable picture: " + copy.picture->path);
    cache_.Get(KeyOf(copy), [&loaded = bitmap] { return loaded ? loaded : std::make_shared<const Bitmap>(1, 1); });
    last_copies_[copy.picture] = {float(copy.width), float(copy.height)};
  }
}

void Painter::AddAll(const DrawList& list) {
  settled_ = true;
  incomplete_ = false;
  stand_ins_ = 0;
  quads_.clear();
  poses_.clear();
  effects_.clear();
  for (const DrawCommand& command : list.commands()) {
    const float area = std::abs(command.transform.Determinant() * Area(command.rect.Size()));
    if (!std::isfinite(area) || area < 0.01f || command.paint.radial <= 0) continue;
    HasEffects(command) ? AddWithEffects(command) : AddPlain(command);
  }
}

void Painter::AddPlain(const DrawCommand& command) {
  switch (command.kind) {
    case DrawCommand::Kind::Fill: return AddFill(command);
    case DrawCommand::Kind::Picture: return AddPicture(command);
    case DrawCommand::Kind::NineSlice: return AddNineSlice(command);
    case DrawCommand::Kind::Text: return AddText(command);
  }
}

// Draws the command into a bitmap of its own and works on that.
void Painter::AddWithEffects(const DrawCommand& command) {
  const auto known = std::find_if(last_effects_.begin(), last_effects_.end(),
                                  [&](const auto& effect) { return effect.first == command; });
  if (known != last_effects_.end()) {
    quads_.push_back(effects_.emplace_back(*known).second);
    return;
  }
  const PixelRect box = PixelRect::Of(command.transform.Bounds(command.rect).Intersect(command.clip));
  if (box.Empty()) return;
  const Vec2 origin = box.ToRect().Origin();
  auto bitmap = std::make_shared<Bitmap>(box.Width(), box.Height());

  DrawCommand plain = command;
  plain.paint = {command.paint.color.WithAlpha(1)};
  plain.transform = Transform2::Move(origin * -1) * command.transform;
  plain.clip = bitmap->Bounds().ToRect();
  const size_t first = quads_.size(), stand_ins_before = stand_ins_;
  AddPlain(plain);
  if (incomplete_) return;
  for (size_t i = first; i < quads_.size(); ++i) DrawQuad(quads_[i], bitmap->Bounds(), bitmap->surface());
  quads_.resize(first);
  ApplyEffects(command.paint, MapOnto(command.rect, {0, 0, 1, 1}) * plain.transform.Inverse(), *bitmap);

  const Pixel color = ToPixel(kWhite.WithAlpha(command.paint.color.a));
  quads_.push_back({bitmap, plain.clip, Transform2::Move(origin), box, color, command.paint.blend});
  if (stand_ins_ == stand_ins_before) effects_.emplace_back(command, quads_.back());
}

void Painter::AddFill(const DrawCommand& command) {
  if (IsUpright(command.transform)) return Add(command, {nullptr, command.rect, command.transform});
  const Vec2 size = Rounded(command.rect.Size() * ScaleOf(command.transform));
  const int width = int(std::clamp(size.x, 1.f, kLargestFillSide)),
            height = int(std::clamp(size.y, 1.f, kLargestFillSide));
  const auto white = cache_.Get(HashOf(command.kind, width, height), [&] {
    auto bitmap = std::make_shared<Bitmap>(width, height);
    std::fill_n(bitmap->Row(0), width * height, kOpaqueWhite);
    return bitmap;
  });
  const Rect all = white->Bounds().ToRect();
  Add(command, {white, all, command.transform * MapOnto(all, command.rect)});
}

void Painter::AddPicture(const DrawCommand& command) {
  if (command.source.Empty()) return;
  const Picture& picture = *command.picture;
  const Rect whole{0, 0, picture.size.x, picture.size.y};
  const Transform2 to_screen = command.transform * MapOnto(command.source, command.rect);
  const Vec2 scale = ScaleOf(to_screen), size = picture.size * scale;

  const Rect shown = command.transform.Bounds(command.rect);
  const bool large = Area(shown.Size()) >= Area(screen_size_) * kLargeShare;
  const bool copyable = IsUpright(to_screen) && (large || command.source == whole) &&
                        Area(size) <= Area(screen_size_) * kLargestCopyInScreens && size.x < kLargestSide &&
                        size.y < kLargestSide;
  const Vec2 fine = Rounded(size * 16);
  const uint64_t pose = large ? HashOf(fine.x, fine.y) : HashOf(shown.x, shown.y, shown.w, shown.h);
  const bool still = copyable && IsStill(&picture, pose, large ? kLargeRestFrames : 1);
  // A large picture is rounded up and then cut, so that layers laid side by side leave no gap.
  const Vec2 exact = large ? Vec2{std::ceil(size.x - 0.002f), std::ceil(size.y - 0.002f)} : size;
  // A layer whose rounded size flips keeps to the copy of its size, not the other one stretched, once both exist.
  const bool has_exact = large && copyable && cache_.Peek(KeyOf(CopyOf(picture, exact)));
  const Vec2 wanted = still || has_exact ? exact : FilterableSize(picture, scale, large);
  const auto stand_in = StandIn(picture, wanted);
  const auto bitmap = stand_in ? stand_in : Scaled(picture, wanted);
  if (!bitmap) return;

  if (still && !stand_in) {
    const Rect place = to_screen.Bounds(whole);
    const Rect all = bitmap->Bounds().ToRect();
    const PixelRect corner = PixelRect::Of(place);
    DrawCommand cut = command;
    if (large) cut.clip = shown.Intersect(command.clip);
    return Add(cut,
               {bitmap, all, MapOntoPixels(all, {float(corner.left), float(corner.top), all.w, all.h}, to_screen)});
  }

  const Transform2 to_bitmap = MapOnto(whole, bitmap->Bounds().ToRect());
  Add(command, {bitmap, to_bitmap.Bounds(command.source), to_screen * to_bitmap.Inverse()});
}

void Painter::AddNineSlice(const DrawCommand& command) {
  const Picture& picture = *command.picture;
  const Vec2 borders = picture.slice.Total(), scale = ScaleOf(command.transform);
  const float shrink =
      std::min({1.f, command.rect.w / std::max(borders.x, 1.f), command.rect.h / std::max(borders.y, 1.f)});
  const Vec2 detail{std::min(scale.x * shrink, 4.f), std::min(scale.y * shrink, 4.f)};
  const auto bitmap = Scaled(picture, picture.size * detail);
  if (!bitmap) return;
  const Vec2 size = bitmap->Bounds().ToRect().Size();

  // The patches are laid out in whole pixels of a frame, which is then put on the screen.
  Rect frame{0, 0, command.rect.w * scale.x, command.rect.h * scale.y};
  Transform2 to_screen = command.transform * MapOnto(frame, command.rect);
  if (IsUpright(to_screen)) {
    const Rect exact = command.transform.Bounds(command.rect);
    const Vec2 corner = Rounded(exact.Origin()), extent = Rounded(exact.Size());
    if (extent.x < 1 || extent.y < 1) return;
    frame = {0, 0, extent.x, extent.y};
    to_screen = MapOntoPixels(frame, {corner.x, corner.y, extent.x, extent.y}, to_screen);
  }

  std::array<float, 4> from[2], to[2];
  for (int axis : {0, 1}) {
    const float length = frame.Size()[axis], start = picture.slice.Start()[axis], end = borders[axis] - start;
    const float near = std::min({std::round(start * detail[axis]), size[axis] - 1, length});
    const float far = std::min({std::round(end * detail[axis]), size[axis] - 1 - near, length - near});
    from[axis] = {0, near, size[axis] - far, size[axis]};
    to[axis] = {0, near, length - far, length};
  }
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect source{from[0][x], from[1][y], from[0][x + 1] - from[0][x], from[1][y + 1] - from[1][y]};
      const Rect patch{to[0][x], to[1][y], to[0][x + 1] - to[0][x], to[1][y + 1] - to[1][y]};
      if (!source.Empty() && !patch.Empty()) Add(command, {bitmap, source, to_screen * MapOnto(source, patch)});
    }
  }
}

void Painter::AddText(const DrawCommand& command) {
  const TextLayout& text = *command.text;
  if (text.glyphs.empty() || text.size.x <= 0) return;
  const Transform2 to_screen = command.transform * MapOnto({0, 0, text.size.x, text.size.y}, command.rect);
  const Vec2 scale = ScaleOf(to_screen);
  const bool exact = IsUpright(to_screen) && to_screen.a > 0 && std::abs(to_screen.a - to_screen.d) < 1e-3f &&
                     scale.x < kLargestTextScale && IsStill(&text, HashOf(scale.x), 1);

  // Fading is left to the quad, so that it needs no new bitmap and the outline never shows through the letters.
  const Color color = command.paint.color, outline = command.paint.overlay;
  TextLook look{exact ? scale.x : std::clamp(LevelAbove(std::max(scale.x, scale.y)), 0.25f, kLargestTextScale)};
  look.outline = outline.a > 0 ? command.outline * look.scale : 0;
  look.color = ToPixel(color.WithAlpha(1));
  look.outline_color = ToPixel(outline);
  DrawCommand faded = command;
  faded.paint.color = kWhite.WithAlpha(color.a);

  const Transform2 placed = exact ? Transform2::Move(Rounded({to_screen.tx, to_screen.ty}))
                                  : to_screen * Transform2::Of({}, 0, Vec2{1, 1} / look.scale);
  const float margin = look.outline + text.style.size * look.scale * 0.12f + 2;
  const Vec2 size = text.size * look.scale;
  const PixelRect all = PixelRect::Of({-margin, -margin, size.x + 2 * margin, size.y + 2 * margin});
  for (int y = all.top; y < all.bottom; y += kTextTileHeight) {
    for (int x = all.left; x < all.right; x += kTextTileWidth) {
      const PixelRect tile = all.Intersect({x, y, x + kTextTileWidth, y + kTextTileHeight});
      if (placed.Bounds(tile.ToRect()).Intersect(command.clip).Empty()) continue;
      const uint64_t key = HashOf(&text, look.scale, look.outline, look.color, look.outline_color, x, y);
      const auto draw = [&] { return text_raster_.Draw(text, look, tile); };
      const auto bitmap = cache_.Get(key, draw, command.text);
      Add(faded, {bitmap, bitmap->Bounds().ToRect(), placed * Transform2::Move(tile.ToRect().Origin())});
    }
  }
}

// Where a slanted quad ends at its bitmap's edge, it is made to fade out over a pixel instead of ending in steps.
void Painter::SoftenEdges(Quad& quad) {
  const BitmapCache::Handle plain = quad.bitmap;
  const Rect& s = quad.source;
  const auto grows = [](float gap) { return gap < 0.01f ? 1.f : 0.f; };
  const Insets by{grows(s.x), grows(s.y), grows(float(plain->width) - s.Right()),
                  grows(float(plain->height) - s.Bottom())};
  quad.bitmap = cache_.Get(HashOf(plain->id), [&] {
    auto framed = std::make_shared<Bitmap>(plain->width + 2, plain->height + 2);
    for (int y = 0; y < plain->height; ++y) std::copy_n(plain->Row(y), plain->width, framed->Row(y + 1) + 1);
    return framed;
  });
  quad.source = {s.x + 1 - by.left, s.y + 1 - by.top, s.w + by.Total().x, s.h + by.Total().y};
  quad.transform = quad.transform * Transform2::Move({-1, -1});
}

void Painter::Add(const DrawCommand& command, Quad quad) {
  // Letters and the parts of a sheet have a clear margin of their own.
  const bool is_part = command.kind == DrawCommand::Kind::Picture && command.source.Size() != command.picture->size;
  if (!quad.IsUpright() && !is_part && command.kind != DrawCommand::Kind::Text) SoftenEdges(quad);
  SnapOntoPixels(quad);
  // Neighbouring quads mostly share their clip and colour, the parts of a nine-slice always.
  if (command.clip != last_clip_.first) last_clip_ = {command.clip, PixelRect::Of(command.clip)};
  if (command.paint.color != last_color_.first) last_color_ = {command.paint.color, ToPixel(command.paint.color)};
  quad.bounds = PixelRect::Of(quad.transform.Bounds(quad.source)).Intersect(last_clip_.second);
  quad.color = last_color_.second;
  quad.blend = command.paint.blend;
  if (!quad.bounds.Empty() && quad.color) quads_.push_back(std::move(quad));
}

bool Painter::IsStill(const void* subject, uint64_t pose, int frames) {
  const auto held_for = [this](uint64_t key) {
    const auto found = std::lower_bound(last_poses_.begin(), last_poses_.end(), std::pair(key, 0));
    return found != last_poses_.end() && found->first == key ? found->second + 1 : 0;
  };
  const uint64_t seen = HashOf(subject), posed = HashOf(subject, pose);
  const int held = held_for(seen) ? std::min(held_for(posed), frames) : frames;
  poses_.insert(poses_.end(), {{seen, 0}, {posed, held}});
  settled_ &= held == frames;
  return held == frames;
}

Vec2 Painter::FilterableSize(const Picture& picture, Vec2 scale, bool large) {
  if (!IsHeavy(picture.size)) {
    return picture.size * Vec2{std::min(1.f, LevelAbove(scale.x)), std::min(1.f, LevelAbove(scale.y))};
  }
  // Decoding it again is costly, so the copy made last serves as long as it is near enough.
  const float wanted = std::min(1.f, std::max(scale.x, scale.y));
  const Vec2 last = last_copies_[&picture];
  const auto serves = [&](float ratio) { return ratio >= (large ? 0.8f : 0.95f) && ratio < 2; };
  const bool reuse = serves(last.x / picture.size.x / wanted) && serves(last.y / picture.size.y / wanted) &&
                     cache_.Peek(KeyOf(CopyOf(picture, last)));
  return reuse ? last : picture.size * std::min(1.f, LevelAbove(wanted));
}

BitmapCache::Handle Painter::StandIn(const Picture& picture, Vec2 size) {
  if (!IsCostlyCopy(picture, size) || cache_.Peek(KeyOf(CopyOf(picture, size)))) return nullptr;
  const Vec2 last = last_copies_[&picture];
  const float least = std::min(size.x, picture.size.x) * kLeastStandInDetail;
  if (last.x < least || !cache_.Peek(KeyOf(CopyOf(picture, last)))) return nullptr;
  loader_.Place(CopyOf(picture, size), false);
  ++stand_ins_;
  return Scaled(picture, last);
}

BitmapCache::Handle Painter::Scaled(const Picture& picture, Vec2 size) {
  const PictureLoader::Order copy = CopyOf(picture, size);
  if (auto kept = cache_.Find(KeyOf(copy))) return kept;

  // Small pictures are wanted in many sizes; the originals of large ones would crowd everything else out.
  const PictureLoader::Order source = IsCostlyCopy(picture, size) ? copy : CopyOf(picture, picture.size);
  if (const auto original = cache_.Find(KeyOf(source))) {
    return cache_.Get(KeyOf(copy), [&] { return original->Resized(copy.width, copy.height); });
  }
  loader_.Place(source, true);
  incomplete_ = true;
  return nullptr;
}

}  // namespace lk
