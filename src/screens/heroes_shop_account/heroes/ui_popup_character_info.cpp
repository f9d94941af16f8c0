/*
 * Runs the screen of one owned hero, keeping only the hero's id, the tab and the gear slot, and
 * reading the record afresh at each redraw. OpenWithValues sets these three and draws; presses on
 * tabs and gears change them and call Refresh. After an upgrade, the matching RefreshWithEffect
 * redraws first and then adds light, sound and a pulse. A gain in rank plays as a routine instead,
 * and isShowing and isSkipAsked tie it to Close and the skip button.
 */
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"

#include "core/ui/blink_pulse.h"
#include "core/ui/ui_tab.h"
#include "engine/audio/audio_source.h"
#include "lobby/flow.h"
#include "screens/common/upgrade_glow.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/gear_views.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_list.h"

namespace lk {
namespace {

using enum ItemSlotType;
// The index here is the cell number in all four equipment lists, so a change of order needs the
// same change in the lists bound from the layout.
constexpr std::array kCellOrder = {MainWeapon, Costume, Accessory, SubWeapon, Helmet, Relic};
constexpr float kRankUpIntroSeconds = 1, kRankUpSeconds = 5;

// Accessory gives 2, for example. A slot missing from kCellOrder would give 6, one past the last
// cell, and the at() of the caller would throw.
size_t CellOf(ItemSlotType slot) { return std::find(kCellOrder.begin(), kCellOrder.end(), slot) - kCellOrder.begin(); }

}  // namespace

BIND(UIPopupCharacterInfo, banner, detailStatInfoGroup, uiTab, gearTab, levelTab, skillTab, starTab, basicInfoList,
     tabButtonReddotList, voiceSource, effectSource, characterBackground, rankUpEffectList, levelUpEffectList,
     skillUpEffectList, starUpEffectList, EquipmentInfoList, equipmentReddotList, equipmentSelectionList,
     equipmentBlinkList, gachaResultSingleTransform, rankUpShowcase, previewBackgroundSpriteList, rankUpAudioClip,
     OnTabButtonClicked, OnItemCliked, OnSkipButtonClicked);

void UIPopupCharacterInfo::OpenWithValues(const std::string& selectedCharacterId, bool isReOpen) {
  Lobby().uiPopupCharacterList->Hide();  // First, while it is still on top of the stack.
  Base::Open();
  StopRoutines();
  // A rank-up presentation that is stopped midway does not reach its own last lines, so its flags
  // and its node are reset here.
  isShowing = isSkipAsked = false;
  gachaResultSingleTransform->SetActive(false);
  characterBackground->Stop();

  currentCharacterId = selectedCharacterId;
  currentItemSlotType = MainWeapon;
  // Before Refresh, which fills the tab named by currentTabId and marks the selected gear only on
  // the gear tab.
  SelectTab(kGearTab);
  Refresh();
  if (!isReOpen) PlayCharacterKeyVoice();
}

HeroPtr UIPopupCharacterInfo::Hero() const { return Gateway().Inventory.GetPurchasedCharacterInfo(currentCharacterId); }

void UIPopupCharacterInfo::Refresh() {
  const HeroPtr hero = Hero();
  if (!hero) return;
  tabButtonReddotList.at(kGearTab)->SetActive(IsAvailableUpgradeAnyEquipment(*hero));
  tabButtonReddotList.at(kLevelTab)->SetActive(IsAvailableUpgradeLevel(*hero));
  tabButtonReddotList.at(kSkillTab)->SetActive(IsAvailableUpgradeSkill(*hero));
  tabButtonReddotList.at(kStarTab)->SetActive(IsAvailableUpgradeStar(*hero));
  banner->Show(*hero);
  detailStatInfoGroup->Show(*hero, Gateway().AdventureGroup.Buff(), Gateway().TempleData);
  RefreshGearCells(*hero);

  // Only the tab in force is filled. The others may hold old content until they are chosen, and
  // each way of choosing one is followed by Refresh.
  switch (currentTabId) {
    case kGearTab: return gearTab->Show(*hero, currentItemSlotType);
    case kLevelTab: return levelTab->Show(*hero);
    case kSkillTab: return skillTab->Show(*hero);
    case kStarTab: return starTab->Show(*hero);
  }
}

void UIPopupCharacterInfo::RefreshGearCells(const CharacterInstanceModel& hero) {
  for (size_t cell = 0; cell < kCellOrder.size(); ++cell) {
    const ItemSlotType slot = kCellOrder[cell];
    EquipmentInfoList.at(cell)->Show(GearIdOf(hero, slot), hero.SlotInfo[slot]);
    equipmentReddotList.at(cell)->SetActive(IsAvailableUpgradeEquipment(hero, slot));
    // No gear is marked while another tab is on, though the slot is remembered.
    equipmentSelectionList.at(cell)->SetActive(currentTabId == kGearTab && slot == currentItemSlotType);
  }
}

void UIPopupCharacterInfo::Close() {
  // During the rank-up presentation a close only asks for a skip. The popup stays open, and it
  // takes another close once the routine has cleared isShowing.
  if (isShowing) return OnSkipButtonClicked();
  // The lobby is redrawn and the hero list brought back only if the popup has really closed.
  if (!TryClose()) return;
  Lobby().RefreshMainView();
  Lobby().ShowCharacterListPopup();
}

void UIPopupCharacterInfo::OnTabButtonClicked(int tabID) {
  // A press on the tab already shown starts no routine and redraws nothing.
  if (tabID == currentTabId) return;
  currentTabId = tabID;
  Start(ShowTabAtEndOfFrame());
  RefreshBasicInfo(tabID);
  Refresh();
}

Routine UIPopupCharacterInfo::ShowTabAtEndOfFrame() {
  co_await EndOfFrame();
  // The tab in force then, not the one pressed: a gear tapped later in the same frame has brought the gear tab.
  uiTab->OnTabButton(currentTabId);
}

void UIPopupCharacterInfo::SelectTab(int tabId) {
  currentTabId = tabId;
  uiTab->OnTabButton(tabId);
  RefreshBasicInfo(tabId);
}

void UIPopupCharacterInfo::RefreshBasicInfo(int infoId) {
  // Panels are matched by position, so basicInfoList has to follow the order of the Tab values: 2
  // shows the third panel and hides the rest.
  for (int id = 0; const Ref<Node>& panel : basicInfoList) panel->SetActive(id++ == infoId);
}

void UIPopupCharacterInfo::OnItemCliked(ItemSlotType slotNumber) {
  currentItemSlotType = slotNumber;
  if (currentTabId != kGearTab) SelectTab(kGearTab);  // With the gear tab's hint, not the one of the tab left.
  Refresh();
}

void UIPopupCharacterInfo::ShowUpgradeEffect(UpgradeType upgradeType, int tier) {
  // Indexed by the value of upgradeType, so the order of these lists has to match that enum.
  const std::array lists = {&rankUpEffectList, &levelUpEffectList, &skillUpEffectList, &starUpEffectList};
  const std::vector<Sprite>& pictures = *lists.at(static_cast<int>(upgradeType));
  // A tier without a picture skips only the light; the cheer and the sound still come.
  if (tier >= 0 && static_cast<size_t>(tier) < pictures.size()) characterBackground->Play(pictures[tier]);
  banner->Cheer();
  SoundManager::Instance()->PlaySound("Upgrade");
}

void UIPopupCharacterInfo::RefreshWithEffect(ItemSlotType itemSlotType) {
  Refresh();
  const HeroPtr hero = Hero();
  if (!hero) return;
  const int rank = hero->CharacterRank();
  // A gear just raised stands one above the hero's rank, so the count falls short of all slots.
  // When it does not, the upgrade has completed the set and the rank has moved up: at rank 3 with
  // all six gears at 3 the presentation runs, while one gear at 4 brings the light of tier 4.
  if (GearsAtLevel(*hero, rank) == kGearSlotCount) {
    Start(PresentRankUp(rank));
    // Played here because this branch does not pass through ShowUpgradeEffect.
    SoundManager::Instance()->PlaySound("Upgrade");
  } else {
    ShowUpgradeEffect(UpgradeType::GEAR_UP, rank + 1);  // The light of the rank that the gears lead to.
  }
  equipmentBlinkList.at(CellOf(itemSlotType))->Pulse(false);
}

void UIPopupCharacterInfo::RefreshWithEffect(ExpPotionType expPotionType, bool didGetExp, bool isAutoUse) {
  Refresh();
  // Without any experience gained there is nothing to celebrate, but the redraw above has already
  // been done.
  if (!didGetExp) return;
  // Automatic use shows the first skill light and pulses no potion, as no single kind was pressed.
  if (isAutoUse) return ShowUpgradeEffect(UpgradeType::SKILL_UP, 0);
  ShowUpgradeEffect(UpgradeType::EXP_UP, static_cast<int>(expPotionType));
  levelTab->Pulse(expPotionType);
}

void UIPopupCharacterInfo::RefreshWithEffect(int skilId, bool isAutoUpgrade) {
  Refresh();
  ShowUpgradeEffect(UpgradeType::SKILL_UP, 0);
  if (!isAutoUpgrade) skillTab->Pulse(skilId);
}

void UIPopupCharacterInfo::RefreshWithEffect() {
  Refresh();
  ShowUpgradeEffect(UpgradeType::STAR_UP, 0);
}

Routine UIPopupCharacterInfo::PresentRankUp(int rank) {
  // Set before the first wait, so that a close during the intro is also taken as a skip.
  isShowing = true;
  effectSource->PlayClip(rankUpAudioClip);
  AddWhitecard();
  gachaResultSingleTransform->SetActive(true);
  // Ranks beyond the last picture share it: with 5 pictures, rank 7 uses index 4.
  const Sprite backdrop =
      previewBackgroundSpriteList.at(std::min<size_t>(rank, previewBackgroundSpriteList.size() - 1));
  rankUpShowcase->Present(backdrop, currentCharacterId,
                          Format("+{0} {1} {2}", rank, TitleOf(currentCharacterId), NameOf(currentCharacterId)),
                          EntityText(Format("rank_type_0{0}", TierOf(rank))), 0, true);

  co_await Seconds(kRankUpIntroSeconds);
  PlayCharacterKeyVoice();
  // A skip asked for during the intro is not seen until here, where it ends the loop at once.
  // Unskipped, the whole lasts about 6 seconds.
  for (float passed = 0; passed < kRankUpSeconds && !isSkipAsked; passed += Time().delta) co_await NextFrame();

  // Both are cleared together, or a skip used on this presentation would cut the next one short.
  isShowing = isSkipAsked = false;
  gachaResultSingleTransform->SetActive(false);
}

}  // namespace lk
