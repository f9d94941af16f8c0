#include "engine/device/window.h"

#include <SDL.h>
#include <glob.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/utf8.h"
#include "engine/ui/input_field.h"

// Last, for the names that X defines.
#include <SDL_syswm.h>
#include <X11/keysym.h>

namespace lk {
namespace {

constexpr int kSmallestWidth = 480, kSmallestHeight = 270;

// Asked first, since merely loading an emulated OpenGL costs more memory than the whole game.
bool HasGraphicsCard() {
  glob_t found{};
  const bool any = glob("/dev/{dri/render*,nvidiactl,dxg}", GLOB_BRACE, nullptr, &found) == 0;
  globfree(&found);
  return any;
}

SystemLanguage DesktopLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view value = SDL_getenv(variable) ? SDL_getenv(variable) : "";
    if (!value.empty()) return Device::LanguageOfLocale(value.substr(0, value.find(':')));
  }
  return SystemLanguage::English;
}

void SetIcon(SDL_Window* window, const std::string& picture) {
  const auto file = FindResource(picture + ".png");
  const auto icon = file ? Bitmap::ReadPng(*file) : nullptr;
  if (!icon) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Row(0), icon->width, icon->height, 32,
                                                            icon->width * int(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_SPACE, Key::Space}};

// Kept for a short while: the input method answers at once when it hands a key back.
constexpr size_t kMostUnanswered = 64;
constexpr Uint32 kUnansweredMilliseconds = 3000;

// The window library's name of a key, from X's.
SDL_Keycode CodeOfKeysym(uint32_t keysym) {
  static constexpr std::pair<uint32_t, SDL_Keycode> kNamed[] = {
      {XK_BackSpace, SDLK_BACKSPACE},
      {XK_Return, SDLK_RETURN},
      {XK_KP_Enter, SDLK_KP_ENTER},
      {XK_Escape, SDLK_ESCAPE},
      {XK_Delete, SDLK_DELETE},
      {XK_Insert, SDLK_INSERT},
      {XK_Home, SDLK_HOME},
      {XK_End, SDLK_END},
      {XK_Left, SDLK_LEFT},
      {XK_Right, SDLK_RIGHT},
      {XK_Up, SDLK_UP},
      {XK_Down, SDLK_DOWN},
      {XK_Tab, SDLK_TAB},
  };
  for (const auto& [named, code] : kNamed) {
    if (named == keysym) return code;
  }
  // Printable keys are named by their unshifted character, letters in lower case.
  if (keysym >= 0x20 && keysym <= 0x7e) return SDL_Keycode(keysym >= 'A' && keysym <= 'Z' ? keysym + 32 : keysym);
  return SDLK_UNKNOWN;
}

// What a key types, where it types anything.
std::string TextOfKeysym(uint32_t keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) return Utf8::Encode(char32_t(keysym));
  constexpr uint32_t kUnicode = 0x01000000;
  if (keysym >= kUnicode + 0x100 && keysym <= kUnicode + 0x10ffff) return Utf8::Encode(char32_t(keysym - kUnicode));
  return "";
}

// SDL 2.26 wakes its event loop through a second connection to the X server, which a busy server may serve after the
// window is destroyed, and Xlib's own handler of the error that follows ends the program. A window that is gone is no
// reason to stop the game; other errors go on to Xlib. Set before SDL starts, which keeps it as the one to go back to.
XErrorHandler xlib_x_errors = nullptr;
int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code != BadWindow) return xlib_x_errors ? xlib_x_errors(display, error) : 0;
  Log(Format("Window: the X server knows no window {0} (request {1})", error->resourceid, int(error->request_code)));
  return 0;
}

}  // namespace

Window::Window(const Options& options) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // Without a display SDL would settle for a driver that shows nothing.
  const bool has_display = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (!xlib_x_errors) xlib_x_errors = XSetErrorHandler(OnXError);
  if (!has_display || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("there is no display to open a window on");
  }

  if (options.renderer == Renderer::Gpu || (options.renderer == Renderer::Automatic && HasGraphicsCard())) {
    Open(options, true);
  }
  if (!presenter_) Open(options, false);
  if (!presenter_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SetIcon(window_, options.icon);
  SDL_ShowWindow(window_);
  SDL_StopTextInput();

  Device& device = Device::Current();
  device.shell = this;
  device.screen_size = presenter_->Size();
  device.language = DesktopLanguage();
}

Window::~Window() {
  Device::Current().shell = nullptr;
  presenter_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const Options& options, bool gpu) {
  if (window_) SDL_DestroyWindow(window_);
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | (gpu ? SDL_WINDOW_ALLOW_HIGHDPI : 0) |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(options.size.x),
                             int(options.size.y), flags);
  if (!window_) return;
  presenter_ = gpu ? MakeGpuPresenter(window_, options.renderer == Renderer::Gpu) : MakeSoftwarePresenter(window_);
  if (presenter_) Log(gpu ? "Window: drawing on the graphics card" : "Window: drawing in software");
}

void Window::HandleEvents(double seconds) {
  FollowDevice();
  SDL_Event event;
  const int milliseconds = int(std::ceil(std::max(seconds, 0.0) * 1000));
  for (int more = SDL_WaitEventTimeout(&event, milliseconds); more; more = SDL_PollEvent(&event)) {
    Contain([&] { Handle(event); });
  }
  TakeForwardedKeys();
}

void Window::ShowFailure(const FailurePage& page) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "dummy") return;
  showing_failure_ = true;
  dismissed_ = false;
  DrawList list;
  while (!closed_ && !dismissed_) {
    const Vec2 size = RenderSize();
    page.Draw(size, list);
    Show(list, size);
    HandleEvents(1);
  }
  showing_failure_ = false;
}

Vec2 Window::RenderSize() const { return Device::Current().RenderSize(presenter_->Size()); }

void Window::Show(const DrawList& list, Vec2 size) {
  if (minimised_ || (size == shown_size_ && list.commands() == shown_ && painter_.IsSettled())) return;
  shown_ = list.commands();
  shown_size_ = size;
  presenter_->Present(painter_.Paint(list, size), size);
}

void Window::Handle(const SDL_Event& event) {
  // The page of a failure has no widgets to take input.
  if (showing_failure_) {
    const SDL_Keycode key = event.type == SDL_KEYDOWN ? event.key.keysym.sym : SDLK_UNKNOWN;
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
    if (key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER) dismissed_ = true;
    return;
  }
  Input& input = Input::Current();
  const auto pixel = [this](int x, int y) { return Vec2{float(x), float(y)} * PixelsPerPoint(); };
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(pixel(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(pixel(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: input.PointerMove(pixel(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
      input.Wheel(pixel(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event); break;
    case SDL_SYSWMEVENT: NotePress(event); break;
    case SDL_TEXTINPUT:
      composing_ = false;
      input.Type(event.text.text);
      break;
    case SDL_TEXTEDITING:
    case SDL_TEXTEDITING_EXT: {
      const std::string text = event.type == SDL_TEXTEDITING ? event.edit.text : event.editExt.text;
      if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
      composing_ = !text.empty();
      input.Compose(text);
      break;
    }
    default: break;
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keysym& pressed = event.key.keysym;
  const bool down = event.type == SDL_KEYDOWN;
  if (pressed.sym >= SDLK_a && pressed.sym <= SDLK_z) Input::Current().SetHeld(static_cast<char>(pressed.sym), down);
  if (!down) return;
  const auto answered = std::find_if(unanswered_.begin(), unanswered_.end(),
                                     [&](const Press& press) { return press.code == pressed.sym; });
  if (answered != unanswered_.end()) unanswered_.erase(answered);
  if (composing_) return;  // While it composes, the keys are the input method's.
  PressKey(pressed.sym, pressed.mod & KMOD_CTRL, pressed.mod & KMOD_SHIFT, event.key.repeat);
}

void Window::PressKey(SDL_Keycode code, bool control, bool shift, bool repeat) {
  if ((code == SDLK_v && control) || (code == SDLK_INSERT && shift)) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    Input::Current().Type(text.get());
  }
  for (const auto& [named, key] : kKeys) {
    if (named == code && !(repeat && key == Key::Back)) Input::Current().KeyDown(key);
  }
}

void Window::NotePress(const SDL_Event& event) {
  const SDL_SysWMmsg& message = *event.syswm.msg;
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != KeyPress || !SDL_IsTextInputActive()) return;
  XKeyEvent key = message.msg.x11.event.xkey;
  const Uint32 now = SDL_GetTicks();
  unanswered_.push_back({key.keycode, CodeOfKeysym(XLookupKeysym(&key, 0)), now});
  while (unanswered_.size() > kMostUnanswered ||
         SDL_TICKS_PASSED(now, unanswered_.front().at + kUnansweredMilliseconds)) {
    unanswered_.pop_front();
  }
}

// Once the queue is empty, since what the input method committed before it handed a key back came in the queue.
void Window::TakeForwardedKeys() {
  for (const ForwardedKeys::Key& key : forwarded_.Take()) {
    // A key that the window library has reported already, or that was not pressed in this window, is no key of ours.
    const auto press = std::find_if(unanswered_.begin(), unanswered_.end(),
                                    [&](const Press& unanswered) { return unanswered.keycode == key.keycode; });
    if (press == unanswered_.end()) continue;
    // The keys before it went to the input method, which kept them. A window library that passes such keys on itself
    // reports them in the same round as the input method's other answers, before the queue is empty.
    unanswered_.erase(unanswered_.begin(), press + 1);
    const bool control = key.modifiers & ControlMask, alt = key.modifiers & Mod1Mask;
    PressKey(CodeOfKeysym(key.keysym), control, key.modifiers & ShiftMask, false);
    if (const std::string text = TextOfKeysym(key.keysym); !text.empty() && !control && !alt) {
      Input::Current().Type(text);
    }
  }
}

void Window::HandleWindowEvent(int kind) {
  if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) minimised_ = true;
  if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN) {
    minimised_ = false;
  }
  if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED || kind == SDL_WINDOWEVENT_SHOWN) {
    presenter_->Forget();
    shown_size_ = {};
  }
}

void Window::FollowDevice() {
  if (const bool keep_on = Device::Current().keep_screen_on; keep_on == bool(SDL_IsScreenSaverEnabled())) {
    keep_on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  Input& input = Input::Current();
  if (input.TakeInputMethodReset()) {
    // Started afresh, the input method commits what it held, which the field has already; nothing is left to go on.
    SDL_StopTextInput();
    text_input_rect_ = {};
    composing_ = false;
  }
  const InputField* field = input.Focused();
  const Rect rect = field ? field->ScreenRect() : Rect{};
  if (std::exchange(text_input_rect_, rect) == rect) return;
  if (field) {
    const Vec2 scale = PixelsPerPoint();
    const SDL_Rect place{int(rect.x / scale.x), int(rect.y / scale.y), int(rect.w / scale.x), int(rect.h / scale.y)};
    SDL_SetTextInputRect(&place);
    forwarded_.Connect();
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
    composing_ = false;
    unanswered_.clear();
  }
}

Vec2 Window::PixelsPerPoint() const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  return RenderSize() * Vec2{1.f / float(width), 1.f / float(height)};
}

void Window::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// Not SDL_OpenURL, which holds up the game for as long as the browser's launcher runs.
void Window::OpenUrl(const std::string& url) {
  std::string program = "xdg-open", argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    LogWarning("Window.OpenUrl: xdg-open is not installed");
    return;
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace lk
