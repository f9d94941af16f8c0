/*
 * Implements the account's profile, progress, daily counters, battle times and inbox. The profile
 * is queried from the accounts table on each call, what the game may see goes to `data`, and the
 * bookkeeping goes to `notes` under prefixed keys such as "daily/" and "once/". The handle holds
 * no copies, so a method reads what another has just written; AddExp builds on this when it raises
 * levels through SetLevel and then saves the experience that is left.
 */
#include "server/player.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "core/records/adventure_group.h"
#include "core/records/rewards.h"
#include "server/storage.h"
#include "server/world.h"

namespace lk::server {
namespace {

constexpr int kTailCount = 10'000;
constexpr int kTailTries = 50;
constexpr size_t kInboxSize = 100;

// Entry n - 1 of each list belongs to level n.
struct AccountLevels {
  int MaxLevel = 1;
  std::vector<int> NextExp;
  std::vector<int> MaxFeather;
  std::vector<int> LevelUpFeather;
  RECORD(AccountLevels, MaxLevel, NextExp, MaxFeather, LevelUpFeather);
};

// Needs no reset at midnight: the count belongs to Day, and once that day is past UsedToday reads
// it as 0.
struct DailyCount {
  int Day = 0;
  int Used = 0;
  RECORD(DailyCount, Day, Used);
};

// Throws when no account has the id. The getters below pick their columns by position, so the
// order of the SELECT matters.
Row Account(const Player& player) {
  return player.GetWorld()
      .storage.Query("SELECT name, server, rival, created, last_seen FROM accounts WHERE id = ?", {player.Id()})
      .at(0);
}

std::string DailyKey(std::string_view counter) { return std::string("daily/").append(counter); }

}  // namespace

Player::Player(World& world, std::string id)
    : data(world.storage, id + "/data"),
      notes(world.storage, id + "/notes"),
      writable(world.storage, id + "/writable"),
      world_(&world),
      id_(std::move(id)) {}

std::string Player::Name() const { return Account(*this).Text(0); }
std::string Player::ServerId() const { return Account(*this).Text(1); }
bool Player::IsRival() const { return Account(*this).Int(2) != 0; }
int64_t Player::Created() const { return Account(*this).Long(3); }
int64_t Player::LastSeen() const { return Account(*this).Long(4); }

void Player::SetName(std::string_view name) {
  // Tails are drawn at random and checked against the table. After 50 taken ones the name is
  // refused, even if some tail is still free.
  for (int i = 0; i < kTailTries; ++i) {
    const std::string full_name = std::string(name) + ToString(world_->random.Range(0, kTailCount), "D4");
    if (!world_->storage.Query("SELECT 1 FROM accounts WHERE name = ?", {full_name}).empty()) continue;
    world_->storage.Run("UPDATE accounts SET name = ? WHERE id = ?", {full_name, id_});
    return;
  }
  Refuse("too many players have this name");
}

void Player::SetServerId(std::string_view server_id) {
  world_->storage.Run("UPDATE accounts SET server = ? WHERE id = ?", {server_id, id_});
}

Board Player::ServerBoard(std::string_view name) const { return world_->GetBoard(name, ServerId()); }

int Player::AdventureGroupLevel() const { return data.Get<AdventureGroupModel>("adventure_group_data").Level; }

TempleListModel Player::Temples() const {
  return data.Get("temple_data", world_->rules.Title<TempleListModel>("default_temple_data"));
}

void Player::SetLevel(int level) {
  const auto& levels = world_->rules.Server<AccountLevels>("account_levels");
  // Clamped before the lists are read, so that level - 1 is a valid index in lists that cover the
  // levels up to MaxLevel.
  level = std::clamp(level, 1, levels.MaxLevel);
  data.Set("level", level);
  data.Set("exp", 0);
  data.Set("next_exp", levels.NextExp.at(level - 1));
  data.Set("is_max_level", level == levels.MaxLevel);
  data.Set("max_feather_count", levels.MaxFeather.at(level - 1));
}

void Player::AddExp(int exp) {
  Require(exp >= 0, "negative experience");
  const auto& levels = world_->rules.Server<AccountLevels>("account_levels");
  int level = Level();
  // Summed in 64 bits, since the stored experience plus a large reward may not fit an int.
  int64_t total = int64_t{data.Get("exp", 0)} + exp;
  // With 100 needed on level 1 and 200 on level 2, a player with 50 who gains 300 has 350, reaches
  // level 2 with 250 and level 3 with 50.
  while (level < levels.MaxLevel && total >= levels.NextExp.at(level - 1)) {
    total -= levels.NextExp[level - 1];
    SetLevel(++level);
    // The level has already gone up, so these are the feathers of the level just reached.
    Grant(kFeather, levels.LevelUpFeather.at(level - 1));
  }
  // Must come after the loop, because SetLevel puts the experience to 0. At the highest level the
  // rest is dropped.
  data.Set("exp", level < levels.MaxLevel ? total : 0);
}

int Player::SecondsUntil(std::string_view key) const {
  return std::max<int64_t>(0, notes.Get<int64_t>(key) - world_->Now());
}

int Player::UsedToday(std::string_view counter) const {
  const auto count = notes.Get<DailyCount>(DailyKey(counter));
  // A clock that was turned back does not bring the day's uses back.
  return count.Day >= world_->Day() ? count.Used : 0;
}

void Player::UseToday(std::string_view counter, int limit, int count) {
  Require(count >= 0 && count <= LeftToday(counter, limit), "the daily limit is reached");
  const int used = UsedToday(counter) + count;
  // Keeps the later day. If the clock goes back from day 101 to 100 after 2 uses, a third is
  // stored as day 101 with 3 used, not as a fresh count.
  notes.Edit<DailyCount>(DailyKey(counter), [&](DailyCount& day) { day = {std::max(day.Day, world_->Day()), used}; });
}

void Player::ResetToday(std::string_view counter) { notes.Erase(DailyKey(counter)); }

void Player::NoteBattleStart(const std::string& mode) { notes.Set("battle_started/" + mode, world_->Moment()); }

double Player::SecondsSinceBattleStart(const std::string& mode) const {
  const auto started = notes.Find<double>("battle_started/" + mode);
  return started ? world_->Moment() - *started : std::numeric_limits<double>::infinity();
}

// Asking leaves the mark, so ask only when what depends on it will then be done.
bool Player::FirstTime(std::string_view key) {
  const std::string note = std::string("once/").append(key);
  if (notes.Has(note)) return false;
  notes.Set(note, true);
  return true;
}

void Player::SendMail(std::string_view message, std::string_view item_id, int count, int days) {
  const auto now = static_cast<double>(world_->Now());
  PostModel mail;
  // The counter lives apart from the inbox, so an id is not used again after its mail is gone.
  mail.Id = notes.Edit<int>("last_mail_id", [](int& id) { ++id; });
  mail.Message = message;
  mail.AttachedItem = PostRewardModel{std::string(item_id), std::string(item_id), count};
  mail.ExpiredTime = now + static_cast<double>(days) * kSecondsPerDay;
  data.Edit<PostListModel>("inbox", [&](PostListModel& inbox) {
    std::erase_if(inbox.MailList, [&](const PostModel& old) { return old.IsExpired(now); });
    // Expired mails go first. Only if 100 are still left does the oldest make room, and its reward
    // is lost with it: 100 mails with 3 expired lose just those 3.
    if (inbox.MailList.size() >= kInboxSize) inbox.MailList.erase(inbox.MailList.begin());
    inbox.MailList.push_back(mail);
  });
}

}  // namespace lk::server
