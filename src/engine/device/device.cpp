/*
 * Keeps the install id in two files, describes the machine, and passes requests to the desktop.
 * UseDataFolder comes first in a normal start: it opens the preferences, then settles on one id
 * from the two files and brings both into line with it. Clipboard and address requests are
 * recorded in the device's own fields before they go to the shell, so they can be read back where
 * no shell is set.
 */
#include "engine/device/device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "base/start_failure.h"
#include "base/strings.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

constexpr std::string_view kIdFile = "install-id", kIdCopyFile = "install-id-copy";

// FNV-1a, which tells a copy with a changed or lost byte from a sound one.
std::string Check(std::string_view id) {
  // Unsigned, so the multiplication wraps at 32 bits as the hash needs. The cast to uint8_t keeps
  // a byte above 127 from being sign-extended into the upper bits. Changing any of this would make
  // every stored copy fail its check.
  uint32_t hash = 2166136261u;
  for (const char c : id) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  // Highest byte first, so the text does not depend on the machine's byte order: 2166136261 gives
  // the bytes 81 1c 9d c5.
  const char bytes[] = {char(hash >> 24), char(hash >> 16), char(hash >> 8), char(hash)};
  return ToHex({bytes, sizeof bytes});
}

// "ID CHECK"; nothing unless the check holds.
std::optional<std::string> ReadCheckedId(const std::string& file) {
  const auto text = ReadFile(file);
  if (!text) return std::nullopt;
  const std::vector<std::string> words = Split(Trim(*text), ' ');
  if (words.size() != 2 || !Device::IsRandomId(words[0]) || words[1] != Check(words[0])) return std::nullopt;
  return words[0];
}

utsname System() {
  // Zeroed first, so that the names read as "" if uname fails.
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string Device::NewRandomId() {
  // Two 64-bit numbers are 16 bytes, which make the 32 hex digits that IsRandomId asks for.
  const uint64_t bits[] = {Random::FreshSeed(), Random::FreshSeed()};
  return ToHex({reinterpret_cast<const char*>(bits), sizeof bits});
}

bool Device::IsRandomId(std::string_view text) {
  return text.size() == kRandomIdLength &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

Device& Device::Current() {
  // Made at the first call. Assigning to it replaces the contents, not the object, so references
  // held elsewhere stay valid.
  static Device device;
  return device;
}

std::string Device::AppVersion() { return LANTERN_VERSION; }
std::string Device::Model() { return std::string("Desktop ") + System().machine; }
std::string Device::OperatingSystem() { return std::string(System().sysname) + " " + System().release; }

SystemLanguage Device::LanguageOfLocale(std::string_view locale) {
  // "ko_KR.UTF-8" becomes "ko_kr" and then the code "ko". Without a dot or a separator, find gives
  // npos and substr takes the whole text.
  const std::string name = ToLower(locale.substr(0, locale.find('.')));
  const std::string code = name.substr(0, name.find_first_of("_-"));
  if (code == "en") return SystemLanguage::English;
  if (code == "ko") return SystemLanguage::Korean;
  if (code == "ja") return SystemLanguage::Japanese;
  if (code != "zh") return SystemLanguage::Other;
  // Looked for in the whole name, since the mark may be a region or a script: "zh_TW" and
  // "zh-Hant" are traditional, while "zh_CN" and a bare "zh" fall through to simplified.
  for (const char* mark : {"tw", "hk", "mo", "hant", "cht"}) {
    if (Contains(name, mark)) return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::ChineseSimplified;
}

void Device::UseDataFolder(const std::string& folder, const std::function<bool()>& had_guest) {
  const StartFailure unwritable("cannot write to the data folder " + folder, "message_start_folder_unwritable", folder);
  if (!MakeFolder(folder)) throw unwritable;
  Preferences::Open(folder + "/preferences.json");
  data_folder_ = folder;

  // Files of their own, so that damaged preferences do not cost a guest the account.
  const std::string file = folder + "/" + std::string(kIdFile), copy = folder + "/" + std::string(kIdCopyFile);
  // Before either file is read or written, so that leftovers of an interrupted write do not pile
  // up.
  RemoveUnfinishedWrites(file);
  RemoveUnfinishedWrites(copy);
  std::optional<std::string> plain = ReadFile(file);
  // Trimmed, so that a line break at the end neither spoils the id nor causes a rewrite below.
  if (plain) plain = std::string(Trim(*plain));
  const std::optional<std::string> checked = ReadCheckedId(copy);
  // The checked copy wins when the two differ. The plain file can be tested for its form only: an
  // id with one digit changed from 3 to 4 is still 32 hex digits.
  if (checked) {
    install_id_ = *checked;
  } else if (plain && IsRandomId(*plain)) {
    install_id_ = *plain;
  } else if (had_guest && had_guest()) {
    throw StartFailure("The guest who played from " + folder + " cannot be found: its " + std::string(kIdFile) +
                           " is missing or damaged. Restore it from a backup, or move the folder away to start anew.",
                       "message_start_guest_lost", folder);
  } else {
    install_id_ = NewRandomId();
  }

  // Asked before the copy is written below. Afterwards it would exist on a first start too, and
  // that start would be logged as a mending.
  const bool copy_existed = std::filesystem::exists(copy);
  // The first file stays as the first versions wrote it, so that they still find the guest.
  const bool first_kept = plain == install_id_ || WriteFileAtomically(file, install_id_);
  // An empty optional equals no id, so a missing or damaged copy is written and a sound one is
  // left alone.
  const bool copy_kept = checked == install_id_ || WriteFileAtomically(copy, install_id_ + " " + Check(install_id_));
  // One file is enough to find the id at the next start, so only the loss of both stops this one.
  if (!first_kept && !copy_kept) throw unwritable;
  if (!first_kept || !copy_kept) {
    LogWarning("Device.UseDataFolder: the install id could be kept in one file only");
  } else if ((plain && plain != install_id_) || (copy_existed && checked != install_id_)) {
    LogWarning("Device.UseDataFolder: a damaged copy of the install id was mended from the other");
  }
}

// An unknown name returns before anything is changed.
bool Device::SetStoreBuild(std::string_view name) {
  if (name != "android" && name != "android-second" && name != "ios") return false;
  platform = name == "ios" ? PhonePlatform::iOS : PhonePlatform::Android;
  app_identifier = name == "android-second" ? kSecondStorePackage : kMainStorePackage;
  return true;
}

const std::string& Device::InstallId() {
  // Without UseDataFolder the id is made here and lives in memory only.
  if (install_id_.empty()) install_id_ = NewRandomId();
  return install_id_;
}

void Device::SetResolution(int /*width*/, int height) {
  // Only the height counts. With a screen height of 1080, 720 gives a share of 0.67, 200 is raised
  // to 0.25, and 1050 (0.97) becomes 1 below. Zero or less means full size.
  render_share_ = height > 0 ? std::clamp(float(height) / screen_size.y, 0.25f, 1.f) : 1;
  if (render_share_ > 0.95f) render_share_ = 1;  // Enlarging would blur the picture and save nothing.
}

Vec2 Device::RenderSize(Vec2 window_size) const {
  const Vec2 size = window_size * render_share_;
  // Whole pixels, and at least one each way, so that a tiny window still has a size to draw at.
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
  // Control characters are refused anywhere in the address. The lambda takes unsigned char, or the
  // bytes of UTF-8 text could count as negative and be refused as well.
  if (!allowed || std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < ' '; })) {
    LogWarning("Device.OpenUrl: refused an address that is not http, https or mailto");
    return false;
  }
  last_url = std::move(url);
  if (shell) shell->OpenUrl(last_url);
  return true;
}

bool Device::OpenContentFile(const std::string& path) {
  std::error_code error;
  // Both paths are resolved first, so that links and ".." are followed before they are compared. A
  // file beside the content folder then comes out as "../name" and is refused; the folder itself
  // comes out as "." and fails as no regular file.
  const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
  const std::filesystem::path content = std::filesystem::weakly_canonical(ContentFolder(), error);
  const std::filesystem::path inside = file.lexically_relative(content);
  if (error || inside.empty() || *inside.begin() == ".." || !std::filesystem::is_regular_file(file, error)) {
    LogWarning("Device.OpenContentFile: refused a file outside the content folder: " + path);
    return false;
  }
  last_url = "file://" + PercentEncode(file.string(), "/~");
  // Straight to the shell, since OpenUrl would refuse a file address.
  if (shell) shell->OpenUrl(last_url);
  return true;
}

}  // namespace lk
