#include "engine/device/device.h"

#include <sys/utsname.h>

#include <stdexcept>

#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

constexpr size_t kInstallIdLength = 32;

std::string NewInstallId() {
  const uint64_t bits[] = {Random::FreshSeed(), Random::FreshSeed()};
  return ToHex({reinterpret_cast<const char*>(bits), sizeof bits});
}

utsname System() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

Device& Device::Current() {
  static Device device;
  return device;
}

std::string Device::AppVersion() { return LANTERN_VERSION; }
std::string Device::Model() { return std::string("Desktop ") + System().machine; }
std::string Device::OperatingSystem() { return std::string(System().sysname) + " " + System().release; }

SystemLanguage Device::LanguageOfLocale(std::string_view locale) {
  const std::string name = ToLower(locale.substr(0, locale.find('.')));
  const std::string code = name.substr(0, name.find_first_of("_-"));
  if (code == "en") return SystemLanguage::English;
  if (code == "ko") return SystemLanguage::Korean;
  if (code == "ja") return SystemLanguage::Japanese;
  if (code != "zh") return SystemLanguage::Other;
  for (const char* mark : {"tw", "hk", "mo", "hant", "cht"}) {
    if (Contains(name, mark)) return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::ChineseSimplified;
}

void Device::UseDataFolder(const std::string& folder) {
  const std::string unwritable = "cannot write to the data folder " + folder;
  if (!MakeFolder(folder)) throw std::runtime_error(unwritable);
  Preferences::Open(folder + "/preferences.json");

  // A file of its own, so that damaged preferences do not cost a guest the account.
  const std::string file = folder + "/install-id";
  install_id_ = Trim(ReadFile(file).value_or(""));
  if (install_id_.size() == kInstallIdLength) return;
  install_id_ = NewInstallId();
  if (!WriteFileAtomically(file, install_id_)) throw std::runtime_error(unwritable);
}

bool Device::SetStoreBuild(std::string_view name) {
  if (name != "android" && name != "android-second" && name != "ios") return false;
  platform = name == "ios" ? PhonePlatform::iOS : PhonePlatform::Android;
  app_identifier = name == "android-second" ? kSecondStorePackage : kMainStorePackage;
  return true;
}

const std::string& Device::InstallId() {
  if (install_id_.empty()) install_id_ = NewInstallId();
  return install_id_;
}

void Device::SetResolution(int /*width*/, int height) {
  render_share_ = height > 0 ? std::clamp(float(height) / screen_size.y, 0.25f, 1.f) : 1;
  if (render_share_ > 0.95f) render_share_ = 1;  // Enlarging would blur the picture and save nothing.
}

Vec2 Device::RenderSize(Vec2 window_size) const {
  const Vec2 size = window_size * render_share_;
  return {std::max(1.f, std::round(size.x)), std::max(1.f, std::round(size.y))};
}

void Device::SetClipboard(std::string text) {
  last_copied = std::move(text);
  if (shell) shell->SetClipboard(last_copied);
}

bool Device::OpenUrl(std::string url) {
  if (url.empty()) return false;
  const std::string lower = ToLower(url);
  const bool allowed = lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
  if (!allowed || std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; })) {
    LogWarning("Device.OpenUrl: refused an address that is not http, https or mailto");
    return false;
  }
  last_url = std::move(url);
  if (shell) shell->OpenUrl(last_url);
  return true;
}

}  // namespace lk
