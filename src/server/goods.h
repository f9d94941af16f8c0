#pragma once

#include <map>
#include <string>

#include "base/record.h"

// Everything that a player holds a count of has an id that Player::Amount, Grant and Spend understand:
//   a currency code ("GD", "DR"), a token key ("token_Arena"), a stackable catalog item ("exp_potion_big"),
//   an ingredient ("ingredient_02_01"), Pieces(hero), or a reward name ("gold", "skip", "guild_token").
namespace lk::server {

inline constexpr std::string_view kGold = "GD", kGem = "GE", kFeather = "FE";
inline constexpr std::string_view kSkipTicket = "ticket_skip", kGachaTicket = "ticket_gacha",
                                  kBoosterTicket = "ticket_booster";
inline constexpr std::string_view kArenaToken = "token_Arena", kGachaToken = "token_Gacha", kGuildToken = "token_Guild",
                                  kTradeToken = "token_Trade";

// Grants stop here, which leaves the game room to add to a count within 32 bits.
inline constexpr int kMaxAmount = 999'999'999;

inline constexpr std::string_view kPiecesPrefix = "pieces:";
inline std::string Pieces(std::string_view hero_id) { return std::string(kPiecesPrefix).append(hero_id); }

// A set of goods as the server rules list them.
struct Gift {
  std::map<std::string, int> Currencies;
  std::map<std::string, int> Items;
  RECORD(Gift, Currencies, Items);
};

// An entry of a player's inventory, as it is answered.
struct Item {
  std::string ItemId;
  std::string ItemInstanceId;
  std::string DisplayName;
  std::map<std::string, std::string> CustomData;
  int64_t Expiration = 0;  // epoch seconds; 0 for never
  int RemainingUses = 1;
  RECORD(Item, ItemId, ItemInstanceId, DisplayName, CustomData, Expiration, RemainingUses);
};

}  // namespace lk::server
