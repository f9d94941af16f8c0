/*
 * Previews a hero without offering upgrades, using the real record if the hero is owned and an
 * invented one at full growth otherwise. Refresh chooses the record and keeps it for the skill
 * toasts.
 */
#include "screens/heroes_shop_account/heroes/ui_popup_lock_character_info.h"

#include "engine/audio/audio_source.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/skill_description.h"

namespace lk {
namespace {

// Gears are measured against the highest rank and skills against the highest hero level, hence the
// two different limits.
HeroPtr FullyGrown(const std::string& id) {
  const SettingModel& setting = Gateway().Setting;
  return MakeHero(id, {.Star = kMaxStar, .Rank = setting.MaxRank, .Level = setting.MaxLevel},
                  SlotInfoModel::AllAt(setting.MaxRank), SkillGrowthInfoModel::AllAt(setting.MaxLevel));
}

}  // namespace

BIND(UIPopupLockCharacterInfo, banner, detailStatInfoGroup, skillInfoList, fullGrowthNote, audioSource,
     OnSkillInfoButtonClicked);

void UIPopupLockCharacterInfo::OpenWithValues(const std::string& selectedCharacterId) {
  Base::Open();
  currentCharacterId = selectedCharacterId;
  Refresh();
  PlayCharacterKeyVoice();
}

void UIPopupLockCharacterInfo::Refresh() {
  const HeroPtr owned = Gateway().Inventory.GetPurchasedCharacterInfo(currentCharacterId);
  // An id neither owned nor in the catalogue leaves the last drawing and record as they were.
  if (!owned && !FindHero(Gateway().Catalog.CharacterList, currentCharacterId)) return;
  currentCharacter = owned ? owned : FullyGrown(currentCharacterId);
  fullGrowthNote->SetActive(!owned);
  banner->Show(*currentCharacter);
  detailStatInfoGroup->Show(*currentCharacter);
  for (int i = 0; i < kSkillCount; ++i) skillInfoList.at(i)->Show(*currentCharacter, i);
}

void UIPopupLockCharacterInfo::Close() {
  // The voice is cut only if the popup has really closed.
  if (TryClose()) audioSource->Stop();
}

void UIPopupLockCharacterInfo::OnSkillInfoButtonClicked(int skillNumber) {
  // Null until a Refresh has found a hero.
  if (currentCharacter) Lobby().ShowToast(SkillDescription(*currentCharacter, skillNumber), true);
}

}  // namespace lk
