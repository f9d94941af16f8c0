/*
 * Sends the requests about the player's account and settings, and updates the cached values that
 * go with them. Calls go straight to the client or through Request, which takes a description of
 * the server function and its arguments. Push registration is the one flow that repeats itself:
 * RegisterForPush starts a routine that waits and then calls it again.
 */
#include "backend/push_manager.h"
#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "core/managers/option_manager.h"
#include "engine/device/preferences.h"

namespace lk {
namespace {

constexpr float kPushRetrySeconds = 30;

}  // namespace

void ServerNetworkManager::LinkAccountWithCustomAuthkey(const std::string& newAuthkey, Callback<> onSuccess,
                                                        FailureCallback onFailure) {
  AuthKey = newAuthkey;
  Client().LinkCustomId(AuthKey, Guard(LogThen("LinkAccountWithCurrentAuthkey", onSuccess)), Fail(onFailure));
}

void ServerNetworkManager::LinkAccountWithGameCenterAuthkey(const std::string& newAuthkey, Callback<> onSuccess,
                                                            FailureCallback onFailure) {
  AuthKey = newAuthkey;
  Client().LinkGameCenterAccount(AuthKey, Guard(LogThen("LinkAccountWithCurrentAuthkey", onSuccess)), Fail(onFailure));
}

void ServerNetworkManager::JoinVirtualServer(const std::string& serverId, Callback<> onSuccess,
                                             FailureCallback onFailure) {
  User.ServerId = serverId;
  Request({"updateVirtualServer", "JoinVirtualServer", "Join Virtual Server Result", ".Server Id: " + serverId},
          {{"serverId", serverId}}, onSuccess, onFailure);
}

void ServerNetworkManager::SetPlayerName(const std::string& nickNameToUse, Callback<> onSuccess,
                                         FailureCallback onFailure) {
  // Keeps the name that the reply carries, not the one that was asked for, and does so before
  // onSuccess, which may then read User.NickName.
  const auto store = [=, this](const std::string& name) {
    Log("ServerNetworkManager.SetName");
    Log("   >>>>>> nickname: " + name);
    User.NickName = name;
    onSuccess();
  };
  Client().UpdateDisplayName(nickNameToUse, Handle(onFailure, store), Fail(onFailure));
}

void ServerNetworkManager::SetProfileLanguage(const std::string& language, Callback<> onSuccess,
                                              FailureCallback onFailure) {
  Client().SetProfileLanguage(language, Guard(LogThen("SetProfileLanguage", onSuccess)), Fail(onFailure));
}

// There is no failure callback: a failed request hands an empty page to onResult, so the caller is
// answered in both cases.
void ServerNetworkManager::GetPrivacyPage(Callback<const std::string&> onResult) {
  Client().GetPrivacyPage(Guard([onResult](const std::string& page) { onResult(page); }),
                          Guard([onResult](const BackendError&) { onResult(""); }));
}

void ServerNetworkManager::RegisterForPush() {
  // Without a token or a title id no retry is started, so a later call has to try again.
  if (PushToken.empty() || Client().TitleId.empty()) return;
  // Before login the retry has no limit: it repeats after 30 seconds for as long as isLoggedIn is
  // false, and such waits do not count as failures.
  if (!isLoggedIn) {
    Start(RetryRegisterForPush());
    return;
  }
  const auto onDone = LogThen("RegisterForPush: RegisterForPush is successfull.",
                              [] { Preferences::SetInt(PushManager::kRegisteredKey, 1); });
  const auto onError = [this](const BackendError& error) {
    LogWarning("ServerNetworkManager.RegisterForPush: RegisterForPush is failed. " + error.ErrorMessage);
    // exchange gives the old value and sets the flag, so a first failure starts one more try after
    // 30 seconds, and a second one ends there.
    if (!std::exchange(isFailedBefore, true)) Start(RetryRegisterForPush());
  };
  Client().RegisterAndroidPush(PushToken, "Push notifications registered successfully", onDone, Guard(onError));
}

Routine ServerNetworkManager::RetryRegisterForPush() {
  co_await Seconds(kPushRetrySeconds);
  RegisterForPush();
}

void ServerNetworkManager::SetPushNotificationOff(bool isPushOff, Callback<> onSuccess, FailureCallback onFailure) {
  const auto function =
      ServerFunction("pushNotificationSetting", "SetPushNotificationOff", "Request Set PushNotification Off Result",
                     Format(": {0}", isPushOff ? "True" : "False"))
          .MissingLine("ServerNetworkManager.SetPushNotification: No json result exists");
  // The option is written by the answer's reader and not before the request, so it keeps its old
  // value until the backend has answered.
  Request(function, {{"isPushOff", isPushOff}}, onSuccess, onFailure,
          [=](const Answer&) { Options().IsPushOff = isPushOff; });
}

// The cached progress moves at once, without waiting for the reply, and no caller is told of the
// outcome.
void ServerNetworkManager::UpdateTutorialProgress(int newProgress) {
  TutorialProgress = newProgress;
  Client().UpdateUserData({{"tutorial_progress", ToString(newProgress)}}, LogThen("UpdateTutorialProgress"), Fail({}));
}

}  // namespace lk
