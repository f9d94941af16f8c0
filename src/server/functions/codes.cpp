#include "base/strings.h"
#include "server/call.h"

namespace lk::server {
namespace {

// Pays the gift that a section of the rules lists under a code, in any letter case, once for each player.
void Redeem(Call& call, const std::string& section, const std::string& typed_code) {
  for (const auto& [code, gift] : call.rules.Server<std::map<std::string, Gift>>(section)) {
    if (!EqualsIgnoreCase(code, typed_code)) continue;
    Require(call.player.FirstTime(section + "/" + code), "the code has been used");
    return call.player.Grant(gift);
  }
  Refuse("no such code");
}

}  // namespace

SERVER_FUNCTION(oneTimeReward) {
  std::map<std::string_view, std::pair<std::string_view, int>> before = {
      {"rewardGem", {kGem, 0}},
      {"rewardGold", {kGold, 0}},
      {"rewardFeather", {kFeather, 0}},
      {"rewardSkipTicket", {kSkipTicket, 0}},
      {"rewardGachaTicket", {kGachaTicket, 0}},
      {"rewardBoosterTicket", {kBoosterTicket, 0}},
  };
  for (auto& [key, goods] : before) goods.second = call.player.Amount(goods.first);
  Redeem(call, "one_time_rewards", call.Text("id"));

  Json answer;
  for (const auto& [key, goods] : before) answer[key] = call.player.Amount(goods.first) - goods.second;
  return answer;
}

SERVER_OPERATION(redeemCoupon) {
  Redeem(call, "coupons", call.Text("CouponCode"));
  return {};
}

}  // namespace lk::server
