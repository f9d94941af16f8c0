#pragma once

#include "core/ui/ui_popup.h"
#include "screens/heroes_shop_account/heroes/hero_views.h"

namespace lk {

class BlinkPulse;
class Slider;
class UIEquipmentInfo;
class UIEquipmentStatInfo;
class UITab;
class UpgradeGlow;

// One kind of experience potion, with its buttons for one, five and ten.
class UIPotionInfo : public Widget {
  OBJECT(UIPotionInfo, Widget);

  // `room` is the experience that the hero can still take.
  void Show(ExpPotionType type, int room);

 private:
  Ref<Text> potionName, potionDesc, potionCount;
  Ref<Button> useButton, use5Button, use10Button;
};

// The screen of one owned hero. Each tab has a source file of its own, which also binds its fields.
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
  void OnItemUpgradeButtonClicked();
  void OnSkipButtonClicked() { isSkipAsked = true; }

  void OnUsePotionButtonClicked(ExpPotionType potionType);
  void OnUse5PotionButtonClicked(ExpPotionType potionType);
  void OnUse10PotionButtonClicked(ExpPotionType potionType);
  void OnCharacterAutoUpgradeButtonClicker();

  void OnSkillUpgradeButtonClicked(int skillNumber);
  void On5SkillUpgradeButtonClicked(int skillNumber);
  void On10SkillUpgradeButtonClicked(int skillNumber);
  void OnSkillInfoButtonClicked(int skillNumber);
  void OnSkillAutoUpgradeButtonClicked();

  void OnStarUpgradeButtonClicked();

 private:
  enum Tab { kGearTab, kLevelTab, kSkillTab, kStarTab };

  // Null once the hero is not owned. A reload replaces the record, so it is never kept.
  HeroPtr Hero() const;
  void SelectTab(int tabId);
  void RefreshBasicInfo(int infoId);
  void RefreshGearCells(const CharacterInstanceModel& hero);
  void RefreshGearTab(const CharacterInstanceModel& hero);
  void RefreshLevelTab(const CharacterInstanceModel& hero);
  void RefreshSkillTab(const CharacterInstanceModel& hero);
  void RefreshStarUpgradeTab(const CharacterInstanceModel& hero);
  Routine PresentRankUp(int rank);

  Ref<HeroBanner> banner;
  Ref<HeroStatPanel> detailStatInfoGroup;
  Ref<UITab> uiTab;
  std::vector<Ref<Node>> basicInfoList, tabButtonReddotList;
  Ref<UpgradeGlow> characterBackground;
  std::vector<Color> rankUpEffectList, levelUpEffectList, skillUpEffectList, starUpEffectList;
  Ref<AudioSource> voiceSource;

  // The lists of six are in cell order.
  std::vector<Ref<UIEquipmentInfo>> EquipmentInfoList;
  std::vector<Ref<Node>> equipmentReddotList, equipmentSelectionList, rankPipList;
  std::vector<Ref<BlinkPulse>> equipmentBlinkList;
  Ref<UIEquipmentInfo> currentEquipmentInfo, nextEquipmentInfo;
  std::vector<Ref<UIEquipmentStatInfo>> currentEquipmentStatInfoList, nextEquipmentStatInfoList;
  Ref<Text> itemNameText, rankProgressText;
  Ref<Button> upgradeButton;
  Ref<HeroShowcase> rankUpShowcase;
  Ref<Node> gachaResultSingleTransform;

  std::vector<Ref<UIPotionInfo>> potionInfoList;
  std::vector<Ref<BlinkPulse>> expBlinkList;
  Ref<Button> autoPotionUseButton;
  Ref<Slider> expSlider;
  Ref<Text> expValueText, expLevelText;

  std::vector<Ref<UISkillInfo>> skillInfoList;
  std::vector<Ref<BlinkPulse>> skillBlinkList;
  Ref<Button> autoSkillUpgradeButton;

  std::vector<Ref<Node>> starList;
  std::vector<Ref<Image>> subStarList;
  std::vector<Ref<Text>> subStarText;
  Sprite emptyStar, filledStar;
  Color emptyTextColor, filledTextColor;
  Ref<Text> targetCharacterName, memoryPieceInfo, requireGold, onwedGold, starUpInfoText;
  Ref<Image> targetCharacterFace;
  Ref<Slider> memoryPieceInfoSlider;
  Ref<Button> starUpgradeButton;

  std::string currentCharacterId;
  int currentTabId = kGearTab;
  ItemSlotType currentItemSlotType = ItemSlotType::MainWeapon;
  bool isShowing = false, isSkipAsked = false;  // Of the rank-up presentation.
};

}  // namespace lk
