#pragma once

#include <set>

#include "backend/answer.h"
#include "backend/callbacks.h"
#include "core/balance/mode_tables.h"
#include "core/records/adventure_group.h"
#include "core/records/catalog.h"
#include "core/records/guild.h"
#include "core/records/mine_trade.h"
#include "core/records/player.h"
#include "core/records/rewards.h"
#include "core/records/settings.h"
#include "core/records/summon_rates.h"
#include "engine/scene/world.h"
#include "platform/backend_client.h"

// The cache holds its records by value, and they are empty until the first sign-in. An answer may replace any of them,
// so keep no reference into a list beyond the current handler: keep the id, a copy, or a HeroPtr.
namespace lk {

struct DungeonRewardPatternInfoModel;

// What is the same for every player.
struct TitleCache {
  SettingModel Setting;
  bool IsInReview = false;
  std::vector<HotTimeEventInfoModel> HotTimeEventInfo;
  int TokenShopRefreshPrice = 0, PickupCharacterExchagePrice = 0;
  AttendanceEventRewardModel AttendanceEventRewardTable;
  HiddenCharacterModel HiddenCharacter;
  SummonLevelBenefitModel SummonLevelBenefitInfo;
  SummonRatesModel SummonRates;
  GuildConfigModel GuildConfig;
  std::vector<DungeonRewardCacheModel> DungeonRewardList;
  AdventureGroupBalanceModel AdventureGroupBalanceData;
  TempleBalanceModel TempleBalanceInfo;
  TowerInfoModel TowerBalanceInfo;
  TradeRegionInfoListModel TradeRegionBalanceInfo;
  std::vector<NoticeModel> NoticeList;
};

// What belongs to the signed-in player, and is dropped when another signs in.
struct PlayerCache {
  UserModel User;
  InventoryModel Inventory;
  CatalogModel Catalog;
  GuildModel Guild;
  PostListModel Post;
  int TutorialProgress = 1, UsedSubRewardBoosterTicket = 0, LastClearTowerFloor = 0;
  DailyRewardListModel DailyRewardTable;
  std::vector<DailyQuestModel> DailyQuestList;
  std::vector<std::string> PurchasedGemPackageList, PurchasedSummonStonePackageList;
  std::vector<std::string> ReceivedGrowthSupportFristRewardList, ReceivedGrowthSupportSecondRewardList;
  AdventureGroupModel AdventureGroup;
  std::optional<TempleListModel> TempleData = std::make_optional<TempleListModel>();
  DailyLimitAndUseCountListModel DungeonSpecialDailyLimitAndUseList, DungeonHardDailyLimitAndUseList;
  ArenaModel Arena;
  ChampionArenaModel ChampionArena;
  std::vector<ChampionArenaLogModel> ChampionArenaBattleRecord;
  LeaderboardModel Leaderboard;
  std::vector<MineModel> MineList;
  std::vector<MineFloorModel> MineFloorList;
  int MineCooldownLeft = 0;
  std::vector<std::string> MineUsedCharacterIdList, TradeUsedCharacterIdList;
  std::vector<TradeDataModel> UserTradeInfo;
  int DailyTradeLimitLeft = 0;
  std::vector<IngredientModel> SelectedIngredientList;
  int TotalSelectedIngredientCount = 0;
  RECORD(PlayerCache, User, Inventory, Catalog, Guild, Post, TutorialProgress, UsedSubRewardBoosterTicket,
         LastClearTowerFloor, DailyRewardTable, DailyQuestList, PurchasedGemPackageList,
         PurchasedSummonStonePackageList, ReceivedGrowthSupportFristRewardList, ReceivedGrowthSupportSecondRewardList,
         AdventureGroup, TempleData, DungeonSpecialDailyLimitAndUseList, DungeonHardDailyLimitAndUseList, Arena,
         ChampionArena, ChampionArenaBattleRecord, Leaderboard, MineList, MineFloorList, MineCooldownLeft,
         MineUsedCharacterIdList, TradeUsedCharacterIdList, UserTradeInfo, DailyTradeLimitLeft, SelectedIngredientList,
         TotalSelectedIngredientCount);

 protected:
  bool isDefaultSettingsAppplied = false, isUseRewardBoosterTicket = false;
  // In Unix seconds.
  int64_t nextAvailableWeeklyPackageTimeSeconds = 0, nextAvailableWeeklyBoosterPackageTimeSeconds = 0;
  int64_t nextAvailableMonthlyPackageTimeSeconds = 0;
  int lastSupplyBoxTimeStamp = 0;
  float lastMineRefreshedLocalTime = -1, lastTradeRefreshedLocalTime = -1;  // In scene time; -1 for never.
  std::vector<std::string> recentMatchList;
  std::map<std::string, std::shared_ptr<bool>> selectionTickets;  // Of the newest opponent selection of each kind.
  // The members of the player's guild whom the guild arena's team loads have shown, before the guild's member list has
  // come. Only the present guild's are kept, so they are never more than the players who have been in it.
  struct GuildMates {
    std::string guildId;
    std::set<std::string> ids;
  } guildMatesMet;
};

// Names a server function and the texts of the log about its answer, which each request states beside it: the answer
// opens with "ServerNetworkManager." + operation + detail, and then "   >>>>>> " + title + ": " + the answer. An empty
// title leaves that line out.
struct ServerFunction {
  ServerFunction(const char* name, std::string operation, std::string title, std::string detail = {})
      : name(name), operation(std::move(operation)), title(std::move(title)), detail(std::move(detail)) {}

  // The log then leaves out the line that names the operation.
  ServerFunction Unannounced() && {
    isAnnounced = false;
    return std::move(*this);
  }
  // Logged for an answer without an object, in place of "ServerNetworkManager." + operation + ": No json result
  // exists".
  ServerFunction MissingLine(std::string line) && {
    missingLine = std::move(line);
    return std::move(*this);
  }
  std::string name, operation, title;
  bool isAnnounced = true;
  std::string detail, missingLine;
  std::string refusal = "unknown";  // The failure reason of a refusal that names none.
  std::string refusalKey;           // Names a refusal without "reasonOfError", where the answer has it.
  // Takes an answer whose "error" is true in place of the request's failure callback, which then hears only of
  // missing answers and failed networks.
  std::optional<FailureCallback> onRefused;
};

// The gateway: the only road to the backend, and the cache of all it has told us. Every request returns at once and
// ends in one of its callbacks, after the cache is up to date. Each feature's requests have a source file of their own.
class ServerNetworkManager : public Behaviour, public TitleCache, public PlayerCache {
  OBJECT(ServerNetworkManager, Behaviour);

  ServerNetworkManager();
  ~ServerNetworkManager() override;
  static ServerNetworkManager* Instance() { return Single<ServerNetworkManager>(); }

  // --- Derived from the cache

  bool HasPlayer() const { return !User.PlayerId.empty(); }
  bool IsUseRewardBoosterTicket() const { return isUseRewardBoosterTicket && Inventory.BoosterTicket.Count > 0; }
  void SetIsUseRewardBoosterTicket(bool isOn) { isUseRewardBoosterTicket = isOn; }
  // Negative once the package can be bought.
  double LeftAvailableWeeklyPackageTimeSeconds() const;
  double LeftAvailableWeeklyBoosterPackageTimeSeconds() const;
  double LeftAvailableMonthlyPackageTimeSeconds() const;
  int SupplyBoxLeftSecond() const;
  // "[0,2,3,1]": the sub-stars in place order, with 0 for a place without an owned hero.
  std::string SubStarListText(const CharacterSlotModel& team) const;
  std::string SubStarListText(const ThreeTeamCharacterSlotModel& teams) const;
  std::string StateAsJson() const;

  // --- Login

  std::string AuthKey;  // The identity to sign in with. Never log it.
  std::string loginChainPhaseText;
  bool IsLoggedIn() const { return isLoggedIn; }
  // Fails with "network", "in_maintenance" or "below_min_version".
  void Login(Callback<> onSuccess, FailureCallback onFailure);
  void OnLogin(Callback<> onSuccess, FailureCallback onFailure, const LoginResult& result);
  void OnFailedLogin(FailureCallback onFailure, const BackendError& error);
  void ApplyDefaultSettings(Callback<> onSuccess, FailureCallback onFailure);
  void GetTitleData(Callback<> onSuccess, FailureCallback onFailure);
  void Logout();
  void BuildHelperModels();
  static std::string GetRewardIngredientId(const DungeonRewardPatternInfoModel& rewardPatternInfo,
                                           std::string_view rewardPattern, int rewardTier);

  // --- Reloads

  // Also reloads the inventory.
  void GetCatalog(Callback<> onSuccess, FailureCallback onFailure);
  // Replaces the inventory, and with it every owned hero, once all of the new one is there. With `skipUserInfo`, the
  // ingredients, memory pieces, tokens and the feather limit stay as they are.
  void GetInventory(bool skipUserInfo, Callback<> onSuccess, FailureCallback onFailure);
  void RequestChargingFeather(Callback<> onSuccess, FailureCallback onFailure);
  void GetPlayerInfo(Callback<> onSuccess, FailureCallback onFailure);
  void GetTitleNews(Callback<> onSuccess, FailureCallback onFailure);
  void ApplySubStars() { Inventory.ApplySubStars(); }
  static HeroPtr GetDefaultCharacterInstance(std::string_view characterId) { return MakeDefaultHero(characterId); }

  // --- Account, push notices and the tutorial

  void LinkAccountWithCustomAuthkey(const std::string& newAuthkey, Callback<> onSuccess, FailureCallback onFailure);
  void LinkAccountWithGameCenterAuthkey(const std::string& newAuthkey, Callback<> onSuccess, FailureCallback onFailure);
  void JoinVirtualServer(const std::string& serverId, Callback<> onSuccess, FailureCallback onFailure);
  void SetPlayerName(const std::string& nickNameToUse, Callback<> onSuccess, FailureCallback onFailure);
  void SetProfileLanguage(const std::string& language, Callback<> onSuccess, FailureCallback onFailure);
  // The privacy notice that the backend names, or "" when it names none or does not answer.
  void GetPrivacyPage(Callback<const std::string&> onResult);
  std::string PushToken;
  void RegisterForPush();
  Routine RetryRegisterForPush();
  void SetPushNotificationOff(bool isPushOff, Callback<> onSuccess, FailureCallback onFailure);
  void UpdateTutorialProgress(int newProgress);

  // --- Mail

  void GetUserMailList(Callback<> onSuccess, FailureCallback onFailure);
  // Both pass on whether feathers were held back by their limit, and then what was received.
  void RequestAttachedItem(int mailId, Callback<bool, std::string, int> onSuccess, FailureCallback onFailure);
  void RequestAttachedItemAll(Callback<bool, const PostRewardListModel&> onSuccess, FailureCallback onFailure);
  void RequestDeleteMail(int mailId, Callback<> onSuccess, FailureCallback onFailure);

  // --- Daily rewards, attendance and quests

  // Whether feathers were held back by their limit, and what was received.
  using OnCalendarReward = Callback<bool, const DailyRewardModel&>;
  void GetDailyRewardInfo(Callback<> onSuccess, FailureCallback onFailure);
  void RequestDailyReward(bool isMemoryPieceFull, OnCalendarReward onSuccess, FailureCallback onFailure);
  void RequestAttendanceEventReward(OnCalendarReward onSuccess, FailureCallback onFailure);
  void GetDailyQuestProgress(Callback<> onSuccess, FailureCallback onFailure);
  void UpdateDailyQuestProgress(const std::string& questId, int addedValue, Callback<> onSuccess,
                                FailureCallback onFailure);
  void RequestDailyQuestReward(const std::string& questId, Callback<const DailyQuestRewardModel&> onSuccess,
                               FailureCallback onFailure);
  void RequestDailyQuestRewardAll(Callback<const std::vector<DailyQuestRewardModel>&> onSuccess,
                                  FailureCallback onFailure);

 private:
  // These bring the cache up to date with what the backend has granted.
  void TakeMailRewards(const std::vector<PostRewardModel>& rewards, Callback<> onSuccess, FailureCallback onFailure);
  void TakeCalendarReward(const Answer& answer, OnCalendarReward onSuccess, FailureCallback onFailure);

 public:
  // --- Hero growth

  void UnlockCharacter(const std::string& targetCharacterId, Callback<> onSuccess, FailureCallback onFailure);
  // `itemId` is the gear's id without "gear_".
  void UpgradeGear(const std::string& targetCharacterId, ItemSlotType itemSlotType, const std::string& itemId,
                   int itemNextLevel, Callback<> onSuccess, FailureCallback onFailure);
  void UpgradeSkill(const std::string& targetCharacterId, int targetSkillNumber, int upgradeCount, Callback<> onSuccess,
                    FailureCallback onFailure);
  void AutoUpgradeSkill(const std::string& targetCharacterId, Callback<> onSuccess, FailureCallback onFailure);
  void UpgradeStar(const std::string& targetCharacterId, Callback<> onSuccess, FailureCallback onFailure);
  // Both pass on whether the hero gained experience.
  void UsePotion(const std::string& targetCharacterId, ExpPotionType usedPotionType, int count,
                 Callback<bool> onSuccess, FailureCallback onFailure);
  void AutoUsePotion(const std::string& targetCharacterId, Callback<bool> onSuccess, FailureCallback onFailure);

  // --- Adventure group and temples

  void RefreshAdventureGroupData(Callback<> onSuccess, FailureCallback onFailure);
  void RequestAdventureGroupLevelUp(Callback<> onSuccess, FailureCallback onFailure);
  void RequestMasterCharacterReward(const std::string& characterId, Callback<> onSuccess, FailureCallback onFailure);
  // Passes on the temple's level, whether that is its last, and whether it rose.
  void RequestTempleLevelUp(const std::string& templeId, Callback<int, bool, bool> onSuccess,
                            FailureCallback onFailure);

  // --- Store purchases

  void ValidateiOSPurchase(const std::string& receipt, const std::string& currencyCode, int purchasePrice,
                           Callback<> onSuccess, FailureCallback onFailure);
  void ValidateAndroidPurchase(const std::string& receipt, const std::string& signature, Callback<> onSuccess,
                               FailureCallback onFailure);
  void ValidateOnestorePurchase(const std::string& purchasedItemId, Callback<> onSuccess, FailureCallback onFailure);

  // --- Currency purchases, token shops and package rewards

  // A request that changes something and tells its failure (every function with a failure callback but the reads and a
  // receipt's validation, and the like operations) whose answer does not come ends in neither callback until it is
  // settled: `hear` is told of it by its name, and again once an answer has come, just before the callback runs, or
  // once it is given up, when no callback runs (BackendClient::on_unsettled).
  void OnUnsettledRequest(Callback<const std::string&, BackendClient::Settling> hear);
  // Whether the request of that name spends currencies or tokens on goods, which the shop's texts speak of.
  static bool IsPurchase(std::string_view name);
  // These two leave the cache as it is. The second passes on the instance id of what was bought.
  void ReceiveFreeGem(Callback<> onSuccess, FailureCallback onFailure);
  void PurchaseNonInAppProduct(const std::string& itemId, GoodsPriceType priceType, int price,
                               Callback<std::string> onSuccess, FailureCallback onFailure);
  void SubtractPurchaseToken(const std::string& purchaseTokenId, int amount, Callback<> onSuccess,
                             FailureCallback onFailure);
  void RequestGemBonus(const std::string& purchasedGemBundleId, Callback<> onSuccess, FailureCallback onFailure);
  void RequestSummonStoneReward(const std::string& purchasedPackageId, Callback<> onSuccess, FailureCallback onFailure);

  // The places of the cache that a token id selects: "Arena", "Gacha", "Guild" or "Trade".
  struct TokenShop {
    TokenShopInfoModel& Info;
    double& NextRefreshTime;
    int& Tokens;
  };
  std::optional<TokenShop> FindTokenShop(std::string_view tokenId);
  void GetTokenShopItemList(const std::string& tokenId, Callback<> onSuccess, FailureCallback onFailure);
  void GetGachaTokenShopItemList(Callback<> onSuccess, FailureCallback onFailure);
  void PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId, int itemAmount,
                             Callback<> onSuccess, FailureCallback onFailure);
  void RefreshTokenShopItemList(const std::string& tokenId, Callback<> onSuccess, FailureCallback onFailure);

 private:
  void ReadTokenShop(const std::string& tokenId, const Answer& answer);

 public:
  // --- Summons, coupons, the supply box and other gifts

  // Passes on the heroes in display order, and whether the summon level rose.
  void Gacha(const std::string& gachaId, Callback<const GachaResultListModel&, bool> onSuccess,
             FailureCallback onFailure);
  void ClaimPickupCharacter(Callback<> onSuccess, FailureCallback onFailure);
  void RegisterGemCashback(Callback<> onSuccess, FailureCallback onFailure);
  // Leaves the cache as it is: reload the inventory afterwards.
  void RedeemCoupon(const std::string& code, Callback<> onSuccess, FailureCallback onFailure);
  void OneTimeReward(const std::string& id, Callback<> onSuccess, FailureCallback onFailure);
  // Passes on the amount that was granted.
  void RequestSupplyBox(bool isAds, bool isGold, bool isFeather, Callback<int> onSuccess, FailureCallback onFailure);
  void RequestGrowthSupportFristReward(const std::string& targetRewardId, Callback<> onSuccess,
                                       FailureCallback onFailure);
  void RequestGrowthSupportSecondReward(const std::string& targetRewardId, Callback<> onSuccess,
                                        FailureCallback onFailure);

  // --- Dungeons

  // Experience, gold, gems, ingredients and memory pieces.
  using OnDungeonEnd = Callback<int, int, int, const IngredientListModel&, const MemoryPieceListModel&>;
  // Gold, gems, and big, normal and small potions.
  using OnSpecialDungeonEnd = Callback<int, int, int, int, int>;
  // The totals of experience, gold, gems and big, normal and small potions, and what each play paid.
  using OnSweepEnd = Callback<int, int, int, int, int, int, const DungeonSkipRewardListModel&>;
  void GetDungeonHardDailyLimit(Callback<> onSuccess, FailureCallback onFailure);
  void GetDungeonSpecialDailyLimit(Callback<> onSuccess, FailureCallback onFailure);
  void ReportDungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSkip, int playCount,
                          Callback<> onSuccess, FailureCallback onFailure);
  void ReportDungeonSpecialStart(int dungeonIndex, int floorIndex, bool isSkip, int playCount, Callback<> onSuccess,
                                 FailureCallback onFailure);
  // The end reports succeed once the player record and the inventory have been reloaded.
  void ReportDungeonEnd(int dungeonIndex, int floorIndex, bool isHard, bool isClear, bool isUseBooster, int star,
                        OnDungeonEnd onSuccess, FailureCallback onFailure);
  void ReportDungeonSpecialEnd(int dungeonIndex, int floorIndex, bool isClear, int star, OnSpecialDungeonEnd onSuccess,
                               FailureCallback onFailure);
  void ReportDungeonEndSkipped(int dungeonIndex, int floorIndex, int playCount, bool isHard, bool isUseBooster,
                               OnSweepEnd onSuccess, FailureCallback onFailure);
  void ReportDungeonSpecialEndSkipped(int dungeonIndex, int floorIndex, int playCount, OnSweepEnd onSuccess,
                                      FailureCallback onFailure);

  // --- Tower

  void ReportTowerStart(int floor, Callback<> onSuccess, FailureCallback onFailure);
  // Passes on the gems and the gold that were won.
  void ReportTowerEnd(bool isWin, Callback<int, int> onSuccess, FailureCallback onFailure);

  // --- Opponents and ranking boards

  using Temples = std::optional<TempleListModel>;
  // The index; the guild's id, name, position, score and level; the adventure group level, the temples and the team.
  using GuildTeamCallback = Callback<int, std::string, std::string, int, int, int, int, Temples, HeroList>;
  // These succeed once for each of up to three opponents, with its index in the cached list, or fail when none is
  // listed. A selection takes the place of the last one of its kind, which then never calls back.
  void GetArenaOppponentList(Callback<int> onSuccess, FailureCallback onFailure);
  void GetChampionArenaOppponentList(Callback<int> onSuccess, FailureCallback onFailure);
  void GetGuildArenaOpponentList(Callback<int> onSuccess, FailureCallback onFailure);
  // Succeeds with the number of players asked, once for each whose teams arrive, or once with 0. Fails at the end
  // when any did not arrive.
  void GetMineOpponentList(int teamNumber, Callback<int> onSuccess, FailureCallback onFailure);
  // These pass on `index`, the heroes, the adventure group level, the temples and, for a champion, the server id.
  void GetArenaDefenceSlotCharacters(const std::string& playerId, int index,
                                     Callback<int, HeroList, int, Temples> onSuccess, FailureCallback onFailure);
  void GetChampionArenaDefenceSlotCharacters(const std::string& playerId, int index,
                                             Callback<int, HeroList, int, Temples, std::string> onSuccess,
                                             FailureCallback onFailure);
  void GetGuildArenaDefenceSlotCharacters(int index, const std::string& playerId, GuildTeamCallback onSuccess,
                                          FailureCallback onFailure);
  void GetMineTeam(int index, const std::string& playerId, int floor, const std::string& nickName,
                   Callback<int, std::vector<MineBattleOpponentModel>> onSuccess, FailureCallback onFailure);
  void GetArenaRankingLeaderboardList(Callback<> onSuccess, FailureCallback onFailure);
  void GetPlayerPowerRankingLeaderboardList(Callback<> onSuccess, FailureCallback onFailure);
  void GetChampionArenaRankingLeaderboardList(Callback<> onSuccess, FailureCallback onFailure);
  void GetGuildArenaRankingLeaderboardList(Callback<> onSuccess, FailureCallback onFailure);
  // Passes on the rank and the rating.
  void GetMyChampionArenaRanking(Callback<int, int> onSuccess, FailureCallback onFailure);
  void SetPlayerPowerRankingLeaderboardList(int power, Callback<> onSuccess, FailureCallback onFailure);

 private:
  class Selection;
  using Ticket = std::weak_ptr<bool>;  // Expires when its selection is superseded.
  Ticket BeginSelection(const std::string& kind);
  // Those of `guildId`; the first ask for another guild forgets the last one's.
  std::set<std::string>& GuildMatesMet(const std::string& guildId);
  // At random, but those offered least often since the last battle first.
  // Skips the player, those who score 0 and the ids in `passOver`.
  std::vector<LeaderboardParticipantModel> TakeCandidates(const BackendClient::Board& window, size_t count,
                                                          const std::set<std::string>& passOver = {});
  std::string ServerStatistic(const std::string& name) const;
  static LeaderboardParticipantModel ToRankingEntry(const LeaderboardEntry& entry);
  void ReadRanking(const std::string& operation, const std::string& statistic, int length,
                   std::vector<LeaderboardParticipantModel>& list, Callback<> onSuccess, FailureCallback onFailure);
  void ReloadAfterArenaUnlock(Callback<ArenaNews> onSuccess, FailureCallback onFailure);

 public:
  // --- Arena

  void RefreshArena(Callback<ArenaNews> onSuccess, FailureCallback onFailure);
  void SetArenaDefenceSlotCharacters(Callback<> onSuccess, FailureCallback onFailure);
  void ReportArenaStart(const std::string& opponentId, Callback<> onSuccess, FailureCallback onFailure);
  // Passes on the new rating, the best one before this battle and the gems for beating it.
  void ReportArenaEnd(bool isWin, bool isSuspiciousIfWin, Callback<int, int, int> onSuccess, FailureCallback onFailure);
  void UnlockArenaLimit(bool isDailyLimitUnlock, bool isCooldownUnlock, Callback<> onSuccess,
                        FailureCallback onFailure);
  // An unlock, a refresh and an inventory reload.
  void ResetArenaDailyLimit(Callback<ArenaNews> onSuccess, FailureCallback onFailure);
  void ResetArenaCooldown(Callback<ArenaNews> onSuccess, FailureCallback onFailure);

  // --- Champion arena

  void RefreshChampionArena(Callback<ChampionArenaNews> onSuccess, FailureCallback onFailure);
  void SetChampionArenaDefenceSlotCharacters(Callback<> onSuccess, FailureCallback onFailure);
  void ReportChampionArenaStart(const std::string& opponentId, Callback<> onSuccess, FailureCallback onFailure);
  // Passes on the new rating.
  void ReportChampionArenaEnd(bool isWin, bool isSuspiciousIfWin, Callback<int> onSuccess, FailureCallback onFailure);

  // --- Guild

  // Last week's position (from 1), score, tokens and gems, which the cache has already.
  using GuildWeekCallback = Callback<int, int, int, int>;
  void GetGuildRecommendation(Callback<> onSuccess, FailureCallback onFailure);
  void GetGuildWithId(const std::string& guildId, Callback<> onSuccess, FailureCallback onFailure);
  void GuildCreate(const std::string& guildName, bool isPrivate, Callback<> onSuccess, FailureCallback onFailure);
  void GuildJoin(const std::string& guildId, Callback<> onSuccess, FailureCallback onFailure);
  void PrivateGuildJoin(const std::string& guildId, Callback<> onSuccess, FailureCallback onFailure);
  void LeaveGuild(Callback<> onSuccess, FailureCallback onFailure);
  // Fails for a player without a guild.
  void GetGuildData(GuildWeekCallback onSuccess, FailureCallback onFailure);
  void GuildSendLikeToMember(const std::string& memberId, Callback<> onSuccess, FailureCallback onFailure);
  void GuildDonate(int donateAmount, Callback<> onSuccess, FailureCallback onFailure);
  void RefreshGuildMessage(Callback<> onSuccess, FailureCallback onFailure);
  void AddGuildMessage(const std::string& message, Callback<> onSuccess, FailureCallback onFailure);
  void GetGuildApplicantList(Callback<> onSuccess, FailureCallback onFailure);
  void GuildApplicantAccept(const std::string& applicantId, Callback<> onSuccess, FailureCallback onFailure);
  void GuildApplicantRefuse(const std::string& applicantId, Callback<> onSuccess, FailureCallback onFailure);
  void KickGuildMember(const std::string& memberId, Callback<> onSuccess, FailureCallback onFailure);
  void UpdateGuildNotice(const std::string& content, Callback<> onSuccess, FailureCallback onFailure);
  void GuildPrviateSet(bool isPrivate, Callback<> onSuccess, FailureCallback onFailure);
  void GuildMasterTransfer(const std::string& newGuildMasterId, Callback<> onSuccess, FailureCallback onFailure);
  void GuildDelete(Callback<> onSuccess, FailureCallback onFailure);
  bool IsGuildMaster() const { return Guild.HasGuild() && Guild.GuildMasterId == User.PlayerId; }

  // --- Guild raid

  void GetGuildRaidData(Callback<> onSuccess, FailureCallback onFailure);
  // Passes on the gold and the tokens of the full, the half and the quarter share.
  void GuildRaidReceiveReward(Callback<int, int, int, int, int, int> onSuccess, FailureCallback onFailure);
  void ReportGuildRaidStart(Callback<> onSuccess, FailureCallback onFailure);
  void ReportGuildRaidEnd(int damage, Callback<> onSuccess, FailureCallback onFailure);
  void UpgradeNextBossTier(bool isAgree, Callback<> onSuccess, FailureCallback onFailure);
  int GuildRaidTraitPower() const;

  // --- Guild war

  void RefreshGuildArena(GuildWeekCallback onSuccess, FailureCallback onFailure);
  void ReportGuildArenaStart(Callback<> onSuccess, FailureCallback onFailure);
  void ReportGuildArenaEnd(int damage, bool isSuspiciousIfWin, Callback<> onSuccess, FailureCallback onFailure);
  void RefreshGuildBattle(GuildWeekCallback onSuccess, FailureCallback onFailure);
  void ReportGuildBattleStart(Callback<> onSuccess, FailureCallback onFailure);
  void ReportGuildBattleEnd(int damage, int difficulty, Callback<> onSuccess, FailureCallback onFailure);

  // --- Mine

  CharacterSlotModel& MineTeamOf(int teamNumber);
  // Unless it is important, a refresh soon after the last one succeeds at once, from the cache. So does the trade's.
  void RefreshMine(bool isImportant, Callback<> onSuccess, FailureCallback onFailure);
  // Counts the teams on this floor and those after it. A failure is only logged.
  void RefreshMineFloors(int floor, Callback<> onSuccess);
  void SetMineTeam(int teamNumber, Callback<> onSuccess, FailureCallback onFailure);
  void RetreatMineTeam(int teamNumber, Callback<> onSuccess, FailureCallback onFailure);
  void AdvanceMineWithNoBattle(int teamNumber, Callback<> onSuccess, FailureCallback onFailure);
  void ReportMineBattleStart(int teamNumber, const std::string& opponentId, int opponentTeamNumber,
                             Callback<> onSuccess, FailureCallback onFailure);
  void ReportMineBattleEnd(bool isWin, bool isSuspiciousIfWin, Callback<> onSuccess, FailureCallback onFailure);
  void ResetMineBattleCooldown(Callback<> onSuccess, FailureCallback onFailure);

  // --- Trade

  CharacterSlotModel& TradeTeamOf(int slotNumber);
  void RefreshTrade(bool isImportant, Callback<> onSuccess, FailureCallback onFailure);
  // Sends the slot's team with SelectedIngredientList.
  void ReportTradeStart(const std::string& regionId, int slotNumber, Callback<> onSuccess, FailureCallback onFailure);
  // Passes on the gold and the trade tokens.
  void ReportTradeFinish(int slotNumber, bool isEndWithGem, Callback<int, int> onSuccess, FailureCallback onFailure);

 private:
  // For the mine and the trade. Stamps `lastSent` when the refresh is to go out.
  static bool SkipRefresh(bool isImportant, float& lastSent, const std::string& operation);
  void ListTradersAway();

 protected:
  void OnCreate() override;

 private:
  using AnswerHandler = std::function<void(const Answer&)>;
  struct InventoryReload;

  // Calls a server function. A backend error, a missing answer, an exception from `apply` and an answer whose "error"
  // is true end in `onFailure`, the last in the function's `onRefused` where it has one; otherwise `onSuccess` follows
  // `apply`.
  void Request(ServerFunction function, Json arguments, Callback<> onSuccess, FailureCallback onFailure,
               AnswerHandler apply = {});
  // The same for a request that passes values on or has a next step: `handle` reports the success itself.
  void RequestThen(ServerFunction function, Json arguments, FailureCallback onFailure, AnswerHandler handle);
  // The same for a change that `mirror` repeats on the cache. Where it cannot, the whole inventory is reloaded.
  void RequestMirrored(ServerFunction function, Json arguments, Callback<> onSuccess, FailureCallback onFailure,
                       std::function<bool()> mirror);

  // For the backend's other operations: Client().GetX(..., Handle(onFailure, [=, this](...) {...}), Fail(onFailure)).
  static BackendClient& Client();
  // Wraps a handler or a later step, so that an exception from it ends in `onFailure`.
  template <class F>
  auto Handle(FailureCallback onFailure, F handler) {
    return Guard([onFailure, handler](const auto&... values) { Attempt([&] { handler(values...); }, onFailure); });
  }
  BackendClient::OnError Fail(FailureCallback onFailure);
  // For an operation whose answer carries nothing.
  static BackendClient::OnDone LogThen(const char* operation, Callback<> onSuccess = {});
  static void Attempt(const Action& step, const FailureCallback& onFailure);

  // The arguments "currentCharacterSlotInfo" and "currentCharacterSlotSubStars", added to `others`.
  template <class Team>
  Json TeamArguments(const Team& team, Json others = {}) const {
    others["currentCharacterSlotInfo"] = team.ToJson();
    others["currentCharacterSlotSubStars"] = SubStarListText(team);
    return others;
  }

  void ForgetPlayer();
  void ReadTitleData(const TextMap& titleData);
  void ReadPlayerInfo(const Answer& data);
  void ReadLoginRecords(const LoginResult& result, const Answer& data);
  void ReadTags(const std::vector<std::string>& tags);
  // Gives each quest the entry with its id.
  void ApplyQuestProgress(const std::vector<DailyQuestProgressModel>& progressList);
  void PublishInventory(InventoryReload& reload);

  int testingFunctionRevision = -1;
  bool isLoggedIn = false, isFailedBefore = false;
  // Reloads are numbered, so that a late answer never replaces a newer one.
  int reloadsStarted_ = 0, itemsReload_ = 0, playerDataReload_ = 0;
  // Accepted mine refreshes; each replaces the mines, and with them the opponents that a search was loading for them.
  int mineRefreshes_ = 0;
};

// Throws when there is no gateway.
inline ServerNetworkManager& Gateway() { return *Ref<ServerNetworkManager>(ServerNetworkManager::Instance()); }
// For what an outside service calls at its own times, which may find no gateway: null then, with a warning that names
// the caller, such as "PushManager.OnTokenReceived".
ServerNetworkManager* GatewayFor(std::string_view caller);

}  // namespace lk
