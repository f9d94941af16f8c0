/*
 * Charges for hero summons, draws the heroes from weighted tables, and pays the points and summon
 * experience that come with them. `gacha` takes the ticket or gems first and settles the refund
 * last, when the drawn heroes are known. The refund hangs on a note that `registerGemCashback`
 * leaves and a later ten-fold special summon takes. `gainCharacter` spends the points that summons
 * have gathered on the pick-up hero.
 */
#include "base/strings.h"
#include "core/records/rewards.h"
#include "core/records/summon_rates.h"
#include "server/call.h"

namespace lk::server {
namespace {

constexpr std::string_view kGachaPoint = "GP";
constexpr std::string_view kCashbackPending = "gem_cashback_pending";
const std::vector<std::string> kSummonIds = {"bundle_gacha_normal_01", "bundle_gacha_normal_10",
                                             "bundle_gacha_special_01", "bundle_gacha_special_10"};

struct SummonRules {
  std::vector<int> DuplicateTokens;  // by the hero's first star
  int ExpPerDraw = 0, PointsPerDraw = 0;
  RECORD(SummonRules, DuplicateTokens, ExpPerDraw, PointsPerDraw);
};

const SummonRules& SummonRulesOf(const Call& call) { return call.rules.Server<SummonRules>("summons"); }

// Walks the table, taking weights off the roll until it falls below zero. With weights 5, 3 and 2,
// a roll of 5 leaves 0 after the first entry and -3 after the second, so the second is drawn. An
// entry of weight 0 is never drawn.
const std::string& Roll(Random& random, const SummonTable& table) {
  int roll = random.Range(0, TotalWeight(table));
  for (const SummonOddsModel& odds : table) {
    if ((roll -= odds.Weight) < 0) return odds.CharacterId;
  }
  throw std::logic_error("a summon table has no weights");
}

// A hero that `GrantHero` turns down is paid out in summon tokens instead. Draws are applied one
// at a time, so a hero that comes twice in one ten-fold summon is a duplicate the second time.
GachaResultModel Draw(Call& call, const SummonTable& table) {
  GachaResultModel result{Roll(call.random, table)};
  if (!call.player.GrantHero(result.CharacterId)) {
    result.Token = SummonRulesOf(call).DuplicateTokens.at(Balance().GetCharacterGrowth(result.CharacterId)->SS - 1);
    call.player.Grant(kGachaToken, result.Token);
  }
  return result;
}

// `RequiredExp` is indexed by the level itself, and what is left over carries on. At level 1 with
// 30 exp and 20 required, the player reaches level 2 with 10. The list needs an entry for the
// highest level too, where exp is capped at it.
void AddSummonExp(Call& call, int gained) {
  const auto& required = call.rules.Title<SummonLevelBenefitModel>("balance_gacha_bonus_json").RequiredExp;
  int level = call.player.SummonLevel();
  int exp = call.player.data.Get("gacha_exp", 0) + gained;
  while (level < kMaxSummonLevel && exp >= required.at(level)) exp -= required[level++];
  call.player.data.Set("gacha_level", level);
  call.player.data.Set("gacha_exp", std::min(exp, required.at(level)));
}

// The refund offer insures one ten-fold pick-up summon: its gems come back unless it brings the pick-up hero.
void SettleCashback(Call& call, const GachaResultListModel& results, int spentGems) {
  // The note is taken before the results are looked at, so this summon uses up the insurance
  // whether or not gems come back.
  if (!call.player.notes.Take<bool>(kCashbackPending)) return;
  for (const GachaResultModel& result : results.GachaResultList) {
    if (result.CharacterId == call.rules.Setting().PickUpGachaCharacterId) return;
  }
  call.player.Grant(kGem, spentGems);
}

}  // namespace

SERVER_FUNCTION(gacha) {
  const std::string id = call.OneOf("gachaId", kSummonIds);
  const bool is_special = Contains(id, "special");
  const int draws = id.ends_with("_10") ? 10 : 1;
  int spentGems = 0;
  // A ticket goes before gems, but pays for a single draw only; `spentGems` then stays 0.
  if (draws == 1 && call.player.Amount(kGachaTicket) > 0) {
    call.player.Spend(kGachaTicket, 1);
  } else {
    spentGems = call.rules.Item(id).VirtualCurrencyPrices.at(std::string(kGem));
    call.player.Spend(kGem, spentGems);
  }

  const auto& rates = call.rules.Title<SummonRatesModel>("summon_rates_json");
  GachaResultListModel results;
  for (int i = 0; i < draws; ++i)
    results.GachaResultList.push_back(Draw(call, is_special ? rates.Special : rates.Normal));
  call.player.Grant(kGachaPoint, draws * SummonRulesOf(call).PointsPerDraw);
  AddSummonExp(call, draws * SummonRulesOf(call).ExpPerDraw);
  if (is_special && draws > 1) SettleCashback(call, results, spentGems);
  return {{"result", results.ToJson()},
          {"gachaLevel", call.player.SummonLevel()},
          {"gachaExp", call.player.data.Get("gacha_exp", 0)}};
}

SERVER_FUNCTION(gainCharacter) {
  call.player.Spend(kGachaPoint, call.rules.Title<int>("price_exchange_pickup_character"));
  Require(call.player.GrantHero(call.rules.Setting().PickUpGachaCharacterId), "the hero is owned already");
  const int level = call.player.data.Get("gacha_point_level", 1) + 1;
  call.player.data.Set("gacha_point_level", level);
  return {{"gachaPointLevel", level}};
}

// Asking again changes nothing, so that a lost answer does not leave the offer stuck.
SERVER_FUNCTION(registerGemCashback) {
  Require(call.player.Level() >= call.rules.Setting().RefundlOfferMinLevel, "the offer is not open yet");
  // This mark stays after the pending note has been taken, so the offer can be armed only once.
  if (!call.player.data.Get("registered_gem_cashback", false)) {
    call.player.data.Set("registered_gem_cashback", true);
    call.player.notes.Set(kCashbackPending, true);
  }
  return {};
}

}  // namespace lk::server
