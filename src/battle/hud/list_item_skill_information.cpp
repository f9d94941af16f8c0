/*
 * Fills a banner with a fighter's face and one skill's picture and name, then slides it in, holds
 * it and slides it out. ShowInformation starts the coroutine, and ShowAt turns its progress into
 * place and opacity.
 */
#include "battle/hud/list_item_skill_information.h"

#include "battle/combat/character_action.h"
#include "core/balance/rows.h"
#include "core/managers/texts.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr float kSlideSeconds = 0.5f, kBannerSeconds = 3;

}  // namespace

BIND(ListItemSkillInformation, characterImage, skillImage, skillText, hidePosition);

void ListItemSkillInformation::ShowInformation(const CharacterIdentity& identity, int slot) {
  const std::string& skillId = identity.characterAction->GetSkillInfoModel(slot).SkillId;
  characterImage->SetSrc("Faces/face_" + identity.CharacterId);
  skillImage->SetSrc("Skills/" + skillId);
  skillText->SetText(EntityText(skillId));
  // Two slides at a time would both write the position and opacity, so the old one ends first.
  slide_.Stop();
  slide_ = Start(SlideCoroutine());
}

void ListItemSkillInformation::ShowAt(float share) {
  // With hidePosition at 600, a share of 0.25 gives 450 and a share of 1 gives 0.
  position.x = std::round(hidePosition * (1 - share));
  alpha = share > 0 ? 1 : 0;
}

Routine ListItemSkillInformation::SlideCoroutine() {
  co_await Tween(kSlideSeconds, Ease::Out, [this](float t) { ShowAt(t); });
  co_await Seconds(kBannerSeconds);
  co_await Tween(kSlideSeconds, Ease::Out, [this](float t) { ShowAt(1 - t); });
}

}  // namespace lk
