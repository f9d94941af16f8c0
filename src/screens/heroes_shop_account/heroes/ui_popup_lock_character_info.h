#pragma once

#include "core/ui/ui_popup.h"
#include "engine/audio/audio_source.h"
#include "screens/heroes_shop_account/heroes/hero_banner.h"
#include "screens/heroes_shop_account/heroes/hero_stat_panel.h"
#include "screens/heroes_shop_account/heroes/hero_voice.h"
#include "screens/heroes_shop_account/heroes/ui_skill_info.h"

namespace lk {

// A hero to look at: an owned one as they are, any other at the top of every growth track.
class UIPopupLockCharacterInfo : public UIPopup {
  OBJECT(UIPopupLockCharacterInfo, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const std::string& selectedCharacterId);
  void Refresh() override;
  void Close() override;
  void PlayCharacterKeyVoice() { PlayKeyVoice(*audioSource, currentCharacterId); }
  void OnSkillInfoButtonClicked(int skillNumber);

 private:
  Ref<HeroBanner> banner;
  Ref<HeroStatPanel> detailStatInfoGroup;
  std::vector<Ref<UISkillInfo>> skillInfoList;
  Ref<Node> fullGrowthNote;
  Ref<AudioSource> audioSource;

  std::string currentCharacterId;
  HeroPtr currentCharacter;
};

}  // namespace lk
