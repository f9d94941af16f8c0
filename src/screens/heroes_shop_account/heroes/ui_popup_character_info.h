#pragma once

#include "core/ui/ui_popup.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "screens/heroes_shop_account/heroes/hero_banner.h"
#include "screens/heroes_shop_account/heroes/hero_showcase.h"
#include "screens/heroes_shop_account/heroes/hero_stat_panel.h"
#include "screens/heroes_shop_account/heroes/hero_tabs.h"
#include "screens/heroes_shop_account/heroes/hero_voice.h"

namespace lk {

class BlinkPulse;
class UIEquipmentInfo;
class UITab;
class UpgradeGlow;

// The screen of one owned hero: a banner, the stats and the six gears around the tabs, which are views of their own.
class UIPopupCharacterInfo : public UIPopup {
  OBJECT(UIPopupCharacterInfo, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const std::string& selectedCharacterId, bool isReOpen);
  void Refresh() override;
  void Close() override;
  // Without going back to the hero list.
  void CloseWithOutAction() { TryClose(); }
  void OnTabButtonClicked(int tabID);
  void PlayCharacterKeyVoice() { PlayKeyVoice(*voiceSource, currentCharacterId); }
  void ShowUpgradeEffect(UpgradeType upgradeType, int tier);

  // After an upgrade of a gear, the level, a skill and the star.
  void RefreshWithEffect(ItemSlotType itemSlotType);
  void RefreshWithEffect(ExpPotionType expPotionType, bool didGetExp, bool isAutoUse);
  void RefreshWithEffect(int skilId, bool isAutoUpgrade);
  void RefreshWithEffect();

  void OnItemCliked(ItemSlotType slotNumber);
  void OnSkipButtonClicked() { isSkipAsked = true; }

 private:
  enum Tab { kGearTab, kLevelTab, kSkillTab, kStarTab };

  // Null once the hero is not owned. A reload replaces the record, so it is never kept.
  HeroPtr Hero() const;
  // Shows the tab and its panel at once.
  void SelectTab(int tabId);
  // A tab pressed is marked and shown at the end of the frame, its panel and content at once.
  Routine ShowTabAtEndOfFrame();
  void RefreshBasicInfo(int infoId);
  void RefreshGearCells(const CharacterInstanceModel& hero);
  Routine PresentRankUp(int rank);

  Ref<HeroBanner> banner;
  Ref<HeroStatPanel> detailStatInfoGroup;
  Ref<UITab> uiTab;
  Ref<GearTab> gearTab;
  Ref<LevelTab> levelTab;
  Ref<SkillTab> skillTab;
  Ref<StarTab> starTab;
  std::vector<Ref<Node>> basicInfoList, tabButtonReddotList;
  Ref<AudioSource> voiceSource, effectSource;

  // The light behind the hero after an upgrade: for a gear by the rank it leads to, for potions by their kind.
  Ref<UpgradeGlow> characterBackground;
  std::vector<Sprite> rankUpEffectList, levelUpEffectList, skillUpEffectList, starUpEffectList;

  // The six gears, in cell order.
  std::vector<Ref<UIEquipmentInfo>> EquipmentInfoList;
  std::vector<Ref<Node>> equipmentReddotList, equipmentSelectionList;
  std::vector<Ref<BlinkPulse>> equipmentBlinkList;

  // The hero who has gained a rank, on a picture of that rank.
  Ref<Node> gachaResultSingleTransform;
  Ref<HeroShowcase> rankUpShowcase;
  std::vector<Sprite> previewBackgroundSpriteList;
  AudioClip rankUpAudioClip;

  std::string currentCharacterId;
  int currentTabId = kGearTab;
  ItemSlotType currentItemSlotType = ItemSlotType::MainWeapon;
  bool isShowing = false, isSkipAsked = false;  // Of the rank-up presentation.
};

}  // namespace lk
