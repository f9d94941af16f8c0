#pragma once

#include <deque>
#include <memory>

#include "engine/device/device.h"
#include "engine/device/forwarded_keys.h"
#include "engine/render/failure_page.h"
#include "engine/render/painter.h"
#include "engine/render/presenter.h"

union SDL_Event;

namespace lk {

// The desktop window: it reports input to the widgets, shows draw lists and stands in for the phone's shell.
class Window final : Device::Shell {
 public:
  enum class Renderer { Automatic, Gpu, Software };

  struct Options {
    std::string title, icon;
    Vec2 size{1280, 720};
    bool fullscreen = false;
    Renderer renderer = Renderer::Automatic;
  };

  // Tells the device about the desktop. Throws when there is no display.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  ~Window();

  // Sleeps until something happens, for that long at most, and handles all that did.
  void HandleEvents(double seconds);
  // The size that the next list is to be made for.
  Vec2 RenderSize() const;
  // Draws nothing while the picture stays the same.
  void Show(const DrawList& list, Vec2 size);

  // Shows the page until the player closes the window or presses Escape or Enter. Returns at once where nobody could
  // see it.
  void ShowFailure(const FailurePage& page);

  bool IsMinimised() const { return minimised_; }
  bool WasClosed() const { return closed_; }

 private:
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;

  void Open(const Options& options, bool gpu);
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void PressKey(int32_t code, bool control, bool shift, bool repeat);
  void NotePress(const SDL_Event& event);
  void TakeForwardedKeys();
  void HandleWindowEvent(int kind);
  void FollowDevice();
  Vec2 PixelsPerPoint() const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  Painter painter_;
  std::vector<DrawCommand> shown_;
  Vec2 shown_size_;
  Rect text_input_rect_;
  // The keys pressed while a field has the focus that neither the window library nor the input method has answered
  // yet, so that a key handed back is taken once, from one of them.
  struct Press {
    uint32_t keycode;
    int32_t code;
    uint32_t at;
  };
  std::deque<Press> unanswered_;
  ForwardedKeys forwarded_;
  bool minimised_ = false, closed_ = false, composing_ = false;
  bool showing_failure_ = false, dismissed_ = false;
};

}  // namespace lk
