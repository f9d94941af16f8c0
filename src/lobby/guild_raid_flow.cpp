// The guild raid.

#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_rewards.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"

namespace lk {
namespace {

// Each amount grows in step with the tier: tier 1 quotes one increment of HP, token and gold, tier
// 10 quotes ten.
std::string BossUpgradeQuestion(int tier, const SettingModel& setting) {
  std::string question =
      UiText("message_ask_boss_upgrade", tier + 1, tier * setting.GuildRaidBossHpIncrement,
             tier * setting.GuildRaidRewardTokenIncrement, tier * setting.GuildRaidRewardGoldIncrement);
  // Only a step up from tier 10, 15 or 20 adds the second text, about time and trait.
  if (tier != 10 && tier != 15 && tier != 20) return question;
  // With a decrement of 12 the text says 12 hours at tiers 10 and 15, and 6 at tier 20.
  const int hours = setting.GuildRaidTimeDecrement / (tier == 20 ? 2 : 1);
  return question + "\n" + UiText("message_ask_boss_upgrade_2", hours, setting.GuildRaidTraitIncrement);
}

}  // namespace

BIND(OutgameController, uiPopupGuildRaidReward);

void OutgameController::ShowGuildPopupRaid() {
  GetGuildRaidData([this] { ShowGuildPopup(UIPopupGuild::kRaidTab); },
                   [this] { ShowGuildPopup(UIPopupGuild::kRankingTab); });
}

void OutgameController::GetGuildRaidData(Callback<> onSuccess, Action onFailure) {
  Gateway().GetGuildRaidData(Covered(onSuccess), Failed("message_get_guild_raid_data_failed", onFailure));
}

void OutgameController::ShowAskBossUpgrade() {
  const auto vote = [this](bool isAgree) {
    // isAgree is fixed when the callback is made, so the two buttons carry opposite votes from one
    // lambda.
    return Guard([=, this] { Gateway().UpgradeNextBossTier(isAgree, Covered([] {}), Failed()); });
  };
  const int tier = Gateway().Guild.GuildRaidData.BossTier;
  // Tested with >=, so a tier above the limit gets the alert too and never the question.
  if (tier >= Gateway().Setting.GuildRaidBossMaxTier) {
    UIManager::Instance()->ShowAlertLocalized("message_boss_tier_max", vote(false));
    return;
  }
  UIManager::Instance()->ShowAlert(BossUpgradeQuestion(tier, Gateway().Setting), vote(true), vote(false));
}

void OutgameController::RequestRaidReward() {
  const auto received = [this](int gold, int token, int halfGold, int halfToken, int quarterGold, int quarterToken) {
    uiPopupGuild->RefreshGuildRaid();
    for (const auto& [shareGold, shareToken] :
         {std::pair{quarterGold, quarterToken}, {halfGold, halfToken}, {gold, token}}) {
      // Shares are alternatives and are not added up: a half of 30 gold and a full share of 60
      // opens the popup with 30. Token alone is enough for a share to count.
      if (shareGold > 0 || shareToken > 0) return uiPopupGuildRaidReward->OpenWithValues(shareGold, shareToken);
    }
  };
  Gateway().GuildRaidReceiveReward(Covered(received), Failed("message_get_reward_failed"));
}

void OutgameController::GuildRaidStart() {
  const auto build = [] {
    // A reference suffices, as the raid is read and handed on within this one call.
    const GuildRaidModel& raid = Gateway().Guild.GuildRaidData;
    InterSceneManager::Instance()->BuildGuildRaid(Gateway().User.GuildRaidSlotInfo.ToCharacterInstanceModelList(),
                                                  raid.BossId, raid.BossMaxHP, raid.BossHP, raid.BossTraitIndex,
                                                  Gateway().GuildRaidTraitPower());
    // The raid has no use for the arena opponents; clearing them forces a new fetch later.
    Gateway().Guild.ArenaOpponentList.clear();
  };
  Gateway().ReportGuildRaidStart(CoveredGuildStart(build), OnGuildStartFailure());
}

void OutgameController::GuildRaidEnd(int damage) {
  Gateway().ReportGuildRaidEnd(
      damage, CoveredGuildEnd(&Gateway().User.GuildRaidSlotInfo, &OutgameController::ShowGuildPopupRaid),
      BattleEndFailed());
}

}  // namespace lk
