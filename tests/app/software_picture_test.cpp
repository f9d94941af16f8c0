/*
 * Plays a scripted session through a lobby, a popup and a battle, and checks that a picture kept
 * from frame to frame stays pixel for pixel equal to one drawn from nothing with the same quads.
 * The kept bitmap and its compositor live through the whole play, so a pixel left stale shows up
 * in that frame or a later one. Device, clock and preferences are process-wide: the test sets up
 * the screen size and the clock before the session exists, and resets device and preferences after
 * it is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/playtest/commands.h"
#include "base/clock.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/render/compositor.h"
#include "engine/render/painter.h"

namespace lk::playtest {
namespace {

// The pixels that differ, and where the first of them is.
std::string Differences(const Bitmap& drawn, const Bitmap& reference) {
  int count = 0, first = -1;
  for (int i = 0; i < drawn.width * drawn.height; ++i) {
    if (drawn.Row(0)[i] == reference.Row(0)[i]) continue;
    if (count++ == 0) first = i;
  }
  if (!count) return "";
  // Splits the running index back into column and row: on a picture 1280 wide, index 1285 is
  // reported as 5, 1.
  return std::to_string(count) + " pixels, the first at " + std::to_string(first % drawn.width) + ", " +
         std::to_string(first / drawn.width);
}

constexpr Vec2 kScreen{1280, 720};

// The window's picture, kept from frame to frame, against each frame drawn whole by the plain rasteriser: a lobby with
// its moving figures, a popup that opens over it and closes again, and a battle.
void PlayAndCompare(const std::string& folder) {
  Session session({.data_folder = folder, .scripted = true});
  Painter painter;
  Compositor compositor;
  Bitmap kept(int(kScreen.x), int(kScreen.y));
  const auto play = [&](const std::string& line) {
    for (const Command& command : ReadLine(line, "test")) Execute(command, session);
  };
  const auto compare = [&](const std::string& what, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      session.RunFrames(1, 1.f / 30);
      const std::vector<Quad>& quads = painter.Paint(session.game().Draw(), kScreen);
      compositor.Draw(quads, kept.surface());
      Bitmap reference(int(kScreen.x), int(kScreen.y));
      // Compositor and bitmap are both new in each frame, so the reference can carry nothing over
      // from an earlier one.
      Compositor(Raster::Plain).Draw(quads, reference.surface());
      ASSERT_EQ(Differences(kept, reference), "") << what << ", frame " << frame;
    }
  };
  for (const char* line : {"account late", "until profileButton", "until_gone \"Fade Canvas\"", "dismiss"}) play(line);
  // A failed ASSERT leaves only the lambda it stands in; this wrapper ends the whole play as well.
  ASSERT_NO_FATAL_FAILURE(compare("the lobby", 40));
  play("tap profileButton");
  ASSERT_NO_FATAL_FAILURE(compare("a popup opening", 20));
  play("back");
  ASSERT_NO_FATAL_FAILURE(compare("the popup closing", 15));
  for (const char* line :
       {"tap OnDungeonButtonClicked", "dismiss", "tap OnDungeonButtonClicked", "tap OnStageItemClicked",
        "tap OnStartButtonClicked", "tap OnBattleStartButtonClicked", "until_gone \"Fade Canvas\""}) {
    play(line);
  }
  ASSERT_NO_FATAL_FAILURE(compare("the battle, whose screen shakes", 100));
  EXPECT_EQ(session.game().world().SceneName(), "Ingame");
}

TEST(SoftwarePicture, EveryFrameEqualsTheWholeRedrawOfThePlainWay) {
  std::string folder = testing::TempDir() + "picture-XXXXXX";
  // mkdtemp writes the name it chose over the X's in place, so `folder` holds the real path from
  // here on.
  ASSERT_TRUE(mkdtemp(folder.data()));
  Device::Current().screen_size = kScreen;
  Clock::Simulate(1798286400);
  PlayAndCompare(folder);
  Device::Current() = {};
  Preferences::Open("");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lk::playtest
