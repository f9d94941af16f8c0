/*
 * Animates the card of one summoned hero. UpdateEntity fills it and leaves it invisible, Deal
 * flies it in, Blink shakes it until it is edge on, and UnCover swaps the back for the hero.
 * ShowSwitching then keeps a duplicate turning.
 */
#include "screens/heroes_shop_account/summons/list_item_gacha_result.h"

#include <cmath>
#include "core/ui/blink_pulse.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/summons/first_star.h"

namespace lk {
namespace {

constexpr float kFlightSeconds = 0.45f, kTurnSeconds = 0.25f;

}  // namespace

BIND(ListItemGachaResult, card, aura, coverInfo, characterInfo, memoryPieceInfo, newMark, burst, twinkle, thumbNail,
     baseImage, coverImage, nameText, tokenCountText, starList, baseSpriteList, coverSpriteList, auraColorList,
     coverBlink);

void ListItemGachaResult::UpdateEntity(const std::string& id, int tokens) {
  characterId = id;
  tokenCount = tokens;
  characterStar = FirstStarOf(id);
  // Stars past the last sprite share its look: with 5 sprites, star 7 gives index 4. The star must
  // be at least 1, as 0 would wrap around and make at() throw.
  const size_t look = std::min<size_t>(characterStar, baseSpriteList.size()) - 1;
  baseImage->SetSprite(baseSpriteList.at(look));
  coverImage->SetSprite(coverSpriteList.at(look));
  aura->tint = auraColorList.at(look);
  twinkle->SetActive(look + 1 == baseSpriteList.size());
  thumbNail->SetSprite(FaceOf(id));
  nameText->SetText(NameOf(id));
  ShowFirst(starList, characterStar);
  newMark->SetActive(tokens == 0);
  tokenCountText->SetText(Format("x {0}", tokens));
  alpha = 0;
}

void ListItemGachaResult::Deal(Vec2 from) {
  // The start is an offset from the card's place in the row, so it shrinks to zero on arrival. The
  // card is fully opaque at a quarter of the way.
  Start(Tween(kFlightSeconds, Ease::Out, [this, start = PositionAtScreenPoint(from)](float t) {
    alpha = std::min(1.f, 4 * t);
    position = start * (1 - t);
    angles.z = 200 * (1 - t);
    scale = Vec2{1, 1} * (0.3f + 0.7f * t);
  }));
}

void ListItemGachaResult::Blink(float seconds) {
  coverBlink->Pulse(false);
  // The rarer the hero, the more the card trembles.
  turning_ = Start(Tween(seconds, Ease::Linear, [this](float t) {
    const float swell = 1 + 0.18f * t;
    // The width holds until the last quarter, then shrinks: the factor is 1 at t = 0.75, 0.4 at
    // 0.9 and 0 at the end.
    card->scale = {swell * std::min(1.f, 4 * (1 - t)), swell};
    // One star gives a factor of 0 and no tremble; three stars swing up to 5 either way.
    card->angles.z = std::sin(t * 40) * 2.5f * (characterStar - 1);
  }));
}

void ListItemGachaResult::UnCover() {
  coverInfo->SetActive(false);
  burst->SetActive(true);
  card->angles.z = 0;
  ShowCharacter();
}

void ListItemGachaResult::Turn(bool toTokens) {
  characterInfo->SetActive(!toTokens);
  memoryPieceInfo->SetActive(toTokens);
  // Stops a blink or turn still running, which would go on writing the same scale.
  turning_.Stop();
  card->scale.x = 0.1f;
  turning_ = TweenTo(*this, card->scale, {1, 1}, kTurnSeconds, Ease::OutBack);
}

void ListItemGachaResult::ShowSwitching() {
  if (tokenCount > 0) Start(Switch());
}

Routine ListItemGachaResult::Switch() {
  // Begins with the hero and has no end of its own.
  for (bool toTokens = false;; toTokens = !toTokens) {
    Turn(toTokens);
    co_await Seconds(1);
  }
}

}  // namespace lk
