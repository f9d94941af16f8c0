/*
 * Connects the fixed battle controls with the controller, the player's stored choices and the
 * backend's bonuses. OnStart settles speed, auto skill and retry before it adds the bonus chips,
 * and Init hands the heroes to their cards. While the battle runs, other code pushes in the wave,
 * the clock, announcements, skill banners and boss HP. Presses go the other way, to the
 * controller, the preferences or the options.
 */
#include "battle/hud/ui_view_fixed_hud.h"

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "battle/combat/character_action.h"
#include "battle/combat/ingame_controller.h"
#include "battle/hud/list_item_skill_information.h"
#include "battle/hud/list_item_skill_selection.h"
#include "battle/setup/battle_model.h"
#include "battle/setup/battle_preferences.h"
#include "core/managers/option_manager.h"
#include "core/managers/texts.h"
#include "engine/device/preferences.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr int kDoubleSpeed = 2, kSummonLevelForDoubleSpeed = 6;
constexpr int kHurrySeconds = 10;
constexpr float kAnnounceFadeSeconds = 1;

IngameController& Controller() { return *IngameController::Instance(); }

// Double speed is the one speed with a condition; any other value passes, even one without a
// button.
bool MayUseSpeed(int speed) {
  return speed != kDoubleSpeed || Gateway().User.SummonLevel >= kSummonLevelForDoubleSpeed;
}

std::string GuildBuffLine(int percent) { return percent == 0 ? "" : UiText("guild_buff_applied", percent); }

}  // namespace

BIND(UIViewFixedHUD, dungeonNameText, dungeonFloorText, waveInfoText, leftTimeText, toHideForResult, announce,
     announceText, guildBuffAllyText, guildBuffEnemyText, skillInformationLeft, skillInformationRight,
     skillSelectionItemList, buffInfoListTransform, listItemBuffInfoPrefab, buttonSpeedList, buttonAuto,
     autoRetryToggle, autoText, disableButtonTintColor, hurryColor, bossHPObject, autoRetryObject, bossHpSlider,
     bossHpValueText, OnSpeedButtonClicked, OnAutoButtonClicked, OnBackButtonClicked, OnAutoRetryToggle);

void UIViewFixedHUD::OnStart() {
  const BattleModel& battle = IngameController::HandedOver();
  const int speed = Controller().GetBattleSpeed();
  // A stored double speed that the summon level does not allow goes through the click handler as
  // 0. That resets the controller too, and brings up no toast, because 0 is allowed.
  MayUseSpeed(speed) ? ShowSpeed(speed) : OnSpeedButtonClicked(0);

  // Against an opponent team the toggle is locked and forced on. The next line reads this flag, so
  // the order matters.
  buttonAuto->enabled = !battle.IsOpponentTeamKind();
  buttonAuto->SetOn(!buttonAuto->enabled || Preferences::GetInt(kAutoSkillKey) == 1);
  // Gives the starting state to the controller and the label. With the toggle locked, the handler
  // leaves the stored preference alone.
  OnAutoButtonClicked(buttonAuto->IsOn());

  bossHPObject->SetActive(battle.IsGuildRaid);
  // Before the chips, which show the backend's values, so that the result page can rely on it whatever they hold.
  autoRetryObject->SetActive(battle.IsNormalDungeon());
  // Cleared before the toggle is set from it, so a retry left on from a normal dungeon neither
  // shows nor acts in another kind of battle.
  if (!battle.IsNormalDungeon()) Options().IsAutoRetry = false;
  autoRetryToggle->SetOn(Options().IsAutoRetry);

  ShowBuffs();
}

void UIViewFixedHUD::ShowBuffs() {
  buffInfoListTransform->Clear();
  const auto add = [this](BuffInfoType type, int level) {
    // A bonus at level 0 gets no chip.
    if (level != 0) buffInfoListTransform->Add(listItemBuffInfoPrefab).Init(type, level);
  };
  add(BuffInfoType::ADVENTURE_GROUP, Gateway().AdventureGroup.Level);
  // The adventure group's chip is already in place, so missing temple data costs the temple chips
  // alone.
  if (!Gateway().TempleData) return;
  for (const TempleModel& temple : Gateway().TempleData->TempleList) {
    // A type that this version does not know has no picture of its own, and any other would name the wrong stat.
    if (temple.TempleTypeIndex < 0 || temple.TempleTypeIndex >= kTempleCount) {
      LogWarning(
          Format("The temple {0} has the unknown type {1}, and no chip", temple.TempleId, temple.TempleTypeIndex));
      continue;
    }
    // TEMPLE_01 has the value 2, so a temple index of 2 gives 4, which is TEMPLE_03.
    add(static_cast<BuffInfoType>(static_cast<int>(BuffInfoType::TEMPLE_01) + temple.TempleTypeIndex), temple.Level);
  }
}

void UIViewFixedHUD::Init(const FighterList& allyCharacterList, const std::string& dungeonId, int dungeonFloor) {
  dungeonNameText->SetText(IngameController::HandedOver().IsChampionArena ? UiText("title_champion_arena")
                                                                          : EntityText(dungeonId));
  // A floor of -1 means that there is none to name, and an arena shows none even if one is passed.
  const bool hasFloors = dungeonFloor != -1 && !Contains(dungeonId, "arena");
  dungeonFloorText->SetText(hasFloors ? Format("{0}F", dungeonFloor) : "");
  dungeonFloorText->SetActive(hasFloors);

  // A card reports its hero as an index into this list, so the cards below must be given their
  // indices in the same order.
  allyCharacterIdentityList = allyCharacterList;
  for (int i = 0; i < std::ssize(skillSelectionItemList); ++i) {
    ListItemSkillSelection& card = *skillSelectionItemList[i];
    if (i < std::ssize(allyCharacterList)) {
      // The action is dereferenced at once, so a fighter must have one before it is passed in.
      card.Init(i, *allyCharacterList[i], *allyCharacterList[i]->characterAction);
    } else {
      card.Hide();
    }
    // Moving each card to the front reverses them: cards 0, 1 and 2 end up in the order 2, 1, 0.
    card.SetSiblingIndex(0);  // The front line is on the right, as on the field.
  }
}

void UIViewFixedHUD::RefreshWave(int wave) {
  waveInfoText->SetText(wave == kNoWaves ? "" : Format("WAVE {0}/{1}", wave, BattleModel::kWaveCount));
  waveInfoText->SetActive(wave != kNoWaves);
}

void UIViewFixedHUD::RefreshLeftTime(int leftTime) {
  leftTimeText->SetText(Format("{0}s", leftTime));
  // Exactly ten seconds already takes the hurry colour.
  leftTimeText->tint = leftTime <= kHurrySeconds ? hurryColor : kWhite;
}

void UIViewFixedHUD::ShowAnnounce(const std::string& message) {
  announce->SetActive(true);
  announceText->SetText(message);
  guildBuffAllyText->SetText(GuildBuffLine(IngameController::HandedOver().AllyGuildBuffPower));
  guildBuffEnemyText->SetText(GuildBuffLine(IngameController::HandedOver().EnemyGuildBuffPower));
  // A fade-out still running would keep pulling the opacity down and then clear the new message.
  announce_fade_.Stop();
  announce_fade_ = TweenTo(*this, announce->alpha, 1, kAnnounceFadeSeconds);
}

void UIViewFixedHUD::HideAnnounce() {
  announce_fade_.Stop();
  announce_fade_ = Start(HideAnnounceCoroutine());
}

Routine UIViewFixedHUD::HideAnnounceCoroutine() {
  // Starts from the opacity of the moment, so hiding halfway through a fade-in does not jump: from
  // 0.6, a t of 0.5 gives 0.3.
  const float from = announce->alpha;
  co_await Tween(kAnnounceFadeSeconds, Ease::Out, [this, from](float t) { announce->alpha = from * (1 - t); });
  // The text goes after the fade, so that it stays readable while it fades.
  announceText->SetText("");
  announce->SetActive(false);
}

void UIViewFixedHUD::ShowSkillInfo(const CharacterIdentity& fighter, int skillIndex) {
  const auto& banners = fighter.IsAlly() ? skillInformationLeft : skillInformationRight;
  // A reference, so the choice is remembered for the fighter's own side. If banner 0 and then
  // banner 1 were started and both still move, last is 1 and the next skill takes 1 - 1 = 0, which
  // has been up longer. A side therefore needs two banners.
  int& last = fighter.IsAlly() ? lastSkillLeftInfoIndex : lastSkillRightInfoIndex;
  // A free banner, or else the older one.
  last = !banners[0]->IsAnimating() ? 0 : !banners[1]->IsAnimating() ? 1 : 1 - last;
  banners[last]->ShowInformation(fighter, skillIndex);
}

void UIViewFixedHUD::OnBossHPUpdate(int64_t bossHp, int64_t bossMaxHp) {
  bossHpSlider->SetRatio(static_cast<double>(bossHp), static_cast<double>(bossMaxHp));
  bossHpValueText->SetText(Format("({0}/{1})", bossHp, bossMaxHp));
}

void UIViewFixedHUD::OnSkillSelected(int characterIndex, int index) {
  // at() throws for an index outside the list that Init stored, where [] would read past its end.
  Controller().OnSkillSelect(*allyCharacterIdentityList.at(characterIndex), index);
}

void UIViewFixedHUD::ShowSpeed(int speed) {
  // A stored speed that we do not know still needs a button to get away from it.
  if (speed < 0 || speed >= std::ssize(buttonSpeedList)) speed = 0;
  // One button is visible at a time, the one for the current speed. A speed replaced by 0 above
  // changes the display alone, not the controller.
  for (int i = 0; i < std::ssize(buttonSpeedList); ++i) buttonSpeedList[i]->SetActive(i == speed);
}

void UIViewFixedHUD::OnSpeedButtonClicked(int speedValue) {
  // Refusing the speed falls back to 0 and still runs the lines below, so the controller and the
  // visible button agree.
  if (!MayUseSpeed(speedValue)) {
    Controller().ShowToast(UiText("message_2x_battle_speed_restriction", kSummonLevelForDoubleSpeed), true);
    speedValue = 0;
  }
  Controller().AdjustBattleSpeed(speedValue, false);
  ShowSpeed(speedValue);
}

void UIViewFixedHUD::OnAutoButtonClicked(bool isOn) {
  // Where the choice is forced on, the player's own stays as it is.
  if (buttonAuto->enabled && Preferences::GetInt(kAutoSkillKey) != isOn) Preferences::SetInt(kAutoSkillKey, isOn);
  autoText->color = isOn ? kWhite : disableButtonTintColor;
  Controller().OnAutoSkill(isOn);
}

void UIViewFixedHUD::OnBackButtonClicked() { Controller().GoBack(); }

void UIViewFixedHUD::OnAutoRetryToggle() { Options().IsAutoRetry = autoRetryToggle->IsOn(); }

}  // namespace lk
