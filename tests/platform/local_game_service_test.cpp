#include "platform/local_game_service.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "base/temporary_folder.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "platform/scripted_transport.h"

namespace lk {
namespace {

class LocalGameServiceTest : public testing::Test {
 protected:
  ~LocalGameServiceTest() override {
    Preferences::Open("");
    Device::Current() = {};
  }

  // As a start of the app and a sign-in do; gives the profile.
  std::string SignIn() {
    Device::Current().UseDataFolder(folder_.path());
    Services services(
        std::make_unique<ScriptedTransport>([](const std::string&) { return std::optional<std::string>(); }));
    services.game->Activate();
    services.game->SignIn([](bool signedIn) { EXPECT_TRUE(signedIn); });
    services.Poll();
    return services.game->UserId();
  }
  std::string Path(const char* name) const { return folder_.Path(name); }

  TemporaryFolder folder_{"game-service"};
};

TEST_F(LocalGameServiceTest, TheProfileOutlivesDamagedPreferencesAndEitherCopyMendsTheOther) {
  // Where an earlier version kept it.
  const std::string earlier(32, 'a');
  Device::Current().UseDataFolder(folder_.path());
  Preferences::SetString("game_service_user_id", earlier);
  EXPECT_EQ(SignIn(), earlier);
  EXPECT_EQ(ReadFile(Path("game-service-id")), earlier);

  WriteFileAtomically(Path("preferences.json"), "{\"game_service_us");
  EXPECT_EQ(SignIn(), earlier);
  EXPECT_EQ(Preferences::GetString("game_service_user_id"), earlier);

  WriteFileAtomically(Path("game-service-id"), "aaaa");
  EXPECT_EQ(SignIn(), earlier);
  EXPECT_EQ(ReadFile(Path("game-service-id")), earlier);

  std::filesystem::remove_all(folder_.path());
  std::filesystem::create_directory(folder_.path());
  const std::string fresh = SignIn();
  EXPECT_TRUE(Device::IsRandomId(fresh));
  EXPECT_NE(fresh, earlier);
}

}  // namespace
}  // namespace lk
