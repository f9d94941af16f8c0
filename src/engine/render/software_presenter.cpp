/*
 * Draws the quads in memory through the compositor and hands SDL just the rectangles that changed.
 * The pixels go straight into the window's surface where its format allows, otherwise into a
 * bitmap that is then converted. A picture smaller than the window is composed at its own size
 * first and then enlarged. Both ways share one compositor and one list of changed rectangles.
 */
#include <SDL.h>

#include <span>
#include <utility>

#include "engine/render/compositor.h"
#include "engine/render/presenter.h"
#include "engine/render/raster.h"

namespace lk {
namespace {

class SoftwarePresenter : public Presenter {
 public:
  explicit SoftwarePresenter(SDL_Window* window) : window_(window) {}

  Vec2 Size() override {
    const SDL_Surface* screen = SDL_GetWindowSurface(window_);
    return screen ? Vec2{float(screen->w), float(screen->h)} : Vec2{1, 1};
  }

  void Present(const std::vector<Quad>& quads, Vec2 size) override {
    // Asked for anew on each call, since resizing the window invalidates the surface SDL gave
    // before.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    const Uint32 format = screen->format->format;
    // Both formats lay out colour as Pixel does; the first ignores the top byte.
    const bool native = format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
    Surface target{static_cast<Pixel*>(screen->pixels), screen->w, screen->h, screen->pitch / int(sizeof(Pixel))};
    if (!native) target = Sized(unconverted_, Size());

    changed_.clear();
    if (size == Size()) {
      // The compositor last drew into the reduced bitmap, so what it remembers does not describe
      // this target.
      if (std::exchange(reduced_, nullptr)) Forget();
      for (const PixelRect& area : compositor_.Draw(quads, target)) NoteChange(area);
    } else {
      DrawEnlarged(quads, size, target);
    }
    if (changed_.empty()) return;
    if (!native) CopyConverted(target, changed_.data(), int(changed_.size()), *screen);
    SDL_UpdateWindowSurfaceRects(window_, changed_.data(), int(changed_.size()));
  }

  void Forget() override { compositor_.Forget(); }

 private:
  static Surface Sized(std::shared_ptr<Bitmap>& bitmap, Vec2 size) {
    if (!bitmap || bitmap->Bounds().ToRect().Size() != size) bitmap = std::make_shared<Bitmap>(size.x, size.y);
    // Lets the enlarged quad count as opaque, so that it is copied without blending.
    bitmap->opaque = true;
    return bitmap->surface();
  }

  void DrawEnlarged(const std::vector<Quad>& quads, Vec2 size, const Surface& target) {
    // This comes before the quad is made, since Sized may replace the bitmap.
    const auto& damage = compositor_.Draw(quads, Sized(reduced_, size));
    const auto enlarge = Transform2::Of({}, 0, {float(target.width) / size.x, float(target.height) / size.y});
    const Quad picture{reduced_, reduced_->Bounds().ToRect(), enlarge, target.Bounds()};
    for (const PixelRect& area : damage) {
      // Filtering also reads neighbours, so a changed pixel shows beyond its own area: at twice
      // the size, columns 10 to 20 grow to 9 to 21 and redraw 18 to 42.
      const PixelRect filtered{area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
      const PixelRect shown = PixelRect::Of(enlarge.Bounds(filtered.ToRect())).Intersect(target.Bounds());
      DrawQuad(picture, shown, target);
      NoteChange(shown);
    }
  }

  void NoteChange(const PixelRect& area) { changed_.push_back({area.left, area.top, area.Width(), area.Height()}); }

  SDL_Window* window_;
  Compositor compositor_;
  std::shared_ptr<Bitmap> reduced_, unconverted_;
  std::vector<SDL_Rect> changed_;
};

}  // namespace

void CopyConverted(const Surface& from, const SDL_Rect* areas, int count, SDL_Surface& to) {
  const int pitch = from.stride * int(sizeof(Pixel)), size = to.format->BytesPerPixel;
  for (const SDL_Rect& area : std::span(areas, size_t(count))) {
    // SDL converts from the given pointers on, so both are moved to the area's corner, the source
    // in pixels and the target in bytes.
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, from.Row(area.y) + area.x, pitch, to.format->format,
                      static_cast<Uint8*>(to.pixels) + area.y * to.pitch + area.x * size, to.pitch);
  }
}

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
  // Left to itself, SDL would copy the picture through OpenGL even where that is emulated.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_GetWindowSurface(window) ? std::make_unique<SoftwarePresenter>(window) : nullptr;
}

}  // namespace lk
