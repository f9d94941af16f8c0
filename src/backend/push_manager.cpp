/*
 * Asks the platform's push service for this device's token and hands it to the gateway, which is
 * told to register it unless the preferences say that this was done. Without platform services
 * nothing is subscribed.
 */
#include "backend/push_manager.h"

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/bind.h"
#include "platform/services.h"

namespace lk {

BIND(PushManager);

void PushManager::OnStart() {
  if (!Services::Exist()) return;
  PushService* service = Services::Current().push.get();
  service->Subscribe(Guard([this](const std::string& token) { OnTokenReceived(token); }));
  service->CheckDependencies(Guard([this, service](int status) {
    if (status != PushService::kDependenciesAvailable) {
      return LogWarning(Format("PushManager.Start: The push service cannot run, status {0}", status));
    }
    app = service;
    Log("PushManager.Start: The push service is ready");
  }));
}

void PushManager::OnTokenReceived(const std::string& token) {
  // The token is left out: whoever reads it can address notices to this device.
  Log("PushManager.OnTokenReceived: Received Registration Token");
  ServerNetworkManager* gateway = GatewayFor("PushManager.OnTokenReceived");
  if (!gateway) return;
  // Stored before the registration is requested, as RegisterForPush takes no token as an argument.
  // An installation that is already registered still gets the token into the gateway.
  gateway->PushToken = token;
  if (Preferences::GetInt(kRegisteredKey) == 0) gateway->RegisterForPush();
}

}  // namespace lk
