/*
 * Offers the battle one place to update the titles, clock, banners and cards that do not move. Its
 * state is small: the heroes by card index, the banner used last on either side and the running
 * announcement fade. Init must have stored the heroes before a card reports a press, since
 * OnSkillSelected looks them up by that index.
 */
#pragma once

#include "battle/combat/character_identity.h"
#include "battle/hud/list_item_buff.h"
#include "engine/ui/controls.h"

namespace lk {

class ListItemSkillInformation;
class ListItemSkillSelection;

// What stays in place while the fighters move: titles, the clock, the heroes' cards and the controls.
class UIViewFixedHUD : public Widget {
  OBJECT(UIViewFixedHUD, Widget);

  // Given to RefreshWave to hide the wave text.
  static constexpr int kNoWaves = -1;

  // A dungeonFloor of -1 hides the floor text. Cards beyond the end of the list are hidden, and
  // heroes beyond the last card get none.
  void Init(const FighterList& allyCharacterList, const std::string& dungeonId, int dungeonFloor);
  void RefreshWave(int wave);
  void RefreshLeftTime(int leftTime);
  void ShowAnnounce(const std::string& message);
  void HideAnnounce();
  void ShowSkillInfo(const CharacterIdentity& fighter, int skillIndex);
  void OnBossHPUpdate(int64_t bossHp, int64_t bossMaxHp);
  // The parts that give way to the result page.
  Widget& ToHideForResult() const { return *toHideForResult; }

  // The first index is the hero's place in Init's list, the second the skill slot, counted from 1.
  void OnSkillSelected(int characterIndex, int index);
  void OnSpeedButtonClicked(int speedValue);
  void OnAutoButtonClicked(bool isOn);
  void OnBackButtonClicked();
  void OnAutoRetryToggle();

 protected:
  void OnStart() override;

 private:
  void ShowSpeed(int speed);
  void ShowBuffs();
  Routine HideAnnounceCoroutine();

  Ref<Text> dungeonNameText, dungeonFloorText, waveInfoText, leftTimeText;
  Ref<Widget> toHideForResult, announce;
  Ref<Text> announceText, guildBuffAllyText, guildBuffEnemyText;
  std::vector<Ref<ListItemSkillInformation>> skillInformationLeft, skillInformationRight;
  std::vector<Ref<ListItemSkillSelection>> skillSelectionItemList;
  Ref<Widget> buffInfoListTransform;
  Template<ListItemBuff> listItemBuffInfoPrefab;
  std::vector<Ref<Button>> buttonSpeedList;  // By the speed that each stands for.
  Ref<Toggle> buttonAuto, autoRetryToggle;
  Ref<Text> autoText;
  Color disableButtonTintColor, hurryColor;
  Ref<Widget> bossHPObject, autoRetryObject;
  Ref<Slider> bossHpSlider;
  Ref<Text> bossHpValueText;

  FighterList allyCharacterIdentityList;
  // With both banners free the choice is 0, whatever these hold; they decide when both are moving.
  int lastSkillLeftInfoIndex = 1, lastSkillRightInfoIndex = 1;
  // Shared by the fade in and the fade out, so that starting one can stop the other.
  RoutineHandle announce_fade_;
};

}  // namespace lk
