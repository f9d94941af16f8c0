/*
 * Gives one way to count, grant and spend goods that are stored in different places. Locate turns
 * the name of the goods into a place, and Amount and SetAmount read and write there: the balances
 * table, the player data or the items table. Grant and Spend are built on these two, so the upper
 * limit and the check for enough hold for all kinds. GrantReward and GrantItem choose between
 * counted goods, heroes, bundles and single items, and end in Grant, GrantHero or AddItem.
 */
#include "base/log.h"
#include "base/strings.h"
#include "core/records/items.h"
#include "core/records/rewards.h"
#include "server/storage.h"
#include "server/world.h"

namespace lk::server {
namespace {

constexpr std::string_view kIngredientsKey = "owned_ingredient_list";
constexpr std::string_view kPiecesKey = "owned_memory_piece_list";

struct Currency {
  // The balance of an account that has no row in the table yet.
  int Initial = 0;
  // 0 for a currency that does not recharge.
  int RechargeSeconds = 0;
  int RechargeAmount = 0;
  // Limits recharging only. A grant may lift the balance above it.
  int RechargeMax = 0;
  RECORD(Currency, Initial, RechargeSeconds, RechargeAmount, RechargeMax);
};

const std::map<std::string, Currency>& Currencies(const Rules& rules) {
  return rules.Server<std::map<std::string, Currency>>("currencies");
}

// Where a kind of goods is kept, and its id there.
struct Place {
  enum Kind { Balance, Token, Stack, Ingredient, MemoryPiece } kind;
  std::string id;
};

// Reward names are translated first, so "gold" and kGold lead to the same place. Currencies,
// tokens and prefixes are tried before the catalog, which is the last resort and takes stackable
// items only.
Place Locate(const Rules& rules, std::string_view goods) {
  static const std::map<std::string_view, std::string_view> kRewardNames = {
      {"gold", kGold},
      {"gem", kGem},
      {"feather", kFeather},
      {"skip", kSkipTicket},
      {"gacha", kGachaTicket},
      {"booster", kBoosterTicket},
      {"arena_token", kArenaToken},
      {"gacha_token", kGachaToken},
      {"guild_token", kGuildToken},
      {"trade_token", kTradeToken},
  };
  if (const auto name = kRewardNames.find(goods); name != kRewardNames.end()) goods = name->second;

  const std::string id(goods);
  if (Currencies(rules).contains(id)) return {Place::Balance, id};
  if (id == kArenaToken || id == kGachaToken || id == kGuildToken || id == kTradeToken) return {Place::Token, id};
  if (id.starts_with("ingredient_")) return {Place::Ingredient, id};
  // The place's id is the catalog id without the prefix, and it is looked up so that pieces are
  // tied to a catalog entry.
  if (id.starts_with(kPiecesPrefix)) return {Place::MemoryPiece, rules.Item(id.substr(kPiecesPrefix.size())).ItemId};
  Require(rules.Item(id).IsStackable, "this item is not counted");
  return {Place::Stack, id};
}

// Reads the columns by position, so the queries in Items and FindItem must select them in the same
// order.
Item ReadItem(const Row& row) {
  TextMap custom;
  try {
    custom = FromJsonText<TextMap>(row.Text(3));
  } catch (const JsonError& error) {
    // The item itself is still good.
    LogWarning("Backend: the custom data of item " + std::to_string(row.Long(1)) + " cannot be read: " + error.what());
  }
  return {row.Text(0), std::to_string(row.Long(1)), row.Text(2), std::move(custom), row.Long(4), row.Int(5)};
}

}  // namespace

int Player::RechargePeriod(const std::string& currency) const {
  const int seconds = Currencies(world_->rules).at(currency).RechargeSeconds;
  if (currency != "FR") return seconds;
  const auto& benefits = world_->rules.Title<SummonLevelBenefitModel>("balance_gacha_bonus_json");
  // A bonus of 25 makes a period of 300 seconds 300 * 100 / 125 = 240. The division rounds down.
  return seconds * 100 / (100 + benefits.FeatherChargeSpeed.at(SummonLevel() - 1));
}

// Recharges fall on whole periods since the epoch, which puts the daily ones at 00:00 UTC. They are worked out on
// reading, so that looking at a balance writes nothing.
int Player::Balance(const std::string& currency) const {
  const Currency& rule = Currencies(world_->rules).at(currency);
  const auto rows =
      world_->storage.Query("SELECT amount, recharged FROM balances WHERE account = ? AND code = ?", {id_, currency});
  const int stored = rows.empty() ? rule.Initial : rows[0].Int(0);
  // A balance at or above the limit is returned as it is, neither raised nor cut.
  if (rule.RechargeSeconds == 0 || stored >= rule.RechargeMax) return stored;

  const int period = RechargePeriod(currency);
  const int64_t since = rows.empty() ? Created() : rows[0].Long(1);
  // Counts the period boundaries passed, not the time elapsed. With a period of 300, going from
  // second 290 to 610 gives 2 - 0 = 2 recharges in 320 seconds. A clock that was turned back gives
  // 0.
  const int64_t recharges = std::max<int64_t>(0, world_->Now() / period - since / period);
  return static_cast<int>(std::min<int64_t>(rule.RechargeMax, stored + recharges * rule.RechargeAmount));
}

std::optional<int> Player::SecondsToRecharge(std::string_view currency) const {
  const int period = RechargePeriod(std::string(currency));
  if (period == 0) return std::nullopt;
  // Runs from the whole period, right on a boundary, down to 1. It is given even when the balance
  // is full.
  return period - static_cast<int>(world_->Now() % period);
}

int Player::Amount(std::string_view goods) const {
  const auto [kind, id] = Locate(world_->rules, goods);
  switch (kind) {
    case Place::Balance: return Balance(id);
    case Place::Token: return data.Get(id, 0);
    case Place::Ingredient: return data.Get<IngredientListModel>(kIngredientsKey).CountOf(id);
    case Place::MemoryPiece: return data.Get<MemoryPieceListModel>(kPiecesKey).CountOf(id);
    case Place::Stack: break;
  }
  const auto stack = FindItem(id);
  return stack ? stack->RemainingUses : 0;
}

void Player::SetAmount(std::string_view goods, int amount) {
  const Place place = Locate(world_->rules, goods);
  const std::string& id = place.id;
  // Add takes a change, so the new amount is turned into one: holding 3 and setting 10 adds 7.
  const auto set_count = [&](auto& owned) { owned.Add(id, amount - owned.CountOf(id)); };
  switch (place.kind) {
    case Place::Balance:
      world_->storage.Run(
          "INSERT INTO balances VALUES(?1, ?2, ?3, ?4) "
          "ON CONFLICT DO UPDATE SET amount = ?3, recharged = max(recharged, ?4)",
          {id_, id, amount, world_->Now()});
      break;
    case Place::Token: data.Set(id, amount); break;
    case Place::Ingredient: data.Edit<IngredientListModel>(kIngredientsKey, set_count); break;
    case Place::MemoryPiece: data.Edit<MemoryPieceListModel>(kPiecesKey, set_count); break;
    case Place::Stack:
      // An empty stack is deleted rather than kept with 0 uses, and a new row is added only when
      // the update found none to change.
      if (amount == 0) {
        RemoveItem(id);
      } else if (!world_->storage.Run("UPDATE items SET uses = ? WHERE account = ? AND item = ?", {amount, id_, id})) {
        Item stack{.ItemId = id, .DisplayName = world_->rules.Item(id).DisplayName, .RemainingUses = amount};
        AddItem(stack);
      }
      break;
  }
}

void Player::Grant(std::string_view goods, int64_t amount) {
  Require(amount >= 0, "a negative amount");
  const int held = Amount(goods);
  // What goes beyond kMaxAmount is lost: with room for 40, a grant of 100 adds 40. The minimum is
  // taken in 64 bits, before the cast.
  if (amount > 0) SetAmount(goods, held + static_cast<int>(std::min<int64_t>(amount, kMaxAmount - held)));
}

void Player::Spend(std::string_view goods, int64_t amount) {
  Require(amount >= 0, "a negative amount");
  const int held = Amount(goods);
  // Since `held` is an int, passing this check also means that the amount fits the cast below.
  if (amount > held) Refuse("not enough " + std::string(goods));
  if (amount > 0) SetAmount(goods, held - static_cast<int>(amount));
}

void Player::Grant(const Gift& gift) {
  for (const auto& [currency, amount] : gift.Currencies) Grant(currency, amount);
  for (const auto& [item_id, count] : gift.Items) GrantReward(item_id, item_id, count);
}

void Player::GrantReward(std::string_view item_id, std::string_view item_code, int count) {
  if (item_id == "memoryPiece") return Grant(Pieces(item_code), count);
  const std::string_view id = item_id == "character" || item_id == "ingredient" ? item_code : item_id;
  const CatalogEntry* entry = world_->rules.FindItem(id);
  // An id outside the catalog, such as "gold", is left to Locate. Counted goods are granted in one
  // step, the others one at a time, since GrantItem gives a single one.
  if (!entry || entry->IsStackable) return Grant(id, count);
  for (int i = 0; i < count; ++i) GrantItem(id);
}

std::vector<Item> Player::Items() const {
  const auto rows = world_->storage.Query(
      "SELECT item, id, name, custom, expires, uses FROM items "
      "WHERE account = ? AND (expires = 0 OR expires > ?) ORDER BY id",
      {id_, world_->Now()});
  std::vector<Item> items;
  items.reserve(rows.size());
  for (const Row& row : rows) items.push_back(ReadItem(row));
  return items;
}

std::optional<Item> Player::FindItem(std::string_view item_id) const {
  const auto rows = world_->storage.Query(
      "SELECT item, id, name, custom, expires, uses FROM items "
      "WHERE account = ? AND item = ? AND (expires = 0 OR expires > ?) LIMIT 1",
      {id_, item_id, world_->Now()});
  return rows.empty() ? std::nullopt : std::optional(ReadItem(rows[0]));
}

void Player::AddItem(Item& item) {
  const auto rows = world_->storage.Query(
      "INSERT INTO items(account, item, name, uses, expires, custom) VALUES(?, ?, ?, ?, ?, ?) RETURNING id",
      {id_, item.ItemId, item.DisplayName, item.RemainingUses, item.Expiration, ToJsonText(item.CustomData)});
  // The database assigns the instance id, and it is written back into the caller's item.
  item.ItemInstanceId = std::to_string(rows.at(0).Long(0));
}

void Player::RemoveItem(std::string_view item_id) {
  world_->storage.Run("DELETE FROM items WHERE account = ? AND item = ?", {id_, item_id});
}

Item Player::GrantItem(std::string_view item_id) {
  const CatalogEntry& entry = world_->rules.Item(item_id);
  if (entry.IsStackable) {
    Grant(item_id, 1);
    return *FindItem(item_id);
  }
  if (item_id.starts_with("character_")) {
    if (!GrantHero(item_id)) {
      const BalanceTables& tables = world_->rules.Balance();
      // An owned hero turns into pieces: the MP of the star-up entry after the hero's SS, so entry
      // 3 for an SS of 2.
      Grant(Pieces(item_id), tables.GetStarUpInfo(tables.GetCharacterGrowth(item_id)->SS + 1).MP);
    }
    return *FindItem(item_id);
  }

  Item item{.ItemId = entry.ItemId, .DisplayName = entry.DisplayName};
  if (entry.UsagePeriod > 0) item.Expiration = world_->Now() + entry.UsagePeriod;
  // The old copy is replaced, not extended: a 30-day package granted again with 5 days left lasts
  // 30 days from now, not 35. A bundle that is no package is not stored, so the item returned for
  // it gets no instance id.
  if (!entry.Bundle || Contains(item_id, "package")) {
    RemoveItem(item_id);
    AddItem(item);
  }
  if (entry.Bundle) {
    for (const auto& [currency, amount] : entry.Bundle->Currencies) Grant(currency, amount);
    // Opens bundles within bundles by calling itself, so the catalog must not let a bundle contain
    // itself, directly or through another.
    for (const std::string& content : entry.Bundle->Items) GrantItem(content);
  }
  return item;
}

}  // namespace lk::server
