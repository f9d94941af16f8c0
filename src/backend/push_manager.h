#pragma once

#include "engine/scene/world.h"

namespace lk {

class PushService;

// Hands the device's push token to the gateway.
class PushManager : public Behaviour {
  OBJECT(PushManager, Behaviour);

  // The preference that is 1 once the backend has this installation's token.
  static constexpr std::string_view kRegisteredKey = "push_registered";

  static PushManager* Instance() { return Single<PushManager>(); }
  void OnTokenReceived(const std::string& token);

 protected:
  void OnStart() override;

 private:
  PushService* app = nullptr;  // Once the service is ready.
};

}  // namespace lk
