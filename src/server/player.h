#pragma once

#include "core/records/hero.h"
#include "server/board.h"
#include "server/collection.h"
#include "server/goods.h"
#include "server/refusal.h"

namespace lk::server {

class World;

// A handle on one account, the caller's or anyone else's. It reads and writes the storage directly, so handles are
// cheap to copy and never disagree. What cannot be done (spending what is not there) refuses the request.
class Player {
 public:
  Player(World& world, std::string id);

  // The read-only player data, which the game receives whole: "level", "inbox", "character_slot_arena".
  Collection data;
  // What only the backend sees.
  Collection notes;
  // What the game writes itself, and is therefore not to be trusted: "tutorial_progress".
  Collection writable;

  World& GetWorld() const { return *world_; }

  // Profile.
  const std::string& Id() const { return id_; }
  std::string Name() const;  // with its tail; "" until one is set
  // Adds a tail that makes the name unique.
  void SetName(std::string_view name);
  std::string ServerId() const;
  void SetServerId(std::string_view server_id);
  bool IsRival() const;
  int64_t Created() const;   // epoch seconds
  int64_t LastSeen() const;  // the last login, in epoch seconds
  // "en", "ko", "ja", "zh-Hans" or "zh-Hant".
  std::string Language() const { return notes.Get<std::string>("language", "en"); }
  // The board of that name on the player's virtual server.
  Board ServerBoard(std::string_view name) const;

  // Progress.
  int Level() const { return data.Get("level", 1); }
  int SummonLevel() const { return data.Get("gacha_level", 1); }
  int MaxFeather() const { return data.Get("max_feather_count", 0); }
  int AdventureGroupLevel() const;
  TempleListModel Temples() const;
  // Raises the account level as far as the experience reaches, with the feather cap and the feathers of each level.
  void AddExp(int exp);
  // Puts the account at the start of a level, without any reward.
  void SetLevel(int level);

  // Goods, by the ids of goods.h.
  int Amount(std::string_view goods) const;
  void Grant(std::string_view goods, int64_t amount);
  void Spend(std::string_view goods, int64_t amount);
  void Grant(const Gift& gift);
  // A reward as mails, quests and calendars name it. The code counts for "memoryPiece", "character" and "ingredient".
  void GrantReward(std::string_view item_id, std::string_view item_code, int count);
  // Nothing for a currency that does not recharge.
  std::optional<int> SecondsToRecharge(std::string_view currency) const;

  // Inventory. Expired items are gone.
  std::vector<Item> Items() const;
  std::optional<Item> FindItem(std::string_view item_id) const;
  // Grants one of any catalog item and returns it. A bundle is opened, and stays in the inventory only when it is a
  // package; a hero who is owned already comes as the pieces that would unlock them.
  Item GrantItem(std::string_view item_id);
  void RemoveItem(std::string_view item_id);

  // Heroes. They are copies, with the sub-star that the player's pieces give, until they are saved.
  bool OwnsHero(std::string_view hero_id) const;
  CharacterInstanceModel Hero(std::string_view hero_id) const;
  std::vector<CharacterInstanceModel> Heroes() const;
  // Adds the hero when they are not owned.
  void SaveHero(CharacterInstanceModel hero);
  // False, and nothing changes, when the hero is owned already.
  bool GrantHero(std::string_view hero_id);
  // With the buffs of this player's adventure group and temples.
  int PowerOf(const std::vector<CharacterInstanceModel>& heroes) const;
  int TotalPower() const { return PowerOf(Heroes()); }

  // How long until the moment that is noted under the key; 0 once it has passed.
  int SecondsUntil(std::string_view key) const;

  // Counters that start again at 00:00 UTC.
  int UsedToday(std::string_view counter) const;
  int LeftToday(std::string_view counter, int limit) const { return std::max(0, limit - UsedToday(counter)); }
  // Refuses when fewer than `count` are left.
  void UseToday(std::string_view counter, int limit, int count = 1);
  void ResetToday(std::string_view counter);
  // True the first time that it is asked with this key, and never again.
  bool FirstTime(std::string_view key);

  // The battle of a mode that was started and has not ended. A new start replaces it.
  template <class Battle>
  void OpenBattle(const std::string& mode, const Battle& battle) {
    notes.Set("battle/" + mode, battle);
    NoteBattleStart(mode);
  }
  // Puts back a battle that was taken, as it was started.
  template <class Battle>
  void PutBackBattle(const std::string& mode, const Battle& battle) {
    notes.Set("battle/" + mode, battle);
  }
  template <class Battle>
  std::optional<Battle> TakeOpenBattle(const std::string& mode) {
    return notes.Take<Battle>("battle/" + mode);
  }
  // Refuses when there is none.
  template <class Battle>
  Battle CloseBattle(const std::string& mode) {
    auto battle = TakeOpenBattle<Battle>(mode);
    Require(battle.has_value(), "no battle was started");
    return *battle;
  }
  bool HasOpenBattle(const std::string& mode) const { return notes.Has("battle/" + mode); }
  // Since the last start of a battle of the mode, in seconds of the wall clock. Infinite for a battle that was started
  // before starts were timed.
  double SecondsSinceBattleStart(const std::string& mode) const;

  // Puts a mail into the inbox, with a reward that GrantReward understands.
  void SendMail(std::string_view message, std::string_view item_id, int count, int days = 30);

 private:
  void NoteBattleStart(const std::string& mode);
  void SetAmount(std::string_view goods, int amount);
  int Balance(const std::string& currency) const;
  int RechargePeriod(const std::string& currency) const;
  void AddItem(Item& item);

  World* world_;
  std::string id_;
};

}  // namespace lk::server
