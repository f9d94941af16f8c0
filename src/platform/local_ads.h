#pragma once

#include <functional>

#include "platform/ad_networks.h"

namespace lk {

// What the desktop shows in place of a video, on both networks.
struct LocalAdCard {
  // The lobby provides it, since it has the screens. Without it neither network has an ad.
  static inline std::function<void(std::function<void(bool finished)>)> show;
};

class LocalMobileAds : public MobileAdsNetwork {
 public:
  void Subscribe(Listener& listener) override { listener_ = &listener; }
  void Load(const std::string& unitId) override;
  bool IsLoaded() const override { return loaded_; }
  void Show() override;

 private:
  Listener* listener_ = nullptr;
  bool loaded_ = false;
};

class LocalSecondAds : public SecondAdNetwork {
 public:
  void Initialize(Listener& listener, const std::string& gameId) override;
  bool IsReady() const override { return listener_ && LocalAdCard::show; }
  void Show(const std::string& placementId) override;

 private:
  Listener* listener_ = nullptr;
};

}  // namespace lk
