/*
 * Describes what the player is given or told: post, daily quests and rewards, attendance, summon
 * results, timed events, notices and promotions. The methods only read their record and never
 * change it. Those that depend on time take `now` from the caller, so it must be in the same unit
 * as the stored stamps.
 */
#pragma once

#include "base/record.h"
#include "core/records/enums.h"

namespace lk {

// In a reward, ItemId is the kind ("gold", "memoryPiece") and ItemCode the very item, where the kind needs one.
struct PostRewardModel {
  std::string ItemId, ItemCode;
  int Count = 0;
  RECORD(PostRewardModel, ItemId, ItemCode, Count);

  // The kinds that the inbox can show and the game credits by itself.
  bool IsKnownKind() const {
    // Narrower than InventoryModel::AmountOfReward, which also finds the guild, arena and trade
    // tokens. Those count as unknown here, as does "memoryPiece".
    return ItemId == "gem" || ItemId == "gold" || ItemId == "feather" || ItemId == "skip" || ItemId == "gacha" ||
           ItemId == "booster";
  }
  // A booster is shown as the ten uses that it has.
  int64_t ShownCount() const { return int64_t{Count} * (ItemId == "booster" ? 10 : 1); }
};

struct DailyRewardModel {
  std::string ItemId, ItemCode;
  // The same role as Count in PostRewardModel under another name, so the two records are not
  // interchangeable.
  int ItemCount = 0;
  RECORD(DailyRewardModel, ItemId, ItemCode, ItemCount);
};
using DailyQuestRewardModel = DailyRewardModel;

struct PostModel {
  int Id = 0;
  std::string Message;
  // One post carries one reward. As long as ItemId is empty, IsKnownKind is false.
  PostRewardModel AttachedItem;
  double ExpiredTime = 0;
  RECORD(PostModel, Id, Message, AttachedItem, ExpiredTime);

  // The limit itself counts as expired: with an ExpiredTime of 100, a post is still good at 99.5
  // and gone at 100. The default 0 is expired for any `now` from 0 on.
  bool IsExpired(double now) const { return ExpiredTime <= now; }
};

struct PostListModel {
  std::vector<PostModel> MailList;
  RECORD(PostListModel, MailList);
};

struct PostRewardListModel {
  std::vector<PostRewardModel> ItemList;
  RECORD(PostRewardListModel, ItemList);
};

struct DailyQuestProgressModel {
  std::string Id;
  int CurrentValue = 0;
  // RewardWaits reads this as the reward having been taken, not as the goal having been reached.
  bool IsComplete = false;
  RECORD(DailyQuestProgressModel, Id, CurrentValue, IsComplete);
};

struct DailyQuestProgressModelList {
  std::vector<DailyQuestProgressModel> DailyProgressList;
  RECORD(DailyQuestProgressModelList, DailyProgressList);
};

struct DailyQuestModel {
  enum class QuestType {
    NORMAL_DUNGEON,
    HARD_DUNGEON,
    SPECIAL_DUNGEON_1,
    SPECIAL_DUNGEON_2,
    ARENA,
    GUILD_ARENA,
    GUILD_RAID
  };

  std::string QuestId;
  QuestType Type = QuestType::NORMAL_DUNGEON;
  int GoalValue = 0;
  DailyQuestRewardModel Reward;
  // Progress sits inside the quest, so RewardWaits can compare it with GoalValue without a lookup.
  DailyQuestProgressModel QuestProgressInfo;
  RECORD(DailyQuestModel, QuestId, Type, GoalValue, Reward, QuestProgressInfo);

  // With a goal of 3, a value of 3 or 5 waits until IsComplete is set, and a value of 2 does not
  // wait. A goal of 0 waits from the start.
  bool RewardWaits() const { return QuestProgressInfo.CurrentValue >= GoalValue && !QuestProgressInfo.IsComplete; }
};

struct DailyRewardListModel {
  std::vector<DailyRewardModel> DailyRewardList;
  RECORD(DailyRewardListModel, DailyRewardList);
};

struct AttendanceEventRewardModel {
  std::vector<DailyRewardModel> AttendanceEventRewardList;
  RECORD(AttendanceEventRewardModel, AttendanceEventRewardList);
};

struct GachaResultModel {
  std::string CharacterId;
  int Token = 0;
  RECORD(GachaResultModel, CharacterId, Token);
};

struct GachaResultListModel {
  std::vector<GachaResultModel> GachaResultList;
  RECORD(GachaResultListModel, GachaResultList);
};

struct HotTimeEventInfoModel {
  std::string EventId;  // "Exp", "Gold" or "Item".
  bool IsOn = false;
  int StartTimeStamp = 0, EndTimeStamp = 0;
  int Weight = 0;  // The reward multiplier.
  RECORD(HotTimeEventInfoModel, EventId, IsOn, StartTimeStamp, EndTimeStamp, Weight);

  // Both ends belong to the event: one from 100 to 200 runs at 100 and at 200, but no longer at
  // 200.5. IsOn can hold it back within that span but cannot start it outside.
  bool IsRunning(double now) const { return IsOn && StartTimeStamp <= now && now <= EndTimeStamp; }
};

struct NoticeModel {
  std::string Id, TimeText;
  int TimeSeconds = 0;
  std::string TitleText, ContentText;
  RECORD(NoticeModel, Id, TimeText, TimeSeconds, TitleText, ContentText);
};

struct PromotionModel {
  int id = 0;
  PromotionType Type = PromotionType::PACKAGE;
  int Probability = 0;
  std::string PackageId, StoreURL, CDNFileName, CDNURL;
  RECORD(PromotionModel, id, Type, Probability, PackageId, StoreURL, CDNFileName, CDNURL);

  std::vector<uint8_t> TextureData;  // Never travels.
};

// Each list is indexed by summon level - 1.
struct SummonLevelBenefitModel {
  // With kMaxSummonLevel at 10, a full list has ten entries and level 10 reads index 9. The lists
  // are separate vectors, so the length of one says nothing about another.
  std::vector<int> RequiredExp, DailySkipTicket, FeatherChargeSpeed, ArenaCooltime, MineBattleCooltime;
  std::vector<int> ArenaTokenChopCooltime, HeroTokenChopCooltime, GuildTokenShopCooltime;
  RECORD(SummonLevelBenefitModel, RequiredExp, DailySkipTicket, FeatherChargeSpeed, ArenaCooltime, MineBattleCooltime,
         ArenaTokenChopCooltime, HeroTokenChopCooltime, GuildTokenShopCooltime);
};

// Heroes that lists show only when they are owned.
struct HiddenCharacterModel {
  std::vector<std::string> HiddenCharacterList;
  RECORD(HiddenCharacterModel, HiddenCharacterList);
};

}  // namespace lk
