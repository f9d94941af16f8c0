/*
 * Draws a frame's quads with SDL's accelerated renderer. Present chooses the target and hands each
 * quad to Draw, which gets its texture from TextureOf and submits two triangles. Textures are kept
 * between frames under their bitmap's id and dropped once that bitmap is gone. The factory gives
 * nothing when no such renderer can be made or when an emulated one is not accepted.
 */
#include <SDL.h>

#include <unordered_map>
#include <utility>

#include "base/strings.h"
#include "engine/render/presenter.h"

namespace lk {
namespace {

using Texture = std::unique_ptr<SDL_Texture, decltype([](SDL_Texture* texture) { SDL_DestroyTexture(texture); })>;

// The source colour goes in whole, so it must already be multiplied by its alpha; the target's
// alpha is left alone. A colour of 100 at alpha 128 over 200 gives about 200, and with Add 300,
// cut to 255.
SDL_BlendMode ModeOf(Blend blend) {
  const SDL_BlendFactor kept = blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// Needs the renderer's OpenGL context to be current. If the lookup gives nothing, the renderer
// counts as not emulated.
bool IsEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = get_string ? get_string(kGlRenderer) : nullptr;
  return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "Software"));
}

class GpuPresenter : public Presenter {
 public:
  explicit GpuPresenter(SDL_Renderer* renderer) : renderer_(renderer, SDL_DestroyRenderer) {}

  Vec2 Size() override {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {float(width), float(height)};
  }

  void Present(const std::vector<Quad>& quads, Vec2 size) override {
    SDL_Renderer* renderer = renderer_.get();
    // The default value stands for drawing straight to the window, so the texture is replaced only
    // when the reduced size changes. A frame of 1280 by 720 for an output of 1920 by 1080 is
    // stretched 1.5 times at the end.
    const Vec2 reduced_size = size == Size() ? Vec2{} : size;
    if (std::exchange(reduced_size_, reduced_size) != reduced_size) {
      reduced_ = size == Size() ? nullptr : NewTexture(SDL_TEXTUREACCESS_TARGET, int(size.x), int(size.y));
    }
    SDL_SetRenderTarget(renderer, reduced_.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Quad& quad : quads) Draw(quad);
    if (reduced_) {
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_RenderCopy(renderer, reduced_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    // The weak pointers keep no bitmap alive, so a texture goes in the first frame that ends after
    // its bitmap did.
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.bitmap.expired(); });
  }

  void Forget() override {}

 private:
  struct Upload {
    std::weak_ptr<const Bitmap> bitmap;
    Texture texture;
  };

  Texture NewTexture(int access, int width, int height) {
    Texture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, access, width, height));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
  }

  SDL_Texture* TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
    Upload& upload = uploads_[bitmap->id];
    // The pixels are uploaded only while the entry has no texture, so later changes to a bitmap
    // would not show.
    if (!upload.texture) {
      upload = {bitmap, NewTexture(SDL_TEXTUREACCESS_STATIC, bitmap->width, bitmap->height)};
      SDL_UpdateTexture(upload.texture.get(), nullptr, bitmap->Row(0), bitmap->width * int(sizeof(Pixel)));
    }
    return upload.texture.get();
  }

  void Draw(const Quad& quad) {
    SDL_Renderer* renderer = renderer_.get();
    SDL_Texture* texture = quad.bitmap ? TextureOf(quad.bitmap) : nullptr;
    texture ? SDL_SetTextureBlendMode(texture, ModeOf(quad.blend))
            : SDL_SetRenderDrawBlendMode(renderer, ModeOf(quad.blend));
    const SDL_Rect clip{quad.bounds.left, quad.bounds.top, quad.bounds.Width(), quad.bounds.Height()};
    SDL_RenderSetClipRect(renderer, &clip);

    // Alpha is in the top byte: 0x80FF4020 gives red FF, green 40, blue 20 and alpha 80.
    const SDL_Color color{Uint8(quad.color >> 16), Uint8(quad.color >> 8), Uint8(quad.color), Uint8(quad.color >> 24)};
    const Vec2 extent = texture ? quad.bitmap->Bounds().ToRect().Size() : Vec2{1, 1};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
      // Bit 0 of `i` picks right and bit 1 picks bottom, so the two triangles share the edge
      // between corners 1 and 2.
      const Vec2 source = quad.source.Origin() + quad.source.Size() * Vec2{float(i & 1), float(i >> 1)};
      const Vec2 screen = quad.transform(source);
      corners[i] = {{screen.x, screen.y},
                    color,
                    {std::clamp(source.x / extent.x, 0.f, 1.f), std::clamp(source.y / extent.y, 0.f, 1.f)}};
    }
    constexpr int kTriangles[] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, kTriangles, 6);
    SDL_RenderSetClipRect(renderer, nullptr);
  }

  // Declared before the textures so that it is destroyed after them.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  std::unordered_map<uint64_t, Upload> uploads_;
  Texture reduced_;
  Vec2 reduced_size_;
};

}  // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window, bool accept_emulation) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return nullptr;
  // Owns the renderer before the check, so that the early return destroys it.
  auto presenter = std::make_unique<GpuPresenter>(renderer);
  if (!accept_emulation && IsEmulated()) return nullptr;
  return presenter;
}

}  // namespace lk
