/*
 * Sells goods for tokens from lists drawn at random for one player and kept in the player's notes.
 * Showing a list renews it when its time has come, and a paid refresh renews it at once. A
 * purchase works on the list as last stored and does not look at the time, so a player can still
 * buy what is on the screen. Outside the summon-stone shop, a bought entry is marked and stored as
 * used.
 */
#include "core/balance/memory_pieces.h"
#include "core/records/catalog.h"
#include "core/records/items.h"
#include "core/records/rewards.h"
#include "server/call.h"

namespace lk::server {
namespace {

constexpr std::string_view kStoneShop = "Gacha";
constexpr int kMaxPiecesAtOnce = 9999;
const std::vector<std::string> kAllShops = {"Arena", "Guild", "Trade", "Gacha"};

// Both level bounds are inclusive.
struct Offer {
  std::string Id;
  int Price = 0, MinLevel = 0, MaxLevel = 0;
  RECORD(Offer, Id, Price, MinLevel, MaxLevel);
};

// So many of these offers are on show at a time.
struct Shelf {
  size_t Count = 0;
  std::vector<Offer> Offers;
  RECORD(Shelf, Count, Offers);
};

// `RenewsAt` is in epoch seconds. Its default of 0 makes a list that was never filled due at once.
struct Stock {
  TokenShopInfoModel Shop;
  int64_t RenewsAt = 0;
  RECORD(Stock, Shop, RenewsAt);
};

std::string StockKey(const std::string& token_id) { return "token_shop/" + token_id; }

// Trade and Gacha share the last list of times. Summon level 1 reads entry 0, and 240 minutes
// there become 14400 seconds.
int RenewalSeconds(const Call& call, const std::string& token_id) {
  const auto& benefits = call.rules.Title<SummonLevelBenefitModel>("balance_gacha_bonus_json");
  const std::vector<int>& minutes = token_id == "Arena"   ? benefits.ArenaTokenChopCooltime
                                    : token_id == "Guild" ? benefits.GuildTokenShopCooltime
                                                          : benefits.HeroTokenChopCooltime;
  return minutes.at(call.player.SummonLevel() - 1) * kSecondsPerMinute;
}

// Offers outside the player's level are dropped before the draw, so they take no place on a shelf.
// If 5 of 8 offers fit and `Count` is 3, the 5 are shuffled and the first 3 stay. When no more
// than `Count` fit, all of them are shown in the order of the rules.
TokenShopInfoModel FillShelves(Call& call, const std::string& token_id) {
  TokenShopInfoModel shop;
  const int level = call.player.Level();
  for (const Shelf& shelf : call.rules.Server<std::map<std::string, std::vector<Shelf>>>("token_shops").at(token_id)) {
    std::vector<Offer> offers = shelf.Offers;
    std::erase_if(offers, [&](const Offer& offer) { return level < offer.MinLevel || level > offer.MaxLevel; });
    if (offers.size() > shelf.Count) {
      offers = call.random.Shuffled(std::move(offers));
      offers.resize(shelf.Count);
    }
    for (const Offer& offer : offers) shop.ItemList.push_back({offer.Id, offer.Price});
  }
  return shop;
}

Stock Renew(Call& call, const std::string& token_id) {
  Stock stock{FillShelves(call, token_id), call.Now() + RenewalSeconds(call, token_id)};
  call.player.notes.Set(StockKey(token_id), stock);
  return stock;
}

Json Describe(const Call& call, const Stock& stock) {
  return {{"shopItemList", stock.Shop.ToJson()}, {"leftSeconds", stock.RenewsAt - call.Now()}};
}

// What the player was last shown. The summon-stone shop never sells out.
Stock ShownStock(Call& call, const std::string& token_id) { return call.player.notes.Get<Stock>(StockKey(token_id)); }

// A list whose time has come is renewed as it is shown.
Json ShowStock(Call& call, const std::string& token_id) {
  const Stock stock = ShownStock(call, token_id);
  return Describe(call, call.Now() >= stock.RenewsAt ? Renew(call, token_id) : stock);
}

// The limit is checked on the total after the grant: with 80 pieces left to the last star and 70
// held, buying 20 makes 90 and is refused. A hero not owned yet has no star to measure by, so no
// limit applies here.
void GrantPieces(Player& player, const std::string& hero_id, int amount) {
  player.Grant(Pieces(hero_id), amount);
  Require(!player.OwnsHero(hero_id) ||
              player.Amount(Pieces(hero_id)) <= PiecesToLastStar(player.Hero(hero_id).GrowthInfo.Star),
          "the hero has no use for so many pieces");
}

}  // namespace

SERVER_FUNCTION(tokenShopList) { return ShowStock(call, call.OneOf("tokenId", kAllShops)); }

SERVER_FUNCTION(gachaTokenShopList) { return ShowStock(call, std::string(kStoneShop)); }

SERVER_FUNCTION(tokenShopRefresh) {
  const std::string token_id = call.OneOf("tokenId", kAllShops);
  call.player.Spend(kGem, call.rules.Title<int>("price_refresh_token_shop"));
  return Describe(call, Renew(call, token_id));
}

SERVER_FUNCTION(tokenShopPurchaseItem) {
  const std::string token_id = call.OneOf("tokenId", kAllShops), token = "token_" + token_id;
  const int amount = call.Int("itemAmount", 1, token_id == kStoneShop ? kMaxPiecesAtOnce : 1);
  Stock stock = ShownStock(call, token_id);
  // `item` points into the local `stock`, so marking it used lasts only if `stock` is written back
  // to the notes.
  TokenShopItemModel* item = FindById(stock.Shop.ItemList, call.Text("itemId"));
  Require(item && !item->Used, "the item is not on offer");

  // The product is taken in 64 bits: a price of 300,000 times 9999 would overflow an int.
  call.player.Spend(token, int64_t{item->Price} * amount);
  item->Id.starts_with("character") ? GrantPieces(call.player, item->Id, amount) : call.player.Grant(item->Id, amount);
  if (token_id != kStoneShop) {
    item->Used = true;
    call.player.notes.Set(StockKey(token_id), stock);
  }
  return {
      {"shopItemList", stock.Shop.ToJson()}, {"currentTokens", call.player.Amount(token)}, {"boughtItemId", item->Id}};
}

}  // namespace lk::server
