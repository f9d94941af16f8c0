#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/clock.h"
#include "base/files.h"
#include "base/random.h"

namespace lk {
namespace {

TEST(Clock, SimulatesTimeAndZone) {
  Clock::Simulate(1709164799.5, 9 * kSecondsPerHour);  // Half a second before 29 February 2024.
  Clock::Advance(1);
  const DateTime now = Clock::UtcNow();
  EXPECT_EQ(std::tie(now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second), std::tuple(2024, 2, 29, 0, 0, 0));
  EXPECT_EQ(now.DayOfWeek, 4);
  EXPECT_EQ(Clock::UtcOffsetSeconds(), 9 * kSecondsPerHour);
  Clock::UseSystemTime();
}

TEST(Random, RepeatsItsSequenceAndCoversItsRange) {
  EXPECT_EQ(Random(0).NextBits(), 0xE220A8397B1DCDAFu);
  Random random(5);
  std::set<int> numbers;
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 200; ++i) {
    numbers.insert(random.Range(-1, 2));
    orders.insert(random.Shuffled(std::vector{1, 2, 3}));
  }
  EXPECT_EQ(numbers, (std::set{-1, 0, 1}));
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Files, ResourcesIgnoreCaseAndStayInsideTheContentFolder) {
  const std::string original = ContentFolder();
  std::string root = testing::TempDir() + "files-XXXXXX";
  ASSERT_TRUE(mkdtemp(root.data()) && MakeFolder(root + "/content/faces"));
  ASSERT_TRUE(WriteFileAtomically(root + "/content/faces/a.txt", "face") &&
              WriteFileAtomically(root + "/outside", "x"));
  SetContentFolder(root + "/content");
  EXPECT_EQ(ReadResource("Faces/A.txt"), "face");
  EXPECT_EQ(ListResources("Faces"), std::vector<std::string>{"faces/a.txt"});
  for (const char* path : {"../outside", "/faces/a.txt", "faces", "faces/b.txt"})
    EXPECT_FALSE(ReadResource(path)) << path;
  EXPECT_FALSE(WriteFileAtomically(root + "/missing/file", "x"));
  SetContentFolder(original);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace lk
