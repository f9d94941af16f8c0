/*
 * Shows one floor and lets the player choose between fighting it and sweeping it several times.
 * OpenWithValues stores the floor and resets the plays to 1; after that the buttons change the
 * plays or the backend changes the cache, and Refresh rebuilds the whole popup from both. The
 * rules for the buttons are in ButtonsOf, and this code gathers its input and applies its answer.
 */
#include "screens/modes_guild/dungeons/ui_popup_dungeon_info.h"

#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/deploy/deploy_options.h"
#include "screens/modes_guild/day_rules/day_rules.h"
#include "screens/modes_guild/dungeons/dungeon_cells.h"
#include "screens/modes_guild/dungeons/floor_facts.h"
#include "screens/modes_guild/dungeons/sweep_rules.h"

namespace lk {
namespace {

// Now with its fraction: an event that ended at a whole second is over a moment later, not a second later.
const HotTimeEventInfoModel* RunningEvent(std::string_view eventId, double now) {
  // The first row with the id decides, running or not. The pointer leads into the cached list, so
  // it is for use at once, not for keeping.
  for (const HotTimeEventInfoModel& event : Gateway().HotTimeEventInfo) {
    if (event.EventId == eventId) return event.IsRunning(now) ? &event : nullptr;
  }
  return nullptr;
}

int CachedBoosterUsesLeft() {
  // At ten plays a ticket, 2 tickets with 7 plays used leave 13.
  return BoosterUsesLeft(Gateway().Inventory.BoosterTicket.Count, Gateway().UsedSubRewardBoosterTicket);
}

// Without the gems, which normal and hard floors show before these.
std::vector<CountedItemModel> PreviewOf(const DungeonFloor& floor) {
  for (const DungeonRewardCacheModel& row : Gateway().DungeonRewardList) {
    if (DungeonFloor{row.DungeonIndex, row.FloorIndex, row.IsHard, row.IsSpecial} != floor) continue;
    // A special floor without gold pays potions, and all three sizes are listed even at a count of
    // 0. One with gold takes the same path as other floors.
    if (floor.IsSpecial && row.Gold == 0) {
      return {{"potion_big", row.rewardBigPotion},
              {"potion_normal", row.rewardNormalPotion},
              {"potion_small", row.rewardSmallPotion}};
    }
    std::vector<CountedItemModel> rewards{{"gold", row.Gold}};
    for (const std::string& id :
         {row.rewardIngredient1, row.rewardIngredient2, row.rewardIngredient3, row.rewardMemoryPiece}) {
      // Unused reward slots have empty ids and are left out. The 1 is a placeholder count, since
      // the cell shows no number for these kinds.
      if (!id.empty()) rewards.push_back({id, 1});
    }
    return rewards;
  }
  return {};
}

}  // namespace

BIND(UIPopupDungeonInfo, dungeonName, scenery, hardMark, leader, lastWave, clearStarList, starIconList, monsterInfoList,
     rewardInfoList, hotTimeEventInfo, expHotTimeBadge, goldHotTimeBadge, itemHotTimeBadge, rewardBoosterTicketInfo,
     rewardBoosterTicketCount, rewardBoosterUseToggle, skipTicketUseCount, skipTicketCount, featherInfo,
     leftTryCountText, useSkipMinusButton, useSkipPlusButton, skipButton, startButton, leftTryCount, skipHint,
     enoughColor, shortColor, OnUseSkipTicketPlusClicked, OnUseSkipTicketMinusClicked, OnSkipButtonClicked,
     OnStartButtonClicked, OnHotTimeEventBadgeClicked, OnRewardBoosterUseToggle);

void UIPopupDungeonInfo::OpenWithValues(int dungeonIndex, int floorIndex, bool isHard, bool isSpecial) {
  Base::Open();
  floor_ = {dungeonIndex, floorIndex, isHard, isSpecial};
  // A count left from the floor shown before would otherwise carry over to this one.
  usedSkipTicketCount = 1;
  Refresh();
}

void UIPopupDungeonInfo::Refresh() {
  dungeonName->SetText(FloorTitle(floor_));
  scenery->SetSrc(SceneryOf(floor_));
  hardMark->SetActive(floor_.IsHard);
  ShowFirst(clearStarList, floor_.Stars(Gateway().User));
  RefreshBonuses();
  // Has to come before RefreshPrice, which reads hasEnemies_ to decide on the start button.
  RefreshEnemies();
  RefreshRewards();
  RefreshPrice();
}

bool UIPopupDungeonInfo::IsOnHotTimeEvent(std::string_view eventId) {
  return RunningEvent(eventId, Clock::EpochSeconds()) != nullptr;
}

void UIPopupDungeonInfo::RefreshBonuses() {
  expHotTimeBadge->SetActive(IsOnHotTimeEvent("Exp"));
  goldHotTimeBadge->SetActive(IsOnHotTimeEvent("Gold"));
  itemHotTimeBadge->SetActive(IsOnHotTimeEvent("Item"));
  // The badges are set first because their state is read back here. One running event is enough to
  // put the event panel in place of the booster tickets.
  const bool isHotTime = expHotTimeBadge->IsActive() || goldHotTimeBadge->IsActive() || itemHotTimeBadge->IsActive();
  hotTimeEventInfo->SetActive(isHotTime);
  rewardBoosterTicketInfo->SetActive(!isHotTime && !floor_.IsSpecial);

  rewardBoosterTicketCount->SetText(UiText("skip_ticket_count", CachedBoosterUsesLeft()));
  // The tickets must cover all the chosen plays. With 4 uses left and 5 plays chosen, the toggle
  // is locked and shown as off, even if the booster is switched on in the cache.
  rewardBoosterUseToggle->interactable = CachedBoosterUsesLeft() >= usedSkipTicketCount;
  rewardBoosterUseToggle->SetOn(rewardBoosterUseToggle->interactable && Gateway().IsUseRewardBoosterTicket());
}

void UIPopupDungeonInfo::RefreshEnemies() {
  const std::vector<HeroList> waves = EnemiesOf(floor_);
  hasEnemies_ = !waves.empty();
  HeroList kinds;
  for (const HeroList& wave : waves) {
    for (const HeroPtr& enemy : wave) {
      // Each CharacterId is listed once, in order of first appearance. If it returns in a later
      // wave at another level, the cell still shows the first one.
      if (!FindHero(kinds, enemy->CharacterId)) kinds.push_back(enemy);
    }
  }
  for (size_t i = 0; i < monsterInfoList.size(); ++i) {
    // Cells beyond the last kind get a blank model and are marked empty; kinds beyond the last
    // cell are not shown.
    const CharacterInstanceModel enemy = i < kinds.size() ? *kinds[i] : CharacterInstanceModel();
    monsterInfoList[i]->UpdateEntity(enemy.CharacterId, enemy.CharacterLevel(), enemy.CharacterRank(),
                                     enemy.CharacterStar(), i >= kinds.size());
  }
  for (size_t i = 0; i < lastWave.size(); ++i) ShowOff(*lastWave[i], LastWaveMonster(waves, i));
  const HeroList team = Gateway().User.DungeonSlotInfo.ToCharacterInstanceModelList();
  ShowOff(*leader, team.empty() ? "" : team.front()->CharacterId);
}

void UIPopupDungeonInfo::RefreshRewards() {
  std::vector<CountedItemModel> rewards = PreviewOf(floor_);
  // Put in front, so that the gems for a full clear are the first reward cell. Special floors have
  // none.
  if (!floor_.IsSpecial) rewards.insert(rewards.begin(), {"gem", kThreeStarGems});
  const bool hasEveryStar = floor_.Stars(Gateway().User) == kMaxFloorStars;
  for (size_t i = 0; i < rewardInfoList.size(); ++i) {
    rewardInfoList[i]->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    const bool isGem = rewards[i].Id == "gem";
    // Gems are the one reward marked as received, once the floor has every star, and the one with
    // an aura.
    rewardInfoList[i]->UpdateEntity(rewards[i].Id, rewards[i].Count, isGem && hasEveryStar, isGem);
  }
  ShowFirst(starIconList, floor_.IsSpecial ? 0 : kMaxFloorStars);
}

void UIPopupDungeonInfo::RefreshPrice() {
  const int plays = usedSkipTicketCount, cost = floor_.FeatherCost(plays);
  const int feathers = Gateway().Inventory.Feather, tickets = Gateway().Inventory.SkipTicket.Count;
  // Also runs for normal floors, where the result does no harm: its text is hidden and countsTries
  // is false.
  const DailyTries tries = TriesOf(floor_);
  leftTryCount->SetActive(!floor_.IsNormal());
  leftTryCountText->SetText(UiText("left_try_count", tries.left, tries.allowed));
  skipTicketUseCount->SetNumber(plays);
  skipTicketCount->SetText(UiText("skip_ticket_count", tickets));
  // The second number may fall below zero: 10 feathers at a cost of 12 read "10 ▶ -2", in
  // shortColor.
  featherInfo->SetText(Format("{0} ▶ {1}", feathers, feathers - cost));
  featherInfo->color = feathers >= cost ? enoughColor : shortColor;

  const int stars = floor_.Stars(Gateway().User);
  // Take a fully starred normal floor, 12 feathers, 6 a play and 5 skip tickets. At 1 play plus,
  // skip and start are on. At 2 plays the cost is 12: skip stays on and minus comes on, but plus
  // goes off, as a third play needs 18, and start goes off because it is for a single play.
  const SweepButtons buttons = ButtonsOf({.stars = stars,
                                          .plays = plays,
                                          .feathers = feathers,
                                          .skipTickets = tickets,
                                          .feathersPerPlay = floor_.FeathersPerPlay(),
                                          .cost = cost,
                                          .countsTries = !floor_.IsNormal(),
                                          .tries = tries});
  skipHint->SetActive(stars < kMaxFloorStars);
  skipButton->interactable = buttons.skip;
  useSkipMinusButton->interactable = buttons.minus;
  useSkipPlusButton->interactable = buttons.plus;
  // A battle that the tables cannot make would fail after the backend has taken its feathers.
  startButton->interactable = buttons.start && hasEnemies_;
}

void UIPopupDungeonInfo::OnUseSkipTicketPlusClicked() {
  if (usedSkipTicketCount >= kMaxSweeps)
    return Lobby().ShowToast(UiText("message_info_limit_feather_using", kMaxSweeps), true);
  // Checked before the count goes up: with 3 uses left and 3 plays chosen, a fourth would not be
  // covered. With the toggle off, the booster sets no limit.
  if (rewardBoosterUseToggle->IsOn() && CachedBoosterUsesLeft() <= usedSkipTicketCount) {
    return Lobby().ShowToast(UiText("message_not_enough_reward_booster"), true);
  }
  ++usedSkipTicketCount;
  Refresh();
}

void UIPopupDungeonInfo::OnUseSkipTicketMinusClicked() {
  // Never below one play, which is also what the start button requires.
  usedSkipTicketCount = std::max(usedSkipTicketCount - 1, 1);
  Refresh();
}

void UIPopupDungeonInfo::OnSkipButtonClicked() {
  Lobby().DungeonSkip(floor_.Dungeon, floor_.Floor, floor_.IsHard, floor_.IsSpecial, usedSkipTicketCount, Guard([this] {
                        // The chosen number of plays is kept after a sweep, so Refresh must weigh
                        // it again against the feathers, tickets and tries that remain.
                        Lobby().RefreshScreensBehindFloor();
                        Refresh();
                      }));
}

void UIPopupDungeonInfo::OnStartButtonClicked() {
  // Copies the floor instead of capturing this, so the action can run later without depending on
  // the popup.
  const auto deploy = [floor = floor_] {
    Lobby().ShowCharacterDeploy(floor.Dungeon, floor.Floor, false, false, false, false, false, false, false,
                                {.IsHard = floor.IsHard, .IsSpecial = floor.IsSpecial}, {});
  };
  // Normal floors count no daily tries and go straight on; hard and special ones hand the action
  // to GuardResetSoon.
  if (floor_.IsNormal()) return deploy();
  GuardResetSoon(deploy);
}

void UIPopupDungeonInfo::OnHotTimeEventBadgeClicked(std::string_view eventId) {
  // One reading of the clock serves both the test and the time left, so an event found running
  // cannot show a negative time.
  const double now = Clock::EpochSeconds();
  const HotTimeEventInfoModel* event = RunningEvent(eventId, now);
  // A badge may still be on screen after its event has ended; the tap then does nothing.
  if (!event) return;
  const std::string label = eventId == "Exp"    ? "EXP"
                            : eventId == "Gold" ? UiText("shop_tab_gold")
                            : eventId == "Item" ? UiText("shop_tab_item")
                                                : "";
  const std::string message = Format("{0} x{1} {2}", label, event->Weight, UiText("event_name"));
  // The cast drops the fraction, so 59.9 seconds count as 59.
  const auto secondsLeft = static_cast<int64_t>(event->EndTimeStamp - now);
  Lobby().ShowToast(Format("{0} {1}", message, TimeLeftText(secondsLeft, "time.end_soon")), true);
}

void UIPopupDungeonInfo::OnRewardBoosterUseToggle() { Lobby().SetRewardBooster(rewardBoosterUseToggle->IsOn()); }

}  // namespace lk
