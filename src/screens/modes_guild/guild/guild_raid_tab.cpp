/*
 * Draws the guild's raid boss from the cached raid data and passes the two button presses on.
 * Refresh redraws the whole tab: the reward and the log first, then the boss and the tries, and
 * last the time line, which may still turn the play button off. The time line can also be redrawn
 * alone, as it reads the cache afresh. Nothing here changes the raid data itself.
 */
#include "screens/modes_guild/guild/guild_raid_tab.h"

#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/guild_opponents.h"

namespace lk {
namespace {

// The values are indices into rewardIconList and emptyIconList, so their order must stay that of
// the sprites.
enum Share { kQuarter, kHalf, kFull };

// Finds the first share with token or gold waiting, the quarter before the half and the half
// before the full. Empty if nothing waits.
std::optional<Share> WaitingShare(const GuildRaidModel& raid) {
  if (raid.LastBossRewardQuarterToken > 0 || raid.LastBossRewardQuarterGold > 0) return kQuarter;
  if (raid.LastBossRewardHalfToken > 0 || raid.LastBossRewardHalfGold > 0) return kHalf;
  if (raid.LastBossRewardToken > 0 || raid.LastBossRewardGold > 0) return kFull;
  return {};
}

// The share that the boss's remaining health leads to next. With a maximum of 1000, 751 gives the
// quarter, 750 and 501 the half, 500 and below the full.
Share NextShare(const GuildRaidModel& raid) {
  // Widened before the multiplication, so that three times a large maximum does not overflow 32
  // bits.
  if (raid.BossHP > int64_t{raid.BossMaxHP} * 3 / 4) return kQuarter;
  return raid.BossHP > raid.BossMaxHP / 2 ? kHalf : kFull;
}

// Nobody can fight a boss that has fallen, so its fall does the day's quest for every member.
void CountFallenBossForQuest() {
  for (const DailyQuestModel& quest : Gateway().DailyQuestList) {
    // Refresh comes here on every redraw of a fallen boss; the check for zero progress keeps a
    // quest that has already counted from being sent again.
    if (quest.QuestId == "quest_007" && !quest.QuestProgressInfo.IsComplete &&
        quest.QuestProgressInfo.CurrentValue == 0) {
      return Lobby().UpdateDailyQuestProgress("quest_007", 1);
    }
  }
}

}  // namespace

BIND(GuildRaidTab, rewardIcon, rewardIconList, emptyIconList, getRewardButton, raidPlayButton, rewardGlow,
     bossDefeatedMark, guildRaidLogListParentTransform, raidLogEmptyInfo, bossNameText, bossTraitText, bossHpValueText,
     bossRaidLeftTimeText, availabilityRaidInfoText, bossHpSlider, bossPreview, raidLogScroll, listItemRaidLogPrefab,
     OnGuildRaidRewardButtonClicked, OnGuildRaidPlayButtonClicked);

void GuildRaidTab::Refresh() {
  const GuildModel& guild = Gateway().Guild;
  const GuildRaidModel& raid = guild.GuildRaidData;
  const bool isDefeated = raid.BossHP < 1;
  RefreshRaidReward();
  RefreshRaidLog();

  bossNameText->SetText(Format("{0} Lv{1}", EntityText(raid.BossId), raid.BossTier));
  bossTraitText->SetText(EntityText(Format("boss_trait_00{0}", raid.BossTraitIndex), Gateway().GuildRaidTraitPower()));
  bossHpSlider->SetRatio(raid.BossHP, raid.BossMaxHP);
  bossHpValueText->SetText(Format("({0}/{1})", raid.BossHP, raid.BossMaxHP));
  bossPreview->Show(raid.BossId, "wait");
  // Show has just set the waiting pose, so the fall must be played after it.
  if (isDefeated) bossPreview->Play("die", false);
  bossDefeatedMark->SetActive(isDefeated);

  availabilityRaidInfoText->SetText(isDefeated
                                        ? UiText("arena_availability_info_now", "-", "-")
                                        : GuildTriesText(guild.DailyLimitRaidLeft, guild.DailyLimitRaidMaxCount));
  raidPlayButton->interactable = !isDefeated && guild.DailyLimitRaidLeft != 0;
  // The time line comes after the tries, so that a boss whose time is up never shows its play button on.
  RefreshGuildRaidLeftTimteInformation();

  if (isDefeated) CountFallenBossForQuest();
  // Only the guild's master is asked, and only until the guild data says that the question has
  // been put.
  if (isDefeated && Gateway().IsGuildMaster() && !guild.DidAskUpgradeBossTier) Lobby().ShowAskBossUpgrade();
  Lobby().ShowDialogue("guild_raid_01");
}

void GuildRaidTab::RefreshRaidReward() {
  const GuildRaidModel& raid = Gateway().Guild.GuildRaidData;
  const std::optional<Share> waiting = WaitingShare(raid);
  // With nothing waiting and the boss at 600 of 1000, this is the empty icon of the half.
  rewardIcon->SetSprite(waiting ? rewardIconList[*waiting] : emptyIconList[NextShare(raid)]);
  rewardGlow->SetActive(waiting.has_value());
  getRewardButton->interactable = waiting.has_value();
}

void GuildRaidTab::RefreshRaidLog() {
  const auto& log = Gateway().Guild.GuildRaidData.GuildRaidLogList;
  raidLogEmptyInfo->SetActive(log.empty());
  guildRaidLogListParentTransform->Clear();
  for (const GuildRaidLogModel& entry : log) {
    guildRaidLogListParentTransform->Add(listItemRaidLogPrefab).UpdateEntity(entry.TimeStamp, entry.Name, entry.Damage);
  }
  // Must follow the adding of the rows, or the end would be that of a shorter list.
  raidLogScroll->ScrollToEnd();
}

void GuildRaidTab::RefreshGuildRaidLeftTimteInformation() {
  const GuildRaidModel& raid = Gateway().Guild.GuildRaidData;
  const int left = raid.BossRaidLeftTime;
  if (raid.BossHP == 0) return bossRaidLeftTimeText->SetText("");
  if (left <= 0) {
    // Only ever turns the button off. Turning it on is left to Refresh, which also knows the
    // tries.
    raidPlayButton->interactable = false;
    return bossRaidLeftTimeText->SetText(UiText("desc_guild_raid_left_time_end"));
  }
  // Under a minute the text says 0 minutes: 59 seconds take this branch, 60 go to TimeLeftText.
  const std::string time = left < kSecondsPerMinute ? UiText("time_mins", 0) : TimeLeftText(left);
  bossRaidLeftTimeText->SetText(UiText("desc_guild_raid_left_time", time));
}

void GuildRaidTab::OnGuildRaidRewardButtonClicked() { Lobby().RequestRaidReward(); }

void GuildRaidTab::OnGuildRaidPlayButtonClicked() { DeployForGuildRaid(); }

BIND(ListItemGuildRaidLog);

// The damage is shown in full, without the "k" of the contest's rows.
void ListItemGuildRaidLog::UpdateEntity(int timeStamp, const std::string& memberName, int damage) {
  Show(HoursAgoText(timeStamp), WithoutNickNameTail(memberName), std::to_string(damage));
}

}  // namespace lk
