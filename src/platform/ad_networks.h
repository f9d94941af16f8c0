/*
 * Declares what the game needs from two rewarded-video networks, each of which reports back
 * through a listener. The first is told to load a unit before it shows it, while the second is set
 * up once and then asked whether it is ready.
 */
#pragma once

#include <string>

namespace lk {

// Tells a video watched to its end from one that was skipped or failed.
enum class AdOutcome { Failed, Skipped, Finished };

// The network that loads a rewarded video on demand.
class MobileAdsNetwork {
 public:
  class Listener {
   public:
    virtual void OnLoaded() = 0;
    virtual void OnFailed(const std::string& message) = 0;
    virtual void OnClosed() = 0;
    virtual void OnRewarded(const std::string& rewardType) = 0;

   protected:
    // Protected and not virtual, so a network that holds a listener cannot delete it through this
    // type.
    ~Listener() = default;
  };

  virtual ~MobileAdsNetwork() = default;

  virtual void Subscribe(Listener& listener) = 0;
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  // Takes no unit id, as the unit was already named in Load.
  virtual void Show() = 0;
};

// The network that keeps a video ready for a placement.
class SecondAdNetwork {
 public:
  class Listener {
   public:
    virtual void OnSecondNetworkReady(const std::string& placementId) = 0;
    virtual void OnSecondNetworkError(const std::string& message) = 0;
    virtual void OnSecondNetworkStart(const std::string& placementId) = 0;
    virtual void OnSecondNetworkFinish(const std::string& placementId, AdOutcome result) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~SecondAdNetwork() = default;

  virtual void Initialize(Listener& listener, const std::string& gameId) = 0;
  virtual bool IsReady() const = 0;
  virtual void Show(const std::string& placementId) = 0;
};

}  // namespace lk
