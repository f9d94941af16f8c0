#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace lk {

// A fresh folder among the tests' temporary files, removed with all it holds when the test is done.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string_view prefix) : path_(testing::TempDir() + std::string(prefix) + "-XXXXXX") {
    EXPECT_TRUE(mkdtemp(path_.data()));
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string Path(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

}  // namespace lk
