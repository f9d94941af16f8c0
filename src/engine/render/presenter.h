#pragma once

#include "engine/render/quad.h"

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace lk {

// Puts quads on a window.
class Presenter {
 public:
  virtual ~Presenter() = default;

  // The window's, in pixels.
  virtual Vec2 Size() = 0;
  // The quads fill `size`; where that is less than the window, the picture is enlarged.
  virtual void Present(const std::vector<Quad>& quads, Vec2 size) = 0;
  // The window lost what was drawn on it.
  virtual void Forget() = 0;
};

// Nothing when the window has no accelerated renderer, or only an emulated one and that is not wanted.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window, bool accept_emulation);
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);
// Copies those areas of `from` to the same places on `to`, in its pixel format.
void CopyConverted(const Surface& from, const SDL_Rect* areas, int count, SDL_Surface& to);

}  // namespace lk
