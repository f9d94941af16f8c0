/*
 * Checks what a device keeps between starts, then its rules for addresses, languages and
 * resolution, and the timing of sounds. The folder tests imitate restarts: each call of Start
 * opens the same temporary folder with a new Device, so what is read afterwards must have come
 * from disk. Between starts they damage, remove or add files directly. The remaining tests need no
 * folder.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "engine/audio/audio_source.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"

namespace lk {
namespace {

class DataFolderTest : public testing::Test {
 protected:
  // Preferences are shared by the whole program, so they are turned away from the folder here;
  // this body runs before folder_ is destroyed.
  ~DataFolderTest() override { Preferences::Open(""); }

  // As a start of the app does; gives the install id.
  std::string Start(bool had_guest = false) {
    Device device;
    // The callback tells whether a guest has played here, which decides if a lost install id may
    // be replaced by a new one.
    device.UseDataFolder(folder_.path(), [had_guest] { return had_guest; });
    return device.InstallId();
  }
  std::string Path(const char* name) const { return folder_.Path(name); }

  TemporaryFolder folder_{"device"};
};

TEST_F(DataFolderTest, PreferencesAreWrittenAtOnce) {
  Start();
  Preferences::SetInt("count", -7);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetString("name", "등불 \"x\"");
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");

  // No save is asked for before this second start, so each change must have reached the file by
  // itself.
  Start();
  EXPECT_EQ(Preferences::GetInt("count"), -7);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetString("name"), "등불 \"x\"");
  // A key that holds text gives the fallback when read as a number.
  EXPECT_EQ(Preferences::GetInt("name", 3), 3);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(DataFolderTest, DamagedPreferencesAreSetAsideAndTheInstallIdStays) {
  const std::string id = Start();
  // A device without a data folder has an id of its own.
  EXPECT_NE(id, Device().InstallId());
  EXPECT_FALSE(Preferences::TakeWasReset());
  // An object cut short, valid JSON that is no object, and an empty file. Each is moved aside
  // unchanged, replacing the one from the round before.
  for (const char* damaged : {"{\"count\": 4", "[1]", ""}) {
    WriteFileAtomically(folder_.path() + "/preferences.json", damaged);
    EXPECT_EQ(Start(), id);
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(ReadFile(folder_.path() + "/preferences.json.damaged"), damaged);
    // The player is told once.
    EXPECT_TRUE(Preferences::TakeWasReset());
    EXPECT_FALSE(Preferences::TakeWasReset());
  }
  // The next write makes a sound file again, so the following start reports no reset.
  Preferences::SetInt("count", 1);
  Start();
  EXPECT_FALSE(Preferences::TakeWasReset());
}

TEST_F(DataFolderTest, EachCopyOfTheInstallIdMendsTheOther) {
  const std::string id = Start();
  const std::string copy = *ReadFile(Path("install-id-copy"));
  // Still looks like an id, so length and letters alone cannot show the damage.
  std::string off_by_one = id;
  off_by_one[5] = off_by_one[5] == 'a' ? 'b' : 'a';
  const std::pair<const char*, std::optional<std::string>> damages[] = {
      {"install-id", std::nullopt},
      {"install-id", ""},
      {"install-id", off_by_one},
      {"install-id", id.substr(0, 31)},
      {"install-id-copy", ""},
      {"install-id-copy", std::nullopt},
      {"install-id-copy", off_by_one + copy.substr(32)},
  };
  for (const auto& [name, damaged] : damages) {
    std::filesystem::remove(Path(name));
    if (damaged) WriteFileAtomically(Path(name), *damaged);
    // Passing true makes a failed recovery throw instead of quietly giving a new id.
    EXPECT_EQ(Start(true), id) << name << " " << damaged.value_or("(none)");
    EXPECT_EQ(ReadFile(Path("install-id")), id);
    EXPECT_EQ(ReadFile(Path("install-id-copy")), copy);
  }

  // A folder in the way of one copy leaves the other.
  std::filesystem::remove(Path("install-id"));
  // The id has to come from the copy alone, as a folder cannot be read as a file.
  std::filesystem::create_directory(Path("install-id"));
  EXPECT_EQ(Start(true), id);

  // As the first versions left it.
  std::filesystem::remove(Path("install-id"));
  WriteFileAtomically(Path("install-id"), id);
  std::filesystem::remove(Path("install-id-copy"));
  EXPECT_EQ(Start(true), id);
  EXPECT_EQ(ReadFile(Path("install-id-copy")), copy);
}

TEST_F(DataFolderTest, AGuestWhoseInstallIdIsLostIsNotReplacedInSilence) {
  const std::string id = Start();
  for (const char* name : {"install-id", "install-id-copy"}) WriteFileAtomically(Path(name), "x");
  try {
    Start(true);
    ADD_FAILURE() << "a new guest was made";
  } catch (const std::runtime_error& error) {
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "cannot be found", error.what());
  }
  // The unreadable file is left as found, so the refused start has not overwritten what might
  // still be recovered.
  EXPECT_EQ(ReadFile(Path("install-id")), "x");
  // Someone who never played as a guest loses nothing.
  EXPECT_NE(Start(false), id);
}

TEST_F(DataFolderTest, WritesCutShortAreRemovedAtTheStart) {
  Start();
  // Leftovers have a suffix of six letters or digits. The .damaged file has a similar name but
  // must survive.
  for (const char* name : {"preferences.json.a1B2c3", "install-id.Zz09aa", "install-id-copy.QWERTY"}) {
    WriteFileAtomically(Path(name), "half");
  }
  WriteFileAtomically(Path("preferences.json.damaged"), "kept");
  Start();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
    names.push_back(entry.path().filename());
  // A directory is listed in no fixed order.
  std::sort(names.begin(), names.end());
  // There is no preferences.json because nothing was set; a start alone does not write one.
  EXPECT_EQ(names, (std::vector<std::string>{"install-id", "install-id-copy", "preferences.json.damaged"}));
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
  for (const char* url : {"http://example.org", "HTTPS://example.org/?a=$(b)", "mailto:help@example.org"}) {
    EXPECT_TRUE(Device().OpenUrl(url)) << url;
  }
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:a()", "--help", " http://a", "http://a\nb", "/bin/sh"}) {
    EXPECT_FALSE(Device().OpenUrl(url)) << url;
  }
}

TEST(Device, TellsTheLanguageFromTheLocale) {
  using enum SystemLanguage;
  const std::pair<const char*, SystemLanguage> cases[] = {{"ko_KR.UTF-8", Korean},
                                                          {"ja", Japanese},
                                                          {"zh_CN.UTF-8", ChineseSimplified},
                                                          {"zh_TW", ChineseTraditional},
                                                          {"zh-Hant", ChineseTraditional},
                                                          {"kok_IN", Other},
                                                          {"", Other}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST(Device, ALowerResolutionFollowsTheWindow) {
  Device device;
  device.SetResolution(960, 540);
  // Half of 1920 by 1080 halves each side of the window and keeps its shape; the full size leaves
  // even a larger window as it is.
  EXPECT_EQ(device.RenderSize({1000, 800}), (Vec2{500, 400}));
  device.SetResolution(1920, 1080);
  EXPECT_EQ(device.RenderSize({3000, 2000}), (Vec2{3000, 2000}));
}

TEST(AudioSource, PlaysForTheLengthOfItsClipWithOrWithoutASoundCard) {
  // A path that climbs out of its folder is not found, even though it leads back in.
  EXPECT_FALSE(AudioClip::Find("Sounds/../Sounds/Click"));
  const AudioClip clip = AudioClip::Load("sounds/LEVELUP");
  ASSERT_GT(clip.Length(), 0.2f);

  // SDL has no driver called none, so opening fails there, while dummy opens and stays silent. The
  // clip must last equally long in both.
  for (const char* driver : {"none", "dummy"}) {
    // Must be set before the mixer opens, which is when SDL picks its driver.
    setenv("SDL_AUDIODRIVER", driver, true);
    Mixer::Open();
    World world;
    // Sound goes on while game time stands still.
    Time().scale = 0;
    Node& node = world.scene().Create<Node>();
    auto& source = node.Create<AudioSource>();
    source.clip = clip;
    source.PlayDelayed(1);
    world.Tick(1);
    // After the one second of delay this stops 0.1 short of the end; the next step of 0.2 passes
    // it.
    world.Tick(clip.Length() - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    world.Tick(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.group = AudioGroup::Music;
    source.loop = true;
    source.PlayClip(AudioClip::Load("Music/Lobby"));
    world.Tick(1000);
    EXPECT_TRUE(source.IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    Mixer::Close();
  }
}

}  // namespace
}  // namespace lk
