#pragma once

#include "backend/callbacks.h"
#include "core/records/hero.h"
#include "core/ui/lobby_services.h"
#include "core/ui/popup_stack.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/world.h"

namespace lk {

class ServerNetworkManager;
class SocialPlatformManager;
struct LeaderboardParticipantModel;

inline constexpr float kFadeSeconds = 0.75f;

// The lobby scene's controller. Screens hand it every action; it sends the request behind the loading cover and has
// them redraw. Each flow has a source file of its own, which also binds the flow's popups.
class OutgameController : public Node, public PopupStack, public LobbyServices {
  OBJECT(OutgameController, Node);

  static OutgameController* Instance() { return Single<OutgameController>(); }

  // --- Services

  // A request reads: Gateway().UpgradeStar(id, Covered([this] { popup->Refresh(); }), Failed());
  // Covered puts the loading cover up; what it returns takes the cover down and runs `then`.
  template <class F>
  auto Covered(F then) {
    ShowLoading();
    return Guard(Uncovering<F>{this, std::move(then)});
  }
  // Takes the cover down, shows that alert (none for "") and runs `then`.
  FailureCallback Failed(std::string key = "message_etc", Action then = {});
  void ShowLoading();
  void HideLoading();
  // A localized alert with one button, and one that asks first.
  void Alert(std::string_view key);
  void Confirm(std::string_view key, Action onConfirm);
  // False, after the alert, when the balance is below the price.
  bool CanPay(int64_t balance, int64_t price, std::string_view key);
  void RefreshMainView();

  void ShowToast(const std::string& text, bool isImportant) override;
  // Once for each install.
  void ShowDialogue(const std::string& dialougeKey);
  void ShowTutorial(int tutorialIndex);
  void ShowGenericInfo(const std::string& text);
  void RefreshInventory();
  void FadeIn();
  // Fades out and loads the battle that InterSceneManager holds.
  Routine LeaveForBattle();
  // The two ways on from a battle's end report, which is sent behind the fade and the cover with the menu hidden.
  Routine CompleteBattleEnd(Action reopen);
  FailureCallback BattleEndFailed();
  void OnQuit();

  Ref<class UIViewOutgameMain> uiViewOutgameMain;
  Ref<class UIViewFade> uiViewFade;
  Ref<class UIPopupGenericInfo> uiPopupGenericInfo;
  Ref<class UIPopupToast> uIPopupToast;
  Ref<class UIPopupDialogue> uIPopupDialogue;
  // Says that a request is not confirmed yet, until it is.
  Ref<class UIPopupAlert> unsettledNotice;
  Routine CloseUnsettledNotice();
  void UncoverAfterBattle();

  // When these were last done, in whole seconds since the app started. Buttons cool down against them.
  static int WholeSeconds() { return static_cast<int>(Time().real); }
  int TimeArenaTokenShopRefreshForOtherReasons = 0, TimeGuildTokenShopRefreshForOtherReasons = 0;
  int TimeTradeTokenShopRefreshForOtherReasons = 0, TimeMineRefreshedForOtherReasons = 0;
  int TimeSendGuildMessageForOtherReasons = 0;

  // --- Login and account

  void ShowGDPRPopup();
  void ShowOpeningPopup();
  void ShowNicknamePopup();
  void ShowServerSelectionPopup();
  void ShowOptionPopup();
  void ShowCouponPopup();
  void ShowReloginPopup();
  void SetGDPRAgree() override;
  void SetOpeningSeen();
  void ChangeNickName(const std::string& newNickname);
  void SelectServer(int serverIndex);
  void BindAuthToExistingGuestAccount();
  void ExplicitSignOutSocial();
  bool ExplicitSocialSignout() const { return explicitSocialSignout; }
  void SetPushNotificationOn() { SetPushNotification(true); }
  void SetPushNotificationOff() { SetPushNotification(false); }
  void ShowAchievement();
  void ShowLeaderBoard();

  Ref<class UIViewOutgameLoadingInitial> uiViewOutgameLoadingInitial;
  Ref<class UIPopupGDPR> uiPopupGDPR;
  Ref<class UIPopupOpening> uiPopupOpening;
  Ref<class UIPopupSelectAuthMethod> uiAuthMethodSelect, uiPopupRelogin;
  Ref<class UIPopupServerSelection> uiPopupServerSelection;
  Ref<class UIPopupNickname> uiPopupNickname;
  Ref<class UIPopupOption> uiPopupOption;
  Ref<class UIPopupCoupon> uiPopupCoupon;
  Ref<class UIPopupGameService> uiPopupGameService;

  // --- Teams and deployment

  // These edit the cached team only, and leave it compact and in battle order.
  void PutSlot(const std::string& targetCharacterId, SlotType slotType);
  void RemoveSlot(const std::string& targetCharacterId, SlotType slotType);
  void SortSlot(SlotType slotType);
  void ShowCharacterDeploy(int dungeonIndex, int floorIndex, bool isTower, bool isMineBattle, bool isGuildRaid,
                           bool isGuildArena, bool isArena, bool isChampionArena, bool isTrade,
                           const struct DeployPopupAdditionalInfo& additionalInfo, Action onClose);

  Ref<class UIPopupDeploy> uiPopupDeploy;

  // --- Dungeons

  // `onComplete` also runs when the daily limits could not be fetched, and the map stays closed.
  void ShowDungeonWorldMapPopup(int dungeonIndex, bool isHard, bool isSpecial, Callback<> onComplete);
  void InitForDungeonHard(Callback<> onSuccess, Callback<> onFailure);
  void InitForDungeonSpecial(Callback<> onSuccess, Callback<> onFailure);
  // Fetches the daily limits of a mode that has any.
  void RefreshDungeon(bool isHard, bool isSpecial, Callback<> onSuccess, Callback<> onFailure);
  void ShowDungeonInfo(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial);
  void SetRewardBooster(bool isUse);
  void ReportFloorStart(const struct DungeonFloor& floor, bool isSkip, int playCount, Callback<> onAccepted);
  void DungeonStart(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial);
  void OnDungeonStartFailure(const std::string& reason, bool isHard, bool isSpecial);
  void DungeonSkip(int selectedDungeonId, int selectedFloorIndex, bool isHard, bool isSpecial, int usedSkipTicket,
                   Callback<> onSuccess);
  void RefreshScreensBehindFloor();
  void DungeonEnd(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial, bool isClear, int star);
  void ShowDungeonResult(const struct DungeonOutcome& outcome);
  void ShowDungeonRewardResult(const DungeonOutcome& outcome);
  void ShowDungeonSkipResult(const struct SweepOutcome& outcome);
  void ShowLevelUpRewardPopup(int chargedFeathersCount);
  // Opens the screens that the player came from again, and runs `then` once they stand.
  void OnDungeonResultComplete(Callback<> then = {});
  // Once the last popup has closed.
  Routine ShowMainMenuWhenBare();
  void AskTutorialReward();

  Ref<class UIPopupDungeonWorldMap> uiPopupDungeonWorldMap;
  Ref<class UIPopupDungeonInfo> uiPopupDungeonInfo;
  Ref<class UIPopupDungeonResult> uiPopupDungeonResult;
  Ref<class UIPopupDungeonRewardResult> uiPopupDungeonRewardResult;
  Ref<class UIPopupDungeonSkipResult> uiPopupDungeonSkipResult;
  Ref<class UIPopupLevelUpReward> uiPopupLevelUpReward;

  // --- Tower

  void ShowTowerPopup();
  // Empty for a floor without a row.
  static HeroList GetTowerEnemyList(int floor);
  void TowerStart(int floor);
  void TowerEnd(bool didWin);

  Ref<class UIPopupTower> uiPopupTower;

  // --- Heroes

  void ShowCharacterListPopup();
  // These note what is on show, so that it can be opened again after a battle.
  void ShowLockCharacterInfoPopup(const std::string& selectedCharacterId);
  void ShowCharacterInfoPopup(const std::string& selectedCharacterId, bool isReOpen);
  void ShowItemUpgradeInfoPopup(const std::string& selectedCharacterId, const std::string& selectedItemId,
                                ItemSlotType itemSlotType, int itemNextLevel);
  void ShowIngredientGuidePopup(const std::string& ingredientId);

  // `itemId` is the gear's id without "gear_".
  void UpgradeGear(const std::string& characterId, ItemSlotType targetItemSlotType, const std::string& itemId,
                   int itemNextLevel);
  void UsePotion(const std::string& characterId, ExpPotionType expPotionType, int count);
  void AutoUsePotion(const std::string& characterId);
  void SkillUpgrade(const std::string& characterId, int skillNumber, int upgradeCount);
  void AutoSkillUpgrade(const std::string& characterId);
  void StarUpgrade(const std::string& characterId);
  void UnlockCharcter(const std::string& characterId);
  void OnGearUpgrade(ItemSlotType itemSlotType);
  void OnCharacterUpgrade(ExpPotionType expPotionType, bool didGetExp, bool isAutouse, bool didLevelUp);
  void OnSkillUpgrade(int skillNumber, bool isAutoUpgrade);
  void OnStarUpgrade();
  void OnUnlockCharcter();

  Ref<class UIPopupCharacterList> uiPopupCharacterList;
  Ref<class UIPopupCharacterInfo> uiPopupCharacterInfo;
  Ref<class UIPopupLockCharacterInfo> uiPopupLockCharacterInfo;
  Ref<class UIPopupItemUpgradeInfo> uiPopupItemUpgradeInfo;
  Ref<class UIPopupIngredientGuide> uiPopupIngredientGuide;

  // --- Summons

  void ShowNormalGachaPopup();
  void ShowSpecialGachaPopup();
  void ShowSummonLevelInfoPopup();
  void ShowSummonRatesPopup(bool isPickUp);
  // `onComplete` runs when the player leaves the result.
  void Gacha(const std::string& gachaId, Action onComplete);
  void ClaimPickupCharacter(Action onSuccess);
  void RefundGacha();

  Ref<class UIPopupNormalGacha> uiPopupNormalGacha;
  Ref<class UIPopupSpecialGacha> uiPopupSpecialGacha;
  Ref<class UIPopupGachaResult> uiPopupGachaResult;
  Ref<class UIPopupSummonLevelInfo> uiPopupSummonLevelInfo;
  Ref<class UIPopupSummonRates> uiPopupSummonRates;

  // --- Adventure group and temples

  void ShowAdventureGroupPopup();
  void RefreshAdventureGroup(Callback<> onSuccess);
  void RequestAdventureGroupLevelUp(Callback<> onSuccess);
  void RequestMasterCharacterReward(const std::string& characterId);
  void ShowTemplePopup();
  // `onSuccess` hears the temple's level, whether that is its last, and whether it rose.
  void ShowPrayConfirmPopup(int originalProbability, int probability, const std::string& templeId,
                            Callback<int, bool, bool> onSuccess);
  void RequestTempleLevelUp(const std::string& templeId, Callback<int, bool, bool> onSuccess);

  Ref<class UIPopupAdventureGroup> uiPopupAdventureGroup;
  Ref<class UIPopupTemple> uiPopupTemple;
  Ref<class UIPopupPrayConfirm> uiPopupPrayConfirm;

  // --- Shop and purchases

  void ShowShopPopup(int tabId, bool showLastItems);
  void PurchaseFeatherBundle(const std::string& id);
  void PurchaseGoldBundle(const std::string& id);
  void PurchaseExpPotionBundle(const std::string& id);
  bool IsValidatedUserCurrency(int price, GoodsPriceType priceType) const;
  void ShowConfirmMessageBeforePurchase(const std::string& givingCreditInfo, Action onSuccess);
  void PurchaseNormalPackage(const std::string& packageId);
  void PurchaseSubscriptionPackage(const std::string& packageId);
  void PurchaseGrowthPackage(const std::string& packageId);
  void PurchaseGemPackage(const std::string& id);
  void OnPurchseShopItem(const std::string& itemId) override;
  void RefreshInventoryAfterPurchasShopItem(const std::string& itemId);
  void GetTokenShopInfo(const std::string& tokenId, Action onSuccess);
  void PurchaseTokenShopItem(const std::string& tokenId, const std::string& itemId, int itemAmount, int tokenPrice,
                             Action onSuccess);
  void RefreshTokenShop(const std::string& tokenId, Action onSuccess);
  // Null for the summon-stone shop, whose refresh is not held back.
  int* TokenShopStamp(std::string_view tokenId);
  void ShowGrowthSupportPopup();
  void RequestGrowthSupportPackageReward(int packageNumber, int targetLevel);
  void ShowSupplyBoxButtonClicked();
  void RequestSupplyBoxReward(bool isAds, bool isGold, bool isFeather);
  void ShowFreeCoinAds();

  Ref<class UIPopupShop> uiPopupShop;
  Ref<class UIPopupGrowthSupport> uiPopupGrowthSupport;
  Ref<class UIPopupSupplyBox> uiPoupSupplyBox;

 private:
  Callback<> CoveredAndStamped(const std::string& tokenId, Action then);
  void ShowRewardedAd(const std::string& eventType, Action onEarned);
  void ReceiveFreeCoin();
  void OnReceiveFreeCoin();

 public:
  // --- Prompts and offers

  // After the report of any battle but the tower's.
  void OnLogicAfterBattleComplete();
  Routine PromptAfterBattle(int playCount);
  void CheckEnjoyingPopup(int playCount);
  void CheckReviewPopup();
  void CheckSpecialOffer(int playCount);
  void CheckRefundOffer();
  void CheckPromotionPopup();
  static bool CheckOverHideTime(std::string_view key);
  void SetTimeForHidePromotionPackage();
  void SetTimeForHidePromotionPickUp();

  Ref<class UIPopupSpecialOffer> uiPopupSpecialOffer;
  Ref<class UIPopupPromotion> uiPopupPromotion;
  Ref<class UIPopupPickupPromotion> uiPopupPickupPromotion;

  // --- Mail, daily rewards, quests and notices

  void ShowInboxPopup();
  void UpdateMailList(Callback<> onSuccess, FailureCallback onFailure);
  void RequestAttachedItem(int mailId);
  void RequestAttachedItemAll();
  void RequestDeleteMail(int mailId);
  void ShowDailyRewardPopup();
  void RequestDailyReward(bool isMemoryPieceFull);
  void ShowAttendanceEventPopup();
  void RequestAttendanceEventReward();
  void ShowDailyQuestPopup();
  void GuideDailyQuest(const std::string& questId);
  void RequestDailyQuestComplete(const std::string& questId);
  void RequestDailyQuestCompleteAll();
  void UpdateDailyQuestProgress(const std::string& questId, int count);
  void ShowNoticePopup();
  void RefreshNoticeBackground();

  Ref<class UIPopupInbox> uiPopupInbox;
  Ref<class UIPopupReceivedItem> uiPopupReceivedItem;
  Ref<class UIPopupDailyReward> uiPopupDailyReward;
  Ref<class UIPopupAttendanceEvent> uiPopupAttendanceEvent;
  Ref<class UIPopupDailyQuest> uiPopupDailyQuest;
  Ref<class UIPopupNotice> uiPopupNotice;

  // --- Arena and halls of fame

  void ShowSelectArenaPopup();
  // A rating above the previous best is celebrated.
  void ShowArenaPopup(int eloRating, int previousBestEloRating, int gem);
  void RefreshArena();
  void SetDefenceTeam();
  void RefreshOpponent();
  void ArenaStart(int opponentIndex);
  void ShowHallOfFamePopup();
  void ShowHallOfFamePopup2();
  void RefreshHallOfFame();
  void RefreshHallOfFame2();

  Ref<class UIPopupSelectArena> uiPopupSelectArena;
  Ref<class UIPopupArena> uiPopupArena;
  Ref<class UIPopupArenaReward> uiPopupArenaReward;
  Ref<class UIPopupArenaDefenseResult> uiPopupArenaDefenseResult;
  Ref<class UIPopupHallOfFame> uiPopupHallOfFame;
  Ref<class UIPopupHallOfFame2> uiPopupHallOfFame2;

 private:
  using OpponentSelection = void (ServerNetworkManager::*)(Callback<int>, FailureCallback);
  void InitForArena(Action onSuccess, Action onFailure);
  void OnArenaInitFailure(const UIPopup& arena);
  void ShowArenaNews(const struct ArenaNews& news);
  void SelectOpponents(OpponentSelection select, class ArenaLobby& screen);
  // Whether the listed opponent at `index` has its team, the one thing a battle needs of it.
  static bool HasTeam(const std::vector<LeaderboardParticipantModel>& opponents, int index);
  void OnArenaStartFailure(const std::string& reason);
  void ResetArenaDailyLimit();
  void ResetArenaCooldown();
  void OnArenaUnlocked(const ArenaNews& news);
  void ArenaEnd(bool isClear, bool isSuspiciousIfWin);

 public:
  // --- Champion arena

  void ShowChampionArenaPopup();
  // Without an opponent it is for the defence teams.
  void ShowCharacterDeployForArena(int opponentIndex, const struct LeaderboardParticipantModel* opponent);
  void SetChampionDefenceTeam();
  void RefreshChampionOpponent();
  void ChampionArenaStart(int opponentIndex);
  void ShowChampionArenaLeaderBoardPopup();
  void ShowChampionArenaBattleRecordPopup();

  Ref<class UIPopupChampionArena> uiPopupChampionArena;
  Ref<class UIPopupChampionArenaReward> uiPopupChampionArenaReward;
  Ref<class UIPopupChampionArenaDefenceResult> uiPopupChampionArenaDefenseResult;
  Ref<class UIPopupChampionArenaLeaderboard> uiPopupChampionArenaLeaderboard;
  Ref<class UIPopupDeployArena> uiPopupDeployArena;

 private:
  void InitForChampionArena(Action onSuccess, Action onFailure);
  void ShowChampionArenaNews(const struct ChampionArenaNews& news);
  void RefreshChampionArena();
  void OnChampionArenaStartFailure(const std::string& reason);
  void ChampionArenaEnd(bool isClear, bool isSuspiciousIfWin);

 public:
  // --- Guild

  void ShowGuildPopupRanking();
  void ShowCreateGuildPopup();
  void ShowSearchGuildPopup();
  void ShowGuildNoticeEditPopup(const std::string& currentNotice);
  void ShowGuildDonatePopup();
  void ShowGuildDonatorPopup();
  void ShowGuildChatPopup();
  void ShowGuildRewardPopup(int lastWeekScore, int lastWeekPosition, int lastWeekRewardGem, int lastWeekRewardToken);
  void GetGuildRankingList(Callback<> onSuccess);
  void GetGuildRecommendation(Callback<> onSuccess);
  void GetGuildWithId(const std::string& guild);
  void CreateGuild(const std::string& guildName, bool isPrivate);
  void JoinGuild(const std::string& guildId, bool isPrivate);
  void LeaveGuild();
  void GetGuildData(Callback<> onSuccess);
  void SendLikeGuildMember(const std::string& memberId, const std::string& memberNickName);
  void GuildDonate(int donateAmount);
  void RefreshGuildMessage(Callback<> onSuccess);
  void AddGuildMessage(const std::string& message, Callback<> onSuccess);
  void GetGuildApplicantList(Callback<> onSuccess);
  void AccpectGuildApplicant(const std::string& applicantId);
  void RefuseGuildApplicant(const std::string& applicantId);
  void KickGuildMember(const std::string& memberId);
  void UpdateGuildNotice(const std::string& text, Callback<> onSuccess);
  void GuildPrviateSet(bool isPrivate);
  void GuildMasterTransfer(const std::string& newGuildMasterId);
  void DeleteGuild();

  Ref<class UIPopupGuild> uiPopupGuild;
  Ref<class UIPopupGuildReward> uiPopupGuildReward;
  Ref<class UIPopupCreateGuild> uiPopupCreateGuild;
  Ref<class UIPopupSearchGuild> uiPopupSearchGuild;
  Ref<class UIPopupGuildApplicantList> uiPopupGuildApplicantList;
  Ref<class UIPopupGuildNoticeEdit> uiPopupGuildNoticeEdit;
  Ref<class UIPopupDonateGuild> uiPopupDonateGuild;
  Ref<class UIPopupGuildDonator> uiPopupGuildDonator;
  Ref<class UIPopupGuildChat> uiPopupGuildChat;

  // --- Guild raid and war

  void ShowGuildPopupRaid();
  void GetGuildRaidData(Callback<> onSuccess, Action onFailure = {});
  void ShowAskBossUpgrade();
  void RequestRaidReward();
  void GuildRaidStart();
  void GuildRaidEnd(int damage);
  void ShowGuildPopupBattle();
  void ShowGuildPopupBattleSelect();
  void InitForGuildArena(Callback<> onSuccess, Callback<> onFailure);
  void RefreshGuildArena(Callback<> onComplete);
  void RefreshGuildArenaOpponent();
  void RefreshGuildBattle(Callback<> onComplete);
  void GuildArenaStart(int opponentIndex);
  void GuildBattleStart();
  void GuildBattleStart(int difficultyIndex);
  void GuildArenaEnd(int damage, bool isSuspiciousIfWin);
  void GuildBattleEnd(int damage, int difficulty);

  Ref<class UIPopupGuildBattleSelect> uiPopupGuildBattleSelect;
  Ref<class UIPopupGuildRaidReward> uiPopupGuildRaidReward;

 private:
  void ShowGuildPopup(int tabId);
  // Like Covered, each for one kind of guild request.
  Callback<int, int, int, int> CoveredGuildRefresh(Callback<> then);
  Callback<> CoveredGuildReload(int tabId);
  Callback<> CoveredGuildStart(Action buildBattle);
  Callback<> CoveredGuildEnd(struct CharacterSlotModel* teamToEmpty, void (OutgameController::*reopen)());
  FailureCallback OnGuildStartFailure();

 public:
  // --- Mine

  // True, after that toast with the seconds left, just after the mine has changed or been refreshed.
  bool IsMineThrottled(std::string_view toastKey);
  // Refreshes the mine, and opens its screen or redraws it.
  void ShowMinePopup(bool resetRefreshForOtherReasons);
  void RefreshMineBackground();
  void ShowMineDetailedPopup(int teamNumber) { RefreshMineOpponentList(teamNumber); }
  // Offers the next floor's teams or, where there is no need to fight, moves the team on.
  void RefreshMineOpponentList(int teamNumber);
  void SetMineTeam(int teamNumber);
  void RetreatMineTeam(int teamNumber);
  void MineBattleStart(int teamNumber, const struct MineBattleOpponentModel& opponentModel);
  void MineBattleEnd(bool isWin, bool isSuspiciousIfWin);

  Ref<class UIPopupMine> uiPopupMine;
  Ref<class UIPopupMineDetail> uiPopupMineDetail;

 private:
  void RefreshMine(Action onSuccess);
  void RefreshMineFloors();
  void OnMineChanged();
  void OnMineOpponentsFound(int teamNumber);
  void AdvanceMineWithNoBattle(int teamNumber);
  void OnMineBattleStartFailure(const std::string& reason, int teamNumber,
                                const MineBattleOpponentModel& opponentModel);
  void ResetMineBattleCooldown(int teamNumber, const MineBattleOpponentModel& opponentModel);

 public:
  // --- Trade

  void ShowTradePopup();
  void RefreshTrade(Action onSuccess);
  void RefreshTradeBackground();
  void RefreshTradeRegionInfo(const std::string& regionId);
  void ShowIngredientInventoryPopup(const std::string& regionId, int slotNumber, int tier, int maxIngredientCount,
                                    int ingredientPerTokenReward, int selectedRegionLimitLevel);
  void ClearSelectedIngredient();
  void AddIngredientForTrade(const std::string& itemId, int count);
  void SubIngredientForTrade(const std::string& itemId, int count);
  void TradeStart(int convertedRegionId, int slotNumber);
  void TradeFinish(int slotNumber, bool isEndWithGem);

  Ref<class UIPopupTrade> uiPopupTrade;
  Ref<class UIPopupIngredient> uiPopupIngredient;
  Ref<class UIPopupTradeReward> uiPopupTradeReward;

 private:
  template <class F>
  struct Uncovering {
    OutgameController* lobby;
    F then;

    template <class... Values>
    requires std::is_invocable_v<const F&, const Values&...>
    void operator()(const Values&... values) const {
      lobby->HideLoading();
      then(values...);
    }
  };

  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnPause(bool paused) override;
  Routine LogicOnEverySecondCoroutine();
  void CountDown(int elapsed);
  // The next return from the background comes from an outside view, and is no reason to log in again.
  void SkipNextRelogin() { refocusLimit = -1; }

  void OpenPrivacyPage() override;
  const std::string& LoginPhaseText() const override;

  static SocialPlatformManager& Social();
  // Until the platform's user signs in, or the time is up.
  static Routine WaitForSignIn(float limit);
  void AskGDPRAgree();
  void RetrieveAuthKey();
  void OnRetrieveAuthkey();
  void OnFailedRetrieveAuthkey();
  Routine RetryRetriveAuthKey();
  void ShowOpening();
  void LogIn();
  void OnLogInFailure(const std::string& reason);
  void CheckServerLanguage();
  void ChangeServerLanguage();
  void CheckNickname();
  void OnRetrieveAuthkeyForBinding();
  void OnFailedRetrieveAuthkeyForBinding();
  void LinkAccountWithCurrentAuthKey();
  void OnLinkAccountWithCurrentAuthKey();
  void OnLinkAccountWithCurrentAuthKeyFailed();
  void SetPushNotification(bool isOn);
  using PlatformView = void (SocialPlatformManager::*)();
  void ShowPlatformView(PlatformView view);
  Routine ShowPlatformViewWhenAvail(PlatformView view);

  void OnLogInComplete();
  void RefreshInBackground();
  void ReportTotalPower();
  void ShowEntryPopups();
  void ReportBattleResult();

  static constexpr double kRefocusSeconds = 45;

  Ref<class AudioSource> audioSource;
  AudioClip loadingSound, bgmSound;
  Ref<class Canvas> titleCanvas;  // Hides the dark lobby until the player is logged in.
  double lastLostFocusTime = -1, refocusLimit = kRefocusSeconds;
  bool explicitSocialSignout = false;
  bool isClosing = false;
};

// Throws outside the lobby.
inline OutgameController& Lobby() { return *Ref<OutgameController>(OutgameController::Instance()); }

}  // namespace lk
