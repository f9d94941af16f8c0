/*
 * Pays out the timed supply box and the level steps of two growth packages. The box checks its
 * conditions, restarts its timer, and then grants gold or feathers, more or less depending on
 * whether an ad was used. Both growth calls go through `PayGrowthSupport` and differ only in the
 * package number and in which gains they report.
 */
#include "base/format.h"
#include "base/lists.h"
#include "core/balance/mode_levels.h"
#include "core/records/catalog.h"
#include "server/call.h"

namespace lk::server {
namespace {

constexpr std::string_view kSupplyBoxStamp = "last_supply_box_timestamp";
// The day's rewarded ads. The backend sees no video, so an ad's pay takes one, as the free gems do.
constexpr std::string_view kAdTicket = "AD";
constexpr int kLevelsPerGrowthReward = 5;

// Lists the steps that the player's level has opened. At level 12, with a higher cap, package 1
// gives the steps for levels 5 and 10; below level 5 the list is empty.
std::vector<std::string> ReachedRewardIds(const Call& call, int package) {
  const int top = std::min(call.player.Level(), call.rules.Setting().MaxGrowthSupportLevel);
  std::vector<std::string> ids;
  for (int level = kLevelsPerGrowthReward; level <= top; level += kLevelsPerGrowthReward) {
    ids.push_back(Format("growth_support_0{0}_{1:D2}", package, level));
  }
  return ids;
}

// Pays one step of a growth package. `answer_keys` names the goods whose gains the game adds to its cache.
Json PayGrowthSupport(Call& call, int package, const std::map<std::string_view, std::string_view>& answer_keys) {
  const std::string package_id = Format("bundle_package_growth_{0}", package);
  Require(call.player.FindItem(package_id).has_value(), "the package was not bought");
  const std::string id = call.OneOf("growthSupportRewardId", ReachedRewardIds(call, package));
  // The step is noted as received before its goods are granted, and a step already in the list is
  // refused. The edited list comes back for the answer.
  const auto received = call.player.data.Edit<std::vector<std::string>>(
      Format("growth_support_{0}_received_reward_list", package), [&](std::vector<std::string>& ids) {
        Require(!Holds(ids, id), "the reward has been taken");
        ids.push_back(id);
      });

  // Amounts are read before the grants because the answer reports differences: 40 gems before and
  // 340 after are answered as 300.
  std::map<std::string_view, int> before;
  for (const auto& [key, goods] : answer_keys) before[key] = call.player.Amount(goods);
  // The rewards hang on the package alone, so its steps all pay the same list; the step id only
  // marks what was taken.
  const std::string& rewards = call.rules.Item(package_id).CustomData.at("growth_reward_list");
  for (const auto& reward : FromJsonText<std::vector<GrowthRewardModel>>(rewards)) {
    call.player.GrantReward(reward.ItemId, reward.ItemId, reward.Amount);
  }

  Json answer{{"updatedReceivedRewardList", ToJsonText(received)}};
  for (const auto& [key, goods] : answer_keys) answer[key] = call.player.Amount(goods) - before[key];
  return answer;
}

}  // namespace

SERVER_FUNCTION(requestSupplyBox) {
  Require(call.player.Level() >= ModeLevel::kSupplyBox, "the box is not offered yet");
  const SettingModel& setting = call.rules.Setting();
  const bool is_ads = call.Bool("isAds"), is_gold = call.Bool("isGold");
  // Exactly one of the two flags must be set; both or neither is refused.
  Require(is_gold != call.Bool("isFeather"), "the box holds either gold or feathers");
  Require(call.Now() >= call.player.data.Get<int64_t>(kSupplyBoxStamp) + setting.SupplyBoxPeriod,
          "the box is not ready");
  // The wait restarts from now and not from when the box became ready, so boxes do not pile up
  // while the player is away.
  call.player.data.Set(kSupplyBoxStamp, call.Now());
  if (is_ads) call.player.Spend(kAdTicket, 1);

  const int gold = is_ads ? setting.SupplyBoxGoldAdsRewardAmount : setting.SupplyBoxGoldRewardAmount;
  const int feathers = is_ads ? setting.SupplyBoxFeatherAdsRewardAmount : setting.SupplyBoxFeatherRewardAmount;
  const int amount = is_gold ? gold : feathers;
  call.player.Grant(is_gold ? kGold : kFeather, amount);
  return {{is_gold ? "rewardGoldAmount" : "rewardFeatherAmount", amount}, {"lastSupplyBoxTimeStamp", call.Now()}};
}

SERVER_FUNCTION(requestGrowthSupportFirst) { return PayGrowthSupport(call, 1, {{"rewardGemAmount", kGem}}); }

SERVER_FUNCTION(requestGrowthSupportSecond) {
  return PayGrowthSupport(call, 2,
                          {{"rewardBigPotionAmount", "exp_potion_big"},
                           {"rewardWingAmount", kFeather},
                           {"rewardGoldAmount", kGold},
                           {"rewardSummonStoneAmount", kGachaToken}});
}

}  // namespace lk::server
