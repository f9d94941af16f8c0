/*
 * Shows the adventure group's rank and a list of heroes with their mastery points. Refresh redraws
 * both halves from Gateway(): RefreshGroup fills the rank, buff and experience, while
 * RefreshMastery clears the list and builds a cell for each listed hero, owned or not. The cells
 * send reward claims to Lobby() with the id they were given. A rank-up redraws the popup from its
 * callback before the effects play.
 */
#include "screens/modes_guild/adventure_temples/ui_popup_adventure_group.h"

#include "base/lists.h"
#include "core/balance/hero_growth.h"
#include "lobby/flow.h"
#include "screens/common/upgrade_glow.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"

namespace lk {

BIND(ListItemCharacterMaster, backgroundImage, thumbnailImage, lockedTint, expText, rewardTextList, expSlider,
     requestRewardButtonBackground, disableRequestRewardButtoBackground, requestRewardButton,
     disableRequestRewardButton, masterPanel, backgroundSpriteList, buttonSpriteList, OnCharaterButtonClicked,
     OnRequestRewardButtonClicked);

// A claimed reward leaves the cell as its template made it but for the mastered panel over the buttons, "MAX" and a
// full bar.
void ListItemCharacterMaster::UpdateEntity(const std::string& id, int level, int rank, bool isOwned, bool isMastered) {
  // Kept for the two button handlers, which have nothing else to tell them which hero they stand
  // for.
  characterId = id;
  // A hero drawn without a face keeps the template's picture.
  if (const Sprite face = Sprite::Find("faces/face_" + id)) thumbnailImage->SetSprite(face);
  masterPanel->SetActive(isMastered);
  if (isMastered) {
    expText->SetText("MAX");
    expSlider->SetValue(1);
    // A mastered hero needs no points or reward, so the balance tables are not read for it.
    return;
  }

  // Index into both sprite lists: 0 for an owned hero, 1 for one that is not.
  const int look = isOwned ? 0 : 1;
  backgroundImage->SetSprite(backgroundSpriteList.at(look));
  requestRewardButtonBackground->bg = buttonSpriteList.at(look);
  disableRequestRewardButtoBackground->bg = buttonSpriteList.at(look);
  // Nothing sets the tint back, which works because RefreshMastery makes new cells instead of
  // reusing old ones.
  if (!isOwned) thumbnailImage->tint = lockedTint;

  const AdventureGroupBalanceModel& balance = Gateway().AdventureGroupBalanceData;
  const int full = FullMasteryPoints(balance, Gateway().Setting.MaxLevel);
  // Ownership is passed along with level and rank, since a hero that is not owned comes with
  // default growth values.
  const int points = MasteryPoints(balance, level, rank, isOwned);
  expText->SetText(Format("{0}/{1}", points, full));
  expSlider->SetRatio(points, full);
  for (const Ref<Text>& label : rewardTextList) label->SetNumber(balance.MasterCharacterGemReward);
  // The two buttons exclude each other: the claim opens once the points reach the full number, not
  // only beyond it.
  requestRewardButton->SetActive(points >= full);
  disableRequestRewardButton->SetActive(points < full);
}

void ListItemCharacterMaster::OnCharaterButtonClicked() { Lobby().ShowLockCharacterInfoPopup(characterId); }

void ListItemCharacterMaster::OnRequestRewardButtonClicked() { Lobby().RequestMasterCharacterReward(characterId); }

BIND(UIPopupAdventureGroup, rankBackground, rankBackgroundList, rankValueText, expText, buffValueText, expSlider,
     rankUpButton, rankGlow, buffValueTextColorList, buffArrowIconList, characterMasterListParentTransform,
     listItemCharacterMasterPrefab, characterMasterRect, OnAdventureGroupInfoButtonClicked,
     OnAdventureGroupRankUpButtonClicked);

void UIPopupAdventureGroup::Open() {
  // The list holds still while the popup scales in.
  characterMasterRect->vertical = false;
  Base::Open();
  Refresh();
}

// Gives back the scrolling that Open switched off; without it the list would stay still.
void UIPopupAdventureGroup::OnOpen() { characterMasterRect->vertical = true; }

void UIPopupAdventureGroup::Refresh() {
  RefreshGroup();
  RefreshMastery();
}

void UIPopupAdventureGroup::RefreshGroup() {
  const AdventureGroupModel& group = Gateway().AdventureGroup;
  const bool hasLevel = group.Level > 0;
  // With five backgrounds, level 3 takes index 3 and level 9 is held to index 4. Level 0 has the
  // first picture to itself.
  rankBackground->SetSprite(rankBackgroundList.at(std::min<size_t>(group.Level, rankBackgroundList.size() - 1)));
  rankValueText->SetText(hasLevel ? ToString(group.Level) : "-");
  // The text has three places for the buff, and all get the same value.
  buffValueText->SetText(UiText("desc_guild_level_buff", group.Buff(), group.Buff(), group.Buff()));
  // The flag serves as the index: false picks the first colour, true the second.
  buffValueText->color = buffValueTextColorList.at(hasLevel);
  for (const Ref<Node>& arrow : buffArrowIconList) arrow->SetActive(hasLevel);

  // At the top level NextExp is not used by the text, the bar or the button.
  expText->SetText(group.IsMaxLevel ? "MAX" : Format("{0}/{1}", group.Exp, group.NextExp));
  group.IsMaxLevel ? expSlider->SetValue(1) : expSlider->SetRatio(group.Exp, group.NextExp);
  rankUpButton->interactable = !group.IsMaxLevel && group.Exp >= group.NextExp;
}

void UIPopupAdventureGroup::RefreshMastery() {
  const std::vector<std::string>& mastered = Gateway().AdventureGroup.MasterCharacterIdList;
  HeroList heroes = ListedHeroes();
  // Ids compare as text, so an id ending in 10 comes before the same id ending in 2.
  std::stable_sort(heroes.begin(), heroes.end(),
                   [](const HeroPtr& a, const HeroPtr& b) { return a->CharacterId < b->CharacterId; });

  characterMasterListParentTransform->Clear();
  for (const HeroPtr& listed : heroes) {
    const std::string& id = listed->CharacterId;
    const HeroPtr owned = Gateway().Inventory.GetPurchasedCharacterInfo(id);
    // A hero that is not owned has no record to read, so default growth stands in for it and the
    // null pointer is left alone.
    const GrowthInfoModel growth = owned ? owned->GrowthInfo : GrowthInfoModel();
    // Mastery comes from the group's own list, not from the hero's record.
    const bool isMastered = Holds(mastered, id);
    characterMasterListParentTransform->Add(listItemCharacterMasterPrefab)
        .UpdateEntity(id, growth.Level, growth.Rank, owned != nullptr, isMastered);
  }
}

void UIPopupAdventureGroup::Close() {
  // If closing is refused, the main menu stays as it is.
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

void UIPopupAdventureGroup::OnAdventureGroupInfoButtonClicked() {
  const AdventureGroupBalanceModel& balance = Gateway().AdventureGroupBalanceData;
  Lobby().ShowGenericInfo(UiText("message_adventure_group_info", balance.UnlockExpReward, balance.LevelUpExpReward,
                                 balance.RankUpExpReward, balance.MasterCharacterGemReward));
}

void UIPopupAdventureGroup::OnAdventureGroupRankUpButtonClicked() {
  // The text and Refresh read Gateway() when the callback runs, so the alert names the buff as it
  // is then and not as it was at the click.
  Lobby().RequestAdventureGroupLevelUp([this] {
    Refresh();
    rankGlow->Play(kWhite);
    SoundManager::PlayEffect("LevelUp");
    UIManager::Instance()->ShowAlert(
        UiText("message_adventure_group_upgrade_success", Gateway().AdventureGroup.Buff()));
  });
}

}  // namespace lk
