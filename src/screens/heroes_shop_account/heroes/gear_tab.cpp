#include "core/ui/button_behaviours.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/heroes/gear_views.h"
#include "screens/heroes_shop_account/heroes/hero_rules.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"

namespace lk {
namespace {

using enum ItemSlotType;
constexpr std::array kCellOrder = {MainWeapon, Costume, Accessory, SubWeapon, Helmet, Relic};
constexpr float kRankUpIntroSeconds = 1, kRankUpSeconds = 5;

int GearsAt(const CharacterInstanceModel& hero, int level) {
  const auto levels = hero.SlotInfo.Levels();
  return static_cast<int>(std::count(levels.begin(), levels.end(), level));
}

}  // namespace

BIND(UIPopupCharacterInfo, EquipmentInfoList, equipmentReddotList, equipmentSelectionList, equipmentBlinkList,
     rankPipList, currentEquipmentInfo, nextEquipmentInfo, currentEquipmentStatInfoList, nextEquipmentStatInfoList,
     itemNameText, rankProgressText, upgradeButton, rankUpShowcase, gachaResultSingleTransform, OnItemCliked,
     OnItemUpgradeButtonClicked, OnSkipButtonClicked);

void UIPopupCharacterInfo::RefreshGearCells(const CharacterInstanceModel& hero) {
  for (size_t cell = 0; cell < kCellOrder.size(); ++cell) {
    const ItemSlotType slot = kCellOrder[cell];
    EquipmentInfoList.at(cell)->Show(GearIdOf(hero, slot), hero.SlotInfo[slot]);
    equipmentReddotList.at(cell)->SetActive(IsAvailableUpgradeEquipment(hero, slot));
    equipmentSelectionList.at(cell)->SetActive(currentTabId == kGearTab && slot == currentItemSlotType);
  }
}

void UIPopupCharacterInfo::RefreshGearTab(const CharacterInstanceModel& hero) {
  const int maxRank = Gateway().Setting.MaxRank;
  const std::string itemId = GearIdOf(hero, currentItemSlotType);
  const int level = hero.SlotInfo[currentItemSlotType];
  const int next = level < maxRank ? level + 1 : level;
  itemNameText->SetText(EntityText(GetConvertedId(itemId, level)));
  currentEquipmentInfo->Show(itemId, level);
  LoadItemStatInfo(currentEquipmentStatInfoList, itemId, level);
  nextEquipmentInfo->Show(itemId, next);
  LoadItemStatInfo(nextEquipmentStatInfoList, itemId, next);
  upgradeButton->interactable = next > level;

  const int nextRank = std::min(hero.CharacterRank() + 1, maxRank);
  rankProgressText->SetText(UiText("hero_rank_progress", nextRank));
  ShowFirst(rankPipList, GearsAt(hero, nextRank));
}

void UIPopupCharacterInfo::OnItemCliked(ItemSlotType slotNumber) {
  currentItemSlotType = slotNumber;
  if (currentTabId != kGearTab) SelectTab(kGearTab);
  Refresh();
}

void UIPopupCharacterInfo::OnItemUpgradeButtonClicked() {
  const HeroPtr hero = Hero();
  if (!hero) return;
  Lobby().ShowItemUpgradeInfoPopup(currentCharacterId, GearIdOf(*hero, currentItemSlotType), currentItemSlotType,
                                   hero->SlotInfo[currentItemSlotType] + 1);
}

void UIPopupCharacterInfo::RefreshWithEffect(ItemSlotType itemSlotType) {
  Refresh();
  const HeroPtr hero = Hero();
  if (!hero) return;
  const int rank = hero->CharacterRank();
  if (GearsAt(*hero, rank) == kGearSlotCount) {
    Start(PresentRankUp(rank));
    SoundManager::Instance()->PlaySound("Upgrade");
  } else {
    ShowUpgradeEffect(UpgradeType::GEAR_UP, TierOf(rank + 1) - 1);
  }
  const auto cell = std::find(kCellOrder.begin(), kCellOrder.end(), itemSlotType) - kCellOrder.begin();
  equipmentBlinkList.at(cell)->Pulse(false);
}

Routine UIPopupCharacterInfo::PresentRankUp(int rank) {
  isShowing = true;
  SoundManager::PlayEffect("LevelUp");
  AddWhitecard();
  Lobby().uiViewOutgameMain->HideMainMenu(true);
  gachaResultSingleTransform->SetActive(true);
  rankUpShowcase->Present(currentCharacterId, TierOf(rank) - 1,
                          Format("+{0} {1} {2}", rank, TitleOf(currentCharacterId), NameOf(currentCharacterId)),
                          EntityText(Format("rank_type_0{0}", TierOf(rank))), 0);

  co_await Seconds(kRankUpIntroSeconds);
  PlayCharacterKeyVoice();
  for (float passed = 0; passed < kRankUpSeconds && !isSkipAsked; passed += Time().delta) co_await NextFrame();

  isShowing = isSkipAsked = false;
  gachaResultSingleTransform->SetActive(false);
  Lobby().uiViewOutgameMain->HideMainMenu(false);
}

}  // namespace lk
