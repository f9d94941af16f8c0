#include "platform/services.h"

#include "base/format.h"
#include "base/log.h"
#include "base/random.h"
#include "base/record.h"
#include "engine/scene/object.h"
#include "platform/local_ads.h"
#include "platform/local_game_service.h"
#include "platform/local_store.h"

namespace lk {
namespace {

Services* current = nullptr;

// These stand-ins only log: nothing leaves the machine.

class LocalPushService : public PushService {
 public:
  void Subscribe(std::function<void(const std::string&)> onToken) override {
    Services::Current().Later([onToken] { onToken("local-" + std::to_string(Random::FreshSeed())); });
  }
  void CheckDependencies(std::function<void(int)> done) override {
    Services::Current().Later([done] { done(kDependenciesAvailable); });
  }
};

class LocalAnalytics : public EventService {
 public:
  void SendEvent(const std::string& name, const TextMap& values) override {
    Log(Format("Analytics: {0} {1}", name, ToJsonText(values)));
  }
};

class LocalAttribution : public AttributionService {
 public:
  void Initialize(const std::string&, Receiver receiver) override { receiver_ = std::move(receiver); }
  void Start() override {
    Services::Current().Later([this] { receiver_(Report::ConversionData, "organic install"); });
  }
  void SendEvent(const std::string& name, const TextMap& values) override { Log(name, ToJsonText(values)); }
  void Log(const std::string& tag, const std::string& text) override {
    lk::Log(Format("Attribution: {0} {1}", tag, text));
  }

 private:
  Receiver receiver_;
};

class LocalReviewService : public ReviewService {
 public:
  void RequestReview() override { Log("The store's review prompt was asked for"); }
};

}  // namespace

Services::Services(std::unique_ptr<Transport> transport)
    : backend(std::move(transport)),
      game(std::make_unique<LocalGameService>()),
      push(std::make_unique<LocalPushService>()),
      analytics(std::make_unique<LocalAnalytics>()),
      attribution(std::make_unique<LocalAttribution>()),
      review(std::make_unique<LocalReviewService>()),
      store(std::make_unique<LocalStore>()),
      mobileAds(std::make_unique<LocalMobileAds>()),
      secondAds(std::make_unique<LocalSecondAds>()) {
  current = this;
}

Services::~Services() {
  if (current == this) current = nullptr;
}

bool Services::Exist() { return current != nullptr; }

Services& Services::Current() {
  if (!current) throw std::logic_error("No outside services were set up");
  return *current;
}

void Services::Poll() {
  for (const auto& answer : std::exchange(later_, {})) Contain(answer);
  backend.Poll();
}

}  // namespace lk
