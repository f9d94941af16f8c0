/*
 * Dresses a portrait for a hero or monster: the rank picks the ground, the frame and the strength
 * of the holographic cover, the id the face. The overload for a hero only unpacks its values for
 * the other one. The free functions serve other screens too, with rows of marks, animated figures
 * and faces.
 */
#include "screens/common/hero_portrait.h"

#include "base/format.h"
#include "core/balance/balance_tables.h"
#include "core/balance/rules_context.h"
#include "core/records/hero.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/figure.h"
#include "engine/ui/ui.h"
#include "screens/common/texts.h"

namespace lk {

BIND(HeroPortrait, design, background, thumbNail, holographicCover, frame, backgroundList, frameList, levelText,
     starList);

void HeroPortrait::Show(std::string_view id, int level, int rank, int star) {
  // A rank past the last picture uses the last one: with five backgrounds, rank 7 gives index 4.
  // The list must not be empty, or the upper bound of the clamp would fall below the lower.
  const int look = std::clamp(rank, 0, static_cast<int>(backgroundList.size()) - 1);
  background->SetSprite(backgroundList[look]);
  frame->SetSprite(frameList.at(look));
  holographicCover->color = kWhite.WithAlpha(UIManager::Instance()->GetHolographicPower(rank));
  holographicCover->enabled = holographicCover->color.a != 0;
  thumbNail->SetSprite(id.empty() ? Sprite() : FaceOf(id));
  levelText->SetText(level > 0 ? LevelText(level) : "");
  ShowFirst(starList, star);
}

void HeroPortrait::Show(const CharacterInstanceModel& hero) {
  Show(hero.CharacterId, hero.CharacterLevel(), hero.CharacterRank(), hero.CharacterStar());
}

void HeroPortrait::ArrangeContent(const Rect& inner) {
  Base::ArrangeContent(inner);
  // The shorter side decides, so the design is never wider than the space: 100 by 120 with a
  // design 200 wide gives a scale of 0.5.
  design->scale = Vec2{1, 1} * (std::min(inner.w, inner.h) / design->Size().x);
}

void ShowFirst(const std::vector<Ref<Node>>& marks, int count) {
  // The count drops with each mark: 2 is compared as 2, 1, 0 and so on, which lights two. Zero or
  // less lights none.
  for (const Ref<Node>& mark : marks) mark->SetActive(count-- > 0);
}

bool ShowOff(Figure& figure, std::string_view id) {
  const CharacterVisualInfoModel* visual = Balance().GetCharacterVisual(id);
  if (!visual || !Sprite::Find(Format("Skins/{0}", id))) {
    // Showing the empty id takes away the hero that the figure held before.
    figure.Show("");
    return false;
  }
  constexpr int kLargeBody = 2;
  figure.Show(id, visual->DisplayAnimation);
  if (visual->BodyType == kLargeBody) {
    figure.SetSkeleton("large");
    figure.SetAnimation(visual->DisplayAnimation);
  }
  figure.pivot = {{0.5f, 1}};
  figure.scale = {visual->Scale, visual->Scale};
  return true;
}

Sprite FaceOf(std::string_view id) { return Sprite::Load(Format("Faces/face_{0}", id)); }

}  // namespace lk
