/*
 * Signs the player in and fills the cache with the settings and the player's records. Login
 * chooses the sign-in call, and OnLogin reads the title data, then the records, and tests
 * maintenance and the minimum version. It goes on to GetCatalog, by way of ApplyDefaultSettings
 * for a player who has no defaults yet. The title data has to come first, because reading the
 * records relies on the settings and the quest list it brings. GetTitleData makes the same entry
 * test on title data alone, and loginChainPhaseText names the step under way.
 */
#include "backend/server_network_manager.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/balance/dungeon_rewards.h"
#include "core/managers/balance_info_manager.h"
#include "core/managers/option_manager.h"
#include "engine/device/device.h"
#include "platform/services.h"

namespace lk {
namespace {

// The parts of "1.10.0"; none for a text that is not a version. As lists they compare the way versions do.
std::vector<int> VersionParts(std::string_view text) {
  // Numbers, not text, are compared, so "1.10.0" is above "1.9.5". One bad piece voids the whole
  // text: "1.x.0" gives an empty list.
  std::vector<int> parts;
  for (const std::string& piece : Split(text, '.')) {
    const std::optional<int> part = ParseInt(piece);
    if (!part || *part < 0) return {};
    parts.push_back(*part);
  }
  // Between two and four parts make a version, so "12" and "1.2.3.4.5" both give an empty list.
  return parts.size() >= 2 && parts.size() <= 4 ? parts : std::vector<int>();
}

// Why the player may not come in, or null. An unusable minimum version keeps nobody out.
const char* GateRefusal(bool isMaintenance, const std::string& minVersion) {
  Log("   >>>>>> Minimum version to play: " + minVersion);
  Log("   >>>>>> Current version to play: " + Device::AppVersion());
  // Tested first, so maintenance is the reason given when the version is too low as well.
  if (isMaintenance) return "in_maintenance";
  // Lists compare part by part, and a list that merely begins another is the smaller: "1.2" is
  // below "1.2.0". Nothing is below an empty list, which is why an unusable minimum refuses
  // nobody, while an unusable app version is below every usable minimum.
  return VersionParts(Device::AppVersion()) < VersionParts(minVersion) ? "below_min_version" : nullptr;
}

}  // namespace

void ServerNetworkManager::Login(Callback<> onSuccess, FailureCallback onFailure) {
  if (isLoggedIn) return onSuccess();
  loginChainPhaseText = "Signing In";
  const auto onResult = Guard([=, this](const LoginResult& result) { OnLogin(onSuccess, onFailure, result); });
  const auto onError = Guard([=, this](const BackendError& error) { OnFailedLogin(onFailure, error); });
  // The custom id needs both the option and a signed-in game service; if either is lacking, the
  // device call is used. Both send the same AuthKey.
  if (Options().LoginMode() == OptionManager::LoginModeType::PLATFORM_DEFAULT &&
      Services::Current().game->IsSignedIn()) {
    Log("ServerNetworkManager.Login: Custom for Generic Social Platform");
    Client().LoginWithCustomId(AuthKey, onResult, onError);
  } else {
    Log("ServerNetworkManager.Login: Android Device");
    Client().LoginWithAndroidDeviceId(AuthKey, Device::Model(), Device::OperatingSystem(), onResult, onError);
  }
}

// The message of the backend goes to the log only; the caller gets the fixed reason "network".
void ServerNetworkManager::OnFailedLogin(FailureCallback onFailure, const BackendError& error) {
  LogWarning(error.ErrorMessage);
  onFailure("network");
}

void ServerNetworkManager::OnLogin(Callback<> onSuccess, FailureCallback onFailure, const LoginResult& result) {
  Log("ServerNetworkManager.OnLogin");
  isLoggedIn = Client().IsSignedIn();
  // Both halves of the inventory reload may fail, but the chain ends only once.
  const auto refuse = [this, onFailure, ended = std::make_shared<bool>()](const char* reason) {
    if (std::exchange(*ended, true)) return;
    // Signed out again: staying in would let the next try skip the gate and come in on a cache half filled.
    isLoggedIn = false;
    onFailure(reason);
  };
  // Steps after the sign-in report through this, so their failures reach the caller as "network",
  // and only if the chain has not ended already.
  const FailureCallback onStepFailure = [refuse] { refuse("network"); };

  // Captures by reference, so it has to run before OnLogin returns. The steps it starts receive
  // the callbacks themselves.
  const auto enter = [&] {
    // Must come before the records are read, since ReadLoginRecords overwrites the PlayerId
    // compared here. The cache of the same player is kept and read over.
    if (HasPlayer() && User.PlayerId != result.PlayerId) ForgetPlayer();
    loginChainPhaseText = "Retrieving Setting Data";
    ReadTitleData(result.TitleData);
    BuildHelperModels();

    loginChainPhaseText = "Retrieving Player Data";
    const Answer data(result.ReadOnlyData);
    ReadLoginRecords(result, data);
    if (Device::Current().IsIos() && VersionParts(Setting.ReviewingiOSVersoin) == VersionParts(Device::AppVersion()))
      IsInReview = true;

    const std::string& minVersion = Device::Current().IsIos() ? Setting.MiniOSVersion : Setting.MinAndroidVersion;
    // The test needs Setting from the title data, so it cannot come sooner. It stands before the
    // catalog and the defaults, so a refused player starts neither.
    if (const char* reason = GateRefusal(Setting.IsMaintenance, minVersion)) return refuse(reason);
    data.Read("is_default_settings_applied", isDefaultSettingsAppplied);
    if (isDefaultSettingsAppplied) return GetCatalog(onSuccess, onStepFailure);
    ApplyDefaultSettings(onSuccess, onStepFailure);
  };
  Attempt(enter, onStepFailure);
}

void ServerNetworkManager::ApplyDefaultSettings(Callback<> onSuccess, FailureCallback onFailure) {
  loginChainPhaseText = "Applying Default Settings";
  const auto function = ServerFunction("defaultPlayerSetting", "ApplyDefaultSettings", "")
                            .MissingLine("ServerNetworkManager.DefaultPlayerSetting: No json result exists");
  // These values did not exist yet when the sign-in answer was made, so they are written over what
  // ReadLoginRecords stored. The keys differ between the two sources: "nextExp" here, "next_exp"
  // there.
  RequestThen(function, {}, onFailure, [=, this](const Answer& answer) {
    answer.Read("nextExp", User.NextExp);
    answer.Read("characterSlotDungeon", User.DungeonSlotInfo);
    answer.Read("characterSlotArena", User.ArenaSlotInfo);
    // The defaults bring the welcome mail, which the sign-in answer, read before them, could not hold.
    answer.Read("inbox", Post);
    GetCatalog(onSuccess, onFailure);
  });
}

// Clears the flags alone. The cached data stays until a different player signs in and OnLogin
// calls ForgetPlayer.
void ServerNetworkManager::Logout() { isLoggedIn = isDefaultSettingsAppplied = false; }

void ServerNetworkManager::ForgetPlayer() {
  // Assigning a fresh PlayerCache to that base resets all of its members at once and leaves the
  // other members of the manager alone. A new field is covered only if it belongs to PlayerCache.
  static_cast<PlayerCache&>(*this) = PlayerCache();
  itemsReload_ = playerDataReload_ = reloadsStarted_;
}

void ServerNetworkManager::ReadTitleData(const TextMap& titleData) {
  const Answer data(titleData);
  data.Read("setting_json", Setting);
  MineFloorList.assign(kMineFloorCount, {});
  // Floors are numbered from 1. If MineSize holds 3 and 4, floor 1 allows 3 teams and floor 2
  // allows 4, and the remaining floors keep the default of the model.
  for (size_t i = 0; i < MineFloorList.size(); ++i) {
    MineFloorList[i].Floor = static_cast<int>(i) + 1;
    if (i < Setting.MineSize.size()) MineFloorList[i].MaxAllowedTeamNumber = Setting.MineSize[i];
  }
  data.Read("hot_time_event_info", HotTimeEventInfo);
  Ref(BalanceInfoManager::Instance())->LoadFromTitleData(titleData);
  data.Read("price_unlock_arena_daily_limit", Arena.ResetPriceDailyLimit);
  data.Read("price_unlock_arena_cooldown", Arena.ResetPriceCooldown);
  data.Read("price_refresh_token_shop", TokenShopRefreshPrice);
  data.Read("hidden_characters", HiddenCharacter);
  data.Read("balance_gacha_bonus_json", SummonLevelBenefitInfo);
  data.Read("price_exchange_pickup_character", PickupCharacterExchagePrice);
  // Fills GuildConfig as a whole, so it has to precede the three reads below, which set single
  // fields of it.
  data.Read("guild_reward_info", GuildConfig);
  data.Read("guild_create_price", GuildConfig.CreateGuildPrice);
  data.Read("guild_raid_boss_trait_power", GuildConfig.GuildRaidBossTraitPower);
  data.Read("guild_battle_trait_power", GuildConfig.GuildBattleTraitPower);
  // The quests must be in place before ApplyQuestProgress runs, because it only updates entries
  // that exist.
  data.Read("daily_quest_data", DailyQuestList);
  data.Read("balance_adventure_group_json", AdventureGroupBalanceData);
  data.Read("summon_rates_json", SummonRates);
  data.Read("balance_temple_json", TempleBalanceInfo);
  data.Read("balance_tower_json", TowerBalanceInfo);
  data.Read("attendance_event_data", AttendanceEventRewardTable);
  data.Read("balance_trade_json", TradeRegionBalanceInfo);
  // A starting value: ReadLoginRecords later reads the player's own "temple_data" into the same
  // member.
  TempleData = data.Get<std::optional<TempleListModel>>("default_temple_data");
}

// The part of the player data that is also read again after a battle.
void ServerNetworkManager::ReadPlayerInfo(const Answer& data) {
  User.Level = data.Get("level", 1);
  User.Exp = data.Get("exp", 0);
  User.NextExp = data.Get("next_exp", 0);
  User.IsMaxLevel = data.Get("is_max_level", false);
  User.SummonLevel = data.Get("gacha_level", 1);
  User.SummonExp = data.Get("gacha_exp", 0);
  Guild.GuildId = data.Get<std::string>("guild_id");
  UsedSubRewardBoosterTicket = data.Get("booster_used_count", 0);
  data.Read("character_slot_dungeon", User.DungeonSlotInfo);
  data.Read("character_slot_arena", User.ArenaSlotInfo);
  data.Read("character_slot_arena_defence", User.ArenaDefenceSlotInfo);
  data.Read("character_slot_champion_arena", User.ArenaChampionSlotInfo);
  data.Read("character_slot_champion_arena_defence", User.ArenaChampionDefenceSlotInfo);
  // Emptied first, so that no team from an earlier read remains once the start day is reached.
  // With a start day of 200, the team is read on day 199 and stays empty from day 200 on.
  User.ArenaGuildSlotInfo = {};
  if (Clock::DayNumber() < Setting.guildBattleStartDayTimestamp)
    data.Read("character_slot_arena_guild", User.ArenaGuildSlotInfo);
  data.Read("character_slot_mine_1", User.MineSlot1Info);
  data.Read("character_slot_mine_2", User.MineSlot2Info);
  data.Read("character_slot_mine_3", User.MineSlot3Info);
  data.Read("character_slot_mine_4", User.MineSlot4Info);
  data.Read("character_slot_trade_1", User.TradeSlot1Info);
  data.Read("character_slot_trade_2", User.TradeSlot2Info);
}

void ServerNetworkManager::ReadLoginRecords(const LoginResult& result, const Answer& data) {
  // Replaces the whole User, so fields not named here go back to their defaults. This and the
  // reset of Guild must precede ReadPlayerInfo, which writes into both.
  User = {.PlayerId = result.PlayerId, .NickName = result.DisplayName};
  Guild = {};
  Log("   >>>>>> id: " + User.PlayerId);
  Log("   >>>>>> nickname: " + User.NickName);
  ReadPlayerInfo(data);
  ReadTags(result.Tags);
  TutorialProgress = Answer(result.PlayerData).Get("tutorial_progress", 1);

  User.GachaPointLevel = data.Get("gacha_point_level", 1);
  data.Read("daily_reward_count", User.DailyRewardCount);
  // The stored count is moved up by one: 4 becomes 5, and a player without a record gets -1 + 1 =
  // 0.
  User.AttendanceEventDayCount = data.Get("attendance_day_count", -1) + 1;
  data.Read("last_attendance_timestamp", User.LastAttendanceEventTimeStamp);
  data.Read("dungeon_clear_normal", User.DungeonNormalClearInfo);
  data.Read("dungeon_clear_hard", User.DungeonHardClearInfo);
  data.Read("dungeon_clear_special", User.DungeonSpecialClearInfo);
  data.Read("character_slot_tower", User.TowerSlotInfo);
  data.Read("registered_gem_cashback", User.RegisteredGemCashback);

  // The guild id serves as the master id too, so it is copied after ReadPlayerInfo has set it.
  Guild.GuildMasterId = Guild.GuildId;
  data.Read("apply_guild_list", Guild.ApplyGuildInfo);
  data.Read("last_guild_leave_timestamp", Guild.LastLeaveGuildTimeStamp);

  lastSupplyBoxTimeStamp = data.Get("last_supply_box_timestamp", 0);
  Post = data.Get<PostListModel>("inbox");
  ApplyQuestProgress(data.Get<DailyQuestProgressModelList>("daily_quest_progress").DailyProgressList);
  data.Read("purchased_gem_bunlde_list", PurchasedGemPackageList);
  data.Read("purchased_summon_stone_package_list", PurchasedSummonStonePackageList);
  data.Read("adventure_group_data", AdventureGroup);
  data.Read("temple_data", TempleData);
  data.Read("tower_floor_progress", LastClearTowerFloor);
  data.Read("growth_support_1_received_reward_list", ReceivedGrowthSupportFristRewardList);
  data.Read("growth_support_2_received_reward_list", ReceivedGrowthSupportSecondRewardList);
}

void ServerNetworkManager::ReadTags(const std::vector<std::string>& tags) {
  const auto firstWith = [&](std::string_view word) {
    return std::find_if(tags.begin(), tags.end(), [&](const std::string& tag) { return Contains(tag, word); });
  };
  // Assigned either way, so a player without the tag has the option cleared.
  Options().IsPushOff = firstWith("PushOff") != tags.end();
  const auto server = firstWith("Server");
  // The last two characters are the id: "Server07" gives "07". A tag ending in "er" has no number
  // behind the word and leaves ServerId alone.
  if (server != tags.end() && !server->ends_with("er")) User.ServerId = server->substr(server->size() - 2);
}

// Replaces the whole progress of each quest named in the list. Quests that are not named keep
// theirs, an unknown id is passed over, and of two entries with one id the later stays.
void ServerNetworkManager::ApplyQuestProgress(const std::vector<DailyQuestProgressModel>& progressList) {
  for (const DailyQuestProgressModel& progress : progressList) {
    const auto quest = std::find_if(DailyQuestList.begin(), DailyQuestList.end(),
                                    [&](const DailyQuestModel& candidate) { return candidate.QuestId == progress.Id; });
    if (quest != DailyQuestList.end()) quest->QuestProgressInfo = progress;
  }
}

void ServerNetworkManager::GetTitleData(Callback<> onSuccess, FailureCallback onFailure) {
  const FailureCallback onError = [onFailure] { onFailure("network"); };
  const auto check = [=](const TextMap& titleData) {
    Log("ServerNetworkManager.GetTitleData");
    const Answer data(titleData);
    // Reads two keys of its own instead of Setting, so this check leaves the cache untouched. Only
    // the value 1 means maintenance; a missing key counts as 0.
    const char* reason = GateRefusal(data.Get("in_maintenance", 0) == 1, data.Get<std::string>("min_version"));
    reason ? onFailure(reason) : onSuccess();
  };
  Client().GetTitleData(Handle(onError, check), Fail(onError));
}

// The list is not part of any answer, so OnLogin builds it again after each read of the title
// data.
void ServerNetworkManager::BuildHelperModels() { DungeonRewardList = AllFloorRewards(); }

std::string ServerNetworkManager::GetRewardIngredientId(const DungeonRewardPatternInfoModel& rewardPatternInfo,
                                                        std::string_view rewardPattern, int rewardTier) {
  return RewardIngredientId(rewardPatternInfo, rewardPattern, rewardTier);
}

}  // namespace lk
