/*
 * Shows how a battle ended, then leads on to the rewards or back to the lobby's flow.
 * OpenWithValues keeps the outcome and the team, fills the account's part and lets Refresh build a
 * row for each hero, reading levels and experience from the cache. The outcome has to stay stored
 * until Close, which chooses the next step by it.
 */
#include "screens/modes_guild/dungeons/ui_popup_dungeon_result.h"

#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/modes_guild/dungeons/floor_facts.h"

namespace lk {
namespace {

constexpr float kAutoCloseSeconds = 1.5f, kFillSeconds = 1.2f, kStarSeconds = 0.3f;

// Lets the bar grow by the experience that was just gained.
void FillBar(Slider& bar, int exp, int needed, int added) {
  // exp is the total after the gain. With 80 of 100 after gaining 50, the bar runs from 30 to 80;
  // with 30 after gaining 50, min() makes it start at 0, not at -20. The numbers are copied, as
  // the tween outlives this call.
  const auto apply = [=, &bar](float t) { bar.SetRatio(exp - std::min(added, exp) * (1.0 - t), needed); };
  bar.Start(Tween(kFillSeconds, Ease::InOut, apply));
}

}  // namespace

BIND(ListItemResultCharacter, characterPreview, levelText, expText, expSlider);

void ListItemResultCharacter::UpdateEntity(const std::string& characterId, int level, int currentExp, int requiredExp,
                                           int /*addedExp*/) {
  ShowOff(*characterPreview, characterId);
  levelText->SetText(LevelText(level));
  // A required 0 means there is no next level: the text says so and the bar is simply filled, with
  // no ratio to 0.
  expText->SetText(requiredExp == 0 ? "MAX" : Format("{0}/{1}", currentExp, requiredExp));
  // Not grown by addedExp, which is the account's: a hero near the account's level may have taken less, or none.
  requiredExp == 0 ? expSlider->SetValue(1) : expSlider->SetRatio(currentExp, requiredExp);
}

BIND(UIPopupDungeonResult, scenery, characterListParentTransform, listItemCharacterPrefab, resultText, floorName,
     userLevelText, addedExpText, userExpInfoText, expSlider, whenWon, whenLost, starList, levelUpMark);

void UIPopupDungeonResult::OpenWithValues(const DungeonOutcome& outcome, std::vector<std::string> characterIds) {
  Base::Open();
  // Stored before Refresh runs, since that reads the team and the outcome from the members.
  outcome_ = outcome;
  characterIdList = std::move(characterIds);
  scenery->SetSrc(SceneryOf(outcome.floor));
  floorName->SetText(FloorTitle(outcome.floor));
  resultText->SetText(UiText(outcome.isCleard ? "title_result_win" : "title_result_lose"));
  for (Node* part : whenWon) part->SetActive(outcome.isCleard);
  for (Node* part : whenLost) part->SetActive(!outcome.isCleard);
  levelUpMark->SetActive(outcome.isUserLevelUp);

  const UserModel& user = Gateway().User;
  userLevelText->SetText(Format("{0} {1}", UiText("result_player_level"), user.Level));
  userExpInfoText->SetText(user.IsMaxLevel ? "MAX" : Format("{0}/{1}", user.Exp, user.NextExp));
  // An account at the highest level reads +0, whatever the outcome says was paid.
  addedExpText->SetText(Format("+{0}", user.IsMaxLevel ? 0 : outcome.rewardExp));
  if (user.IsMaxLevel) {
    expSlider->SetValue(1);
  } else {
    FillBar(*expSlider, user.Exp, user.NextExp, outcome.rewardExp);
  }
  Refresh();
  if (outcome.isCleard) Start(RevealStars());
}

void UIPopupDungeonResult::Refresh() {
  // Refresh may run again while the popup is open, and without this the rows would double.
  characterListParentTransform->Clear();
  for (const std::string& id : characterIdList) {
    const HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(id);
    // An id with no hero in the inventory gets no row.
    if (!hero) continue;
    const int level = hero->CharacterLevel();
    // The need is read from the row of the next level, so the last level must not look it up. With
    // a LevelCount of 50, level 49 reads row 50 and level 50 gets 0.
    const int requiredExp = level < Balance().LevelCount() ? Balance().GetLevelUpInfo(level + 1).C : 0;
    characterListParentTransform->Add(listItemCharacterPrefab)
        .UpdateEntity(id, level, hero->CharacterExp(), requiredExp, outcome_.rewardExp);
  }
  // Under auto retry a normal floor's result closes by itself; hard and special floors are left
  // out.
  if (Options().IsAutoRetry && outcome_.floor.IsNormal()) After(kAutoCloseSeconds, [this] { Close(); });
}

Routine UIPopupDungeonResult::RevealStars() {
  ShowFirst(starList, 0);
  co_await Seconds(kStarSeconds);
  for (int stars = 1; stars <= outcome_.star; ++stars) {
    co_await Seconds(kStarSeconds);
    ShowFirst(starList, stars);
    SoundManager::PlayEffect("Star");
  }
}

void UIPopupDungeonResult::Close() {
  // When TryClose refuses, nothing below may run, or the next step could be started twice.
  if (!TryClose()) return;
  // Ends a star reveal that is still under way.
  StopRoutines();
  // Only a win has rewards to show; a defeat goes straight to the end of the result.
  if (outcome_.isCleard) return Lobby().ShowDungeonRewardResult(outcome_);
  Lobby().OnDungeonResultComplete();
}

}  // namespace lk
