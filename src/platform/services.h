#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ad_networks.h"
#include "platform/backend_client.h"
#include "platform/store_service.h"

namespace lk {

// The platform's game service: an identity, achievements and a leaderboard.
class GameService {
 public:
  virtual ~GameService() = default;

  virtual void Activate() = 0;
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  // "" while signed out. It is a login key, so it must never be logged.
  virtual std::string UserId() const = 0;
  virtual void ReportProgress(const std::string& achievementId, float percent) = 0;
  virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboard() = 0;
};

class PushService {
 public:
  static constexpr int kDependenciesAvailable = 0;

  virtual ~PushService() = default;

  virtual void Subscribe(std::function<void(const std::string& token)> onToken) = 0;
  virtual void CheckDependencies(std::function<void(int status)> done) = 0;
};

// The analytics service, and the part of install attribution that takes events.
class EventService {
 public:
  virtual ~EventService() = default;

  virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
};

class AttributionService : public EventService {
 public:
  enum class Report { ConversionData, ConversionDataFailure, AppOpenAttribution, AppOpenAttributionFailure };
  using Receiver = std::function<void(Report report, const std::string& text)>;

  virtual void Initialize(const std::string& developerKey, Receiver receiver) = 0;
  virtual void Start() = 0;
  virtual void Log(const std::string& tag, const std::string& text) = 0;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;

  virtual void RequestReview() = 0;
};

// The outside services of this run. The app or a test makes one before the world and keeps it longer than the world.
class Services {
 public:
  // Every service but the backend starts as its desktop stand-in.
  explicit Services(std::unique_ptr<Transport> transport);
  Services(const Services&) = delete;
  ~Services();
  static bool Exist();
  // Throws when there is none.
  static Services& Current();

  // Delivers the answers that have arrived. Call once at the start of every frame.
  void Poll();
  // How a stand-in answers: inside the next Poll, as a real service would.
  void Later(std::function<void()> answer) { later_.push_back(std::move(answer)); }

  BackendClient backend;
  std::unique_ptr<GameService> game;
  std::unique_ptr<PushService> push;
  std::unique_ptr<EventService> analytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<ReviewService> review;
  std::unique_ptr<StoreService> store;
  std::unique_ptr<MobileAdsNetwork> mobileAds;
  std::unique_ptr<SecondAdNetwork> secondAds;

 private:
  std::vector<std::function<void()>> later_;
};

}  // namespace lk
