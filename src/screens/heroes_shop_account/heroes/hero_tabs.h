#pragma once

#include "core/records/hero.h"
#include "engine/ui/widget.h"

namespace lk {

class BlinkPulse;
class Button;
class Image;
class Slider;
class Text;
class UIEquipmentInfo;
class UIEquipmentStatInfo;
class UISkillInfo;

// The four tabs of the hero screen. Each draws one hero, whom its buttons then raise through the lobby.

// The selected gear as it is and as the next level makes it, and how far the hero is from the next rank.
class GearTab : public Widget {
  OBJECT(GearTab, Widget);

  void Show(const CharacterInstanceModel& hero, ItemSlotType slot);
  void OnItemUpgradeButtonClicked();

 private:
  Ref<UIEquipmentInfo> currentEquipmentInfo, nextEquipmentInfo;
  std::vector<Ref<UIEquipmentStatInfo>> currentEquipmentStatInfoList, nextEquipmentStatInfoList;
  Ref<Text> itemNameText, rankProgressText;
  Ref<Button> upgradeButton;
  std::vector<Ref<Node>> rankPipList;
  std::string heroId;
  ItemSlotType itemSlotType = ItemSlotType::MainWeapon;
};

// One kind of experience potion, with its buttons for one, five and ten.
class UIPotionInfo : public Widget {
  OBJECT(UIPotionInfo, Widget);

  // `room` is the experience that the hero can still take.
  void Show(ExpPotionType type, int room);

 private:
  Ref<Text> potionName, potionDesc, potionCount;
  Ref<Button> useButton, use5Button, use10Button;
};

class LevelTab : public Widget {
  OBJECT(LevelTab, Widget);

  void Show(const CharacterInstanceModel& hero);
  void Pulse(ExpPotionType expPotionType);

  void OnUsePotionButtonClicked(ExpPotionType potionType);
  void OnUse5PotionButtonClicked(ExpPotionType potionType);
  void OnUse10PotionButtonClicked(ExpPotionType potionType);
  void OnCharacterAutoUpgradeButtonClicker();

 private:
  std::vector<Ref<UIPotionInfo>> potionInfoList;
  std::vector<Ref<BlinkPulse>> expBlinkList;
  Ref<Button> autoPotionUseButton;
  Ref<Slider> expSlider;
  Ref<Text> expValueText, expLevelText;
  std::string heroId;
};

class SkillTab : public Widget {
  OBJECT(SkillTab, Widget);

  void Show(const CharacterInstanceModel& hero);
  // By number from 1.
  void Pulse(int skillNumber);

  void OnSkillUpgradeButtonClicked(int skillNumber);
  void On5SkillUpgradeButtonClicked(int skillNumber);
  void On10SkillUpgradeButtonClicked(int skillNumber);
  void OnSkillInfoButtonClicked(int skillNumber);
  void OnSkillAutoUpgradeButtonClicked();

 private:
  std::vector<Ref<UISkillInfo>> skillInfoList;
  std::vector<Ref<BlinkPulse>> skillBlinkList;
  Ref<Button> autoSkillUpgradeButton;
  std::string heroId;
};

// The stars and sub-stars, and what the next star costs in memory pieces and gold.
class StarTab : public Widget {
  OBJECT(StarTab, Widget);

  void Show(const CharacterInstanceModel& hero);
  void OnStarUpgradeButtonClicked();

 private:
  void PlaceSubStars(int star);

  std::vector<Ref<Node>> starList;
  std::vector<Ref<Image>> subStarList;
  std::vector<Ref<Text>> subStarText;
  std::vector<float> subStarPlaces;  // Where the layout put the sub-stars, once read.
  Sprite emptyStar, filledStar;
  Color emptyTextColor, filledTextColor;
  Ref<Text> targetCharacterName, memoryPieceInfo, requireGold, onwedGold, starUpInfoText;
  Ref<Image> targetCharacterFace;
  Ref<Slider> memoryPieceInfoSlider;
  Ref<Button> starUpgradeButton;
  std::string heroId;
};

}  // namespace lk
