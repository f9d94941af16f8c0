/*
 * Reads, writes and lists files, both by plain path and as resources. Resource paths pass through
 * PlaceInContent, which checks them and puts them under the folder held by ContentFolderSetting.
 * Writes go to a draft beside the target that is then renamed over it, and RemoveUnfinishedWrites
 * knows such drafts by their ending.
 */
#include "base/files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/strings.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

std::string& ContentFolderSetting() {
  static std::string folder = [] {
    std::error_code error;
    return (fs::read_symlink("/proc/self/exe", error).parent_path() / "content").string();
  }();
  return folder;
}

std::optional<std::string> PlaceInContent(std::string_view path) {
  // A NUL would end the path early once it reaches the system as a C string.
  if (path.starts_with('/') || Contains(path, "..") || path.find('\0') != path.npos) return std::nullopt;
  // "Hero/Icon.PNG" becomes "hero/icon.png" below the content folder, so names on disk must be in
  // lower case to be found.
  return ContentFolder() + "/" + ToLower(path);
}

bool WriteAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    // A write may take just part of the bytes or be interrupted by a signal; both lead to another
    // round with what is left.
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) contents.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string contents(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // An empty file gives an empty string, not nothing. If the file has shrunk since its size was
  // taken, the read falls short and fails.
  if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return contents;
}

constexpr std::string_view kDraftEnding = ".XXXXXX";

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
  std::string temporary = path + std::string(kDraftEnding);
  const int file = mkstemp(temporary.data());
  if (file < 0) return false;
  // The data must reach the disk before the rename, or a crash could leave the final name on a
  // file without its contents.
  const bool written = WriteAll(file, contents) && fdatasync(file) == 0;
  // The close stands first so that it runs even after a failed write.
  if (close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

int RemoveUnfinishedWrites(const std::string& path) {
  const fs::path target(path);
  const std::string stem = target.filename().string() + ".";
  std::error_code error;
  int removed = 0;
  for (const auto& entry : fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    const std::string_view ending = std::string_view(name).substr(std::min(name.size(), stem.size()));
    // For "save.json" this matches "save.json.a1B2c3": the stem, then six letters or digits. The 1
    // taken off is the dot, which the stem already holds.
    const bool is_draft = name.starts_with(stem) && ending.size() == kDraftEnding.size() - 1 &&
                          std::all_of(ending.begin(), ending.end(), [](unsigned char c) { return std::isalnum(c); });
    if (is_draft && entry.is_regular_file(error) && fs::remove(entry.path(), error)) ++removed;
  }
  return removed;
}

bool MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  // These checks decide, not the result of create_directories, so a folder that was already there
  // counts as success.
  return fs::is_directory(path, error) && access(path.c_str(), W_OK | X_OK) == 0;
}

const std::string& ContentFolder() { return ContentFolderSetting(); }

void SetContentFolder(std::string folder) { ContentFolderSetting() = std::move(folder); }

std::optional<std::string> FindResource(std::string_view path) {
  std::error_code error;
  auto place = PlaceInContent(path);
  return place && fs::is_regular_file(*place, error) ? place : std::nullopt;
}

std::optional<std::string> ReadResource(std::string_view path) {
  const auto place = PlaceInContent(path);
  return place ? ReadFile(*place) : std::nullopt;
}

std::vector<std::string> ListResources(std::string_view folder) {
  std::vector<std::string> paths;
  const auto place = PlaceInContent(folder);
  if (!place) return paths;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(*place, error)) {
    // Relative to the content folder and not to the one listed, which is the form that
    // FindResource and ReadResource take.
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(ContentFolder()).string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace lk
