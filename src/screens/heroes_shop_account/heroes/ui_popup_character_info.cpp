#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"

#include "core/ui/ui_tab.h"
#include "engine/audio/audio_source.h"
#include "lobby/flow.h"
#include "screens/common/upgrade_glow.h"
#include "screens/heroes_shop_account/heroes/hero_rules.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_list.h"

namespace lk {

BIND(UIPopupCharacterInfo, banner, detailStatInfoGroup, uiTab, basicInfoList, tabButtonReddotList, characterBackground,
     rankUpEffectList, levelUpEffectList, skillUpEffectList, starUpEffectList, voiceSource, OnTabButtonClicked);

void UIPopupCharacterInfo::OpenWithValues(const std::string& selectedCharacterId, bool isReOpen) {
  Lobby().uiPopupCharacterList->Hide();  // First, while it is still on top of the stack.
  Base::Open();
  StopRoutines();
  isShowing = isSkipAsked = false;
  gachaResultSingleTransform->SetActive(false);

  currentCharacterId = selectedCharacterId;
  currentItemSlotType = ItemSlotType::MainWeapon;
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

  switch (currentTabId) {
    case kGearTab: return RefreshGearTab(*hero);
    case kLevelTab: return RefreshLevelTab(*hero);
    case kSkillTab: return RefreshSkillTab(*hero);
    case kStarTab: return RefreshStarUpgradeTab(*hero);
  }
}

void UIPopupCharacterInfo::Close() {
  if (isShowing) return OnSkipButtonClicked();
  if (!TryClose()) return;
  Lobby().RefreshMainView();
  Lobby().ShowCharacterListPopup();
}

void UIPopupCharacterInfo::OnTabButtonClicked(int tabID) {
  if (tabID == currentTabId) return;
  SelectTab(tabID);
  Refresh();
}

void UIPopupCharacterInfo::SelectTab(int tabId) {
  currentTabId = tabId;
  uiTab->OnTabButton(tabId);
  RefreshBasicInfo(tabId);
}

void UIPopupCharacterInfo::RefreshBasicInfo(int infoId) {
  for (int id = 0; const Ref<Node>& panel : basicInfoList) panel->SetActive(id++ == infoId);
}

void UIPopupCharacterInfo::ShowUpgradeEffect(UpgradeType upgradeType, int tier) {
  const std::array lists = {&rankUpEffectList, &levelUpEffectList, &skillUpEffectList, &starUpEffectList};
  const std::vector<Color>& lights = *lists.at(static_cast<int>(upgradeType));
  characterBackground->Play(lights.at(std::min<size_t>(tier, lights.size() - 1)));
  banner->Cheer();
  SoundManager::Instance()->PlaySound("Upgrade");
}

}  // namespace lk
