/*
 * Plays the part of two ad networks with the callback LocalAdCard::show, handing each listener
 * call to Services::Later instead of making it directly.
 */
#include "platform/local_ads.h"

#include "platform/service_settings.h"
#include "platform/services.h"

namespace lk {

void LocalMobileAds::Load(const std::string& unitId) {
  Services::Current().Later([this, unitId] {
    // An empty unit id or an unset card callback ends the load in OnFailed.
    loaded_ = !unitId.empty() && LocalAdCard::show;
    loaded_ ? listener_->OnLoaded() : listener_->OnFailed("No fill");
  });
}

void LocalMobileAds::Show() {
  loaded_ = false;
  LocalAdCard::show([this](bool finished) {
    Services::Current().Later([this, finished] {
      // A card left early skips the reward but still reports OnClosed; a finished one reports
      // both, reward first.
      if (finished) listener_->OnRewarded("reward");
      listener_->OnClosed();
    });
  });
}

void LocalSecondAds::Initialize(Listener& listener, const std::string&) {
  listener_ = &listener;
  Services::Current().Later([this] {
    if (IsReady()) listener_->OnSecondNetworkReady(ServiceSettings::Current().secondAdPlacementId);
  });
}

void LocalSecondAds::Show(const std::string& placementId) {
  Services::Current().Later([this, placementId] {
    // Checked when the queued call runs, not when Show is called; a refusal reports the error
    // alone, without start or finish.
    if (!IsReady()) return listener_->OnSecondNetworkError("No ad is ready");
    listener_->OnSecondNetworkStart(placementId);
    LocalAdCard::show([this, placementId](bool finished) {
      const AdOutcome result = finished ? AdOutcome::Finished : AdOutcome::Skipped;
      Services::Current().Later([this, placementId, result] { listener_->OnSecondNetworkFinish(placementId, result); });
    });
  });
}

}  // namespace lk
