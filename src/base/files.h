#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk {

// Nothing unless the path is a readable regular file.
std::optional<std::string> ReadFile(const std::string& path);
// Replaces the file in one step, so that a crash leaves the old or the new contents. Only its owner may read it.
bool WriteFileAtomically(const std::string& path, std::string_view contents);
// Removes the drafts that writes to that path left behind when they were cut short; gives how many.
int RemoveUnfinishedWrites(const std::string& path);
// Makes the folder and its parents; false unless it then exists and can be written to.
bool MakeFolder(const std::string& path);

// The built content: by default the folder "content" beside the executable. Set it before other threads start.
const std::string& ContentFolder();
void SetContentFolder(std::string folder);

// A resource is named by its path in the content folder, with its ending and in any letter case. Ids from the backend
// become paths, so one that is absolute or holds ".." counts as missing.
std::optional<std::string> FindResource(std::string_view path);  // Where the file is.
std::optional<std::string> ReadResource(std::string_view path);
// The paths of all resources below a folder, sorted.
std::vector<std::string> ListResources(std::string_view folder);

}  // namespace lk
