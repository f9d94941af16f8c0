/*
 * Presents a hero with name, title, rank plate, aura, stars and an animated figure. Show fills it
 * in, and Cheer plays a one-time celebration after which the figure returns to its usual display.
 */
#include "screens/heroes_shop_account/heroes/hero_banner.h"

#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/heroes/gear_ids.h"
#include "screens/heroes_shop_account/heroes/hero_names.h"

namespace lk {

void ShowHolographic(Image& cover, int rank) {
  cover.color = kWhite.WithAlpha(UIManager::Instance()->GetHolographicPower(rank));
  // A fully transparent cover is switched off.
  cover.enabled = cover.color.a != 0;
}

BIND(HeroBanner, characterName, characterTitle, characterNameBackground, holographicCover, aura, tierColorList,
     itemBackgroundList, starList, characterPreview);

void HeroBanner::Show(const CharacterInstanceModel& hero) {
  characterName->SetText(RankedName(hero));
  characterTitle->SetText(TitleOf(hero.CharacterId));
  const size_t rank = hero.CharacterRank();
  // A rank without a plate of its own keeps the plate shown before.
  if (rank < itemBackgroundList.size()) characterNameBackground->SetSprite(itemBackgroundList[rank]);
  // Tiers start at 1 and the list at 0, so the list needs a colour for each tier in use.
  aura->tint = tierColorList.at(TierOf(hero.CharacterRank()) - 1);
  ShowHolographic(*holographicCover, hero.CharacterRank());
  ShowFirst(starList, hero.CharacterStar());
  heroId_ = hero.CharacterId;
  // A running celebration isn't cut short. Celebrate reads heroId_ after its wait, so it ends on
  // the hero shown last.
  if (!cheering_.IsRunning()) ShowOff(*characterPreview, heroId_);
}

void HeroBanner::Cheer() {
  characterPreview->Flash();
  // Another cheer during the celebration only flashes the figure.
  if (!cheering_.IsRunning()) cheering_ = Start(Celebrate());
}

Routine HeroBanner::Celebrate() {
  characterPreview->Play("clear", false);
  co_await Seconds(characterPreview->Length());
  ShowOff(*characterPreview, heroId_);
}

}  // namespace lk
