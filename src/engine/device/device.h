#pragma once

#include <functional>

#include <string>
#include <string_view>

#include "base/geometry.h"

namespace lk {

enum class SystemLanguage { English, Korean, Japanese, ChineseSimplified, ChineseTraditional, Other };
// Other: a machine that is neither phone, with no store of either.
enum class PhonePlatform { Android, iOS, Other };

inline constexpr std::string_view kMainStorePackage = "org.lanternkeeps.game";
inline constexpr std::string_view kSecondStorePackage = "org.lanternkeeps.game.second";

// The machine as the game sees it. The window fills in what it knows and carries out what the game asks for; without
// a window (in tests) the fields are simply there to be set and read. `Device::Current() = {}` starts afresh.
class Device {
 public:
  // What only a desktop can do.
  struct Shell {
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;

   protected:
    ~Shell() = default;
  };

  static Device& Current();
  static std::string AppVersion();
  static std::string Model();
  static std::string OperatingSystem();
  // Takes "ko_KR.UTF-8", "zh-Hant" and the like.
  static SystemLanguage LanguageOfLocale(std::string_view locale);

  // Opens the preferences and the install id there. The id is kept twice, the second time with a check, so that either
  // copy mends the other. When neither can be read, `had_guest` is asked, after the preferences are open, whether a
  // guest played from this folder: then it throws rather than strand that guest's account with a new id. It also
  // throws when the folder cannot be written to.
  void UseDataFolder(const std::string& folder, const std::function<bool()>& had_guest = nullptr);
  // Which phone we stand in for: "android", "android-second" or "ios". False for anything else.
  bool SetStoreBuild(std::string_view name);
  bool IsIos() const { return platform == PhonePlatform::iOS; }

  // Random and made once. It signs a guest in, so it must never be logged.
  const std::string& InstallId();
  // 32 hex digits made at random, such as the install id; and whether a text is one.
  static std::string NewRandomId();
  static bool IsRandomId(std::string_view text);
  // The folder of the preferences and the install id; "" until UseDataFolder.
  const std::string& DataFolder() const { return data_folder_; }

  // Less than `screen_size` draws that share of the window's pixels and enlarges the picture, whatever size the
  // player gives the window.
  void SetResolution(int width, int height);
  // The size to draw at, in pixels.
  Vec2 RenderSize(Vec2 window_size) const;
  Vec2 RenderSize() const { return RenderSize(screen_size); }

  void SetClipboard(std::string text);
  // Takes http, https and mailto addresses only, and ignores "". Says whether it was taken.
  bool OpenUrl(std::string url);
  // Opens a file of the content folder, by its file address, as OpenUrl opens a page. Says whether it was taken.
  bool OpenContentFile(const std::string& path);
  // A desktop has nothing to shake, so it is only counted.
  void Vibrate() { ++vibrations; }

  Vec2 screen_size{1920, 1080};  // Of the window when it opened, in pixels. The world has the present size.
  float dpi = 248;               // Of the phone we stand in for: the default settings then draw every pixel.
  SystemLanguage language = SystemLanguage::English;
  PhonePlatform platform = PhonePlatform::Android;
  std::string app_identifier{kMainStorePackage};
  // Inside the engine's own tools, where developers try out unreleased backend code and only the second ad network
  // shows. The game and the playtests stand in for a phone and leave it off.
  bool in_editor = false;

  int target_frame_rate = -1;  // -1: the default.
  bool keep_screen_on = false;

  Shell* shell = nullptr;
  std::string last_copied, last_url;
  int vibrations = 0;

 private:
  static constexpr size_t kRandomIdLength = 32;

  std::string install_id_, data_folder_;
  float render_share_ = 1;
};

}  // namespace lk
