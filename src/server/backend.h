#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/registry.h"

namespace lk::server {

class Rules;

struct BackendOptions {
  // "" keeps the world in memory.
  std::string data_folder;
  // Whether a request waits for the disk before it is answered.
  bool durable = true;
  // Whether a new world gets its rivals and runs its hooks.
  bool populate = true;
  // The stand-in store takes no money, so anyone can make up its receipts.
  bool accept_stand_in_receipts = true;
  // The address of the privacy notice of whoever runs this world, which the game opens in place of its own; "" for
  // none. It is given as "privacyPage" of the title data.
  std::string privacy_page;
  uint64_t seed = 0;
};

// The whole backend behind one call. It may be used from any thread; requests run one at a time.
class Backend {
 public:
  static constexpr size_t kMaxRequestBytes = 64 * 1024;

  // Throws, with a message for the player, when the content or the data folder cannot be used.
  explicit Backend(const BackendOptions& options);
  ~Backend();

  // Carries out a request as one transaction and returns its answer. Any text is safe to pass.
  std::string Handle(const std::string& request);

  // The rest is for tests and tools in this process; no request leads here.
  // Makes the guest account of a device, past the tutorial. An account that exists is left as it is.
  void PrepareGuest(const std::string& device_id, Stage stage);
  // Adds or replaces the hero, grown as is typical of the level.
  void GiveGuestHero(const std::string& device_id, const std::string& hero_id, int level);
  // Leaves the guest with exactly so much of the goods.
  void SetGuestGoods(const std::string& device_id, const std::string& goods, int amount);
  // The answer that the request would get. Nothing is kept, and chance is left where it was.
  std::string Rehearse(const std::string& request);
  // Runs `work` as one transaction.
  void Transact(const std::function<void(World&)>& work);
  Rules& GetRules();

 private:
  std::string Answer(const std::string& request, bool keep);
  void Transact(const std::function<void(World&)>& work, bool keep);

  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lk::server
