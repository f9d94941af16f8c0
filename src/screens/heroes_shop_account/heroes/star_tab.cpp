/*
 * Shows how far a hero is from the next star: filled sub-stars, memory pieces and gold against the
 * price, and a line of advice. Show redraws all of it from the hero and the inventory and keeps
 * the id for the upgrade button. A hero at the highest star has no next price, so that case takes
 * a branch of its own.
 */
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"
#include "screens/heroes_shop_account/heroes/hero_tabs.h"

namespace lk {
namespace {

constexpr int kPercentPerSubStar = 10;
constexpr float kOneStarSubStarStep = 105;  // Apart and from the left, for a hero of one star.

// Pieces are judged before gold, so a lack of gold is mentioned only once the pieces suffice. With
// too few pieces the advice depends on whether a sub-star has been reached.
std::string StarAdvice(const CharacterInstanceModel& hero, const StarUpInfoModel& price, int pieces) {
  if (pieces >= price.MP) {
    return Gateway().Inventory.Gold < price.GP ? UiText("message_not_enough_gold") : UiText("desc_star_upgrade_avail");
  }
  const int subStar = hero.CharacterSubStar();
  if (subStar == 0) return UiText("desc_memory_piece_not_enough");
  // The price in pieces is cut into kMaxSubStar + 1 equal shares, rounded down. If kMaxSubStar
  // were 4 and the price 103, a share would be 20, and two sub-stars would be reported as 40
  // pieces and 20 percent.
  return UiText("desc_sub_star_upgrade", subStar * (price.MP / (kMaxSubStar + 1)), subStar * kPercentPerSubStar);
}

}  // namespace

BIND(StarTab, starList, subStarList, subStarText, emptyStar, filledStar, emptyTextColor, filledTextColor,
     targetCharacterName, targetCharacterFace, memoryPieceInfo, memoryPieceInfoSlider, requireGold, onwedGold,
     starUpInfoText, starUpgradeButton, OnStarUpgradeButtonClicked);

void StarTab::Show(const CharacterInstanceModel& hero) {
  heroId = hero.CharacterId;
  const bool isAtTop = hero.CharacterStar() >= kMaxStar;
  ShowFirst(starList, hero.CharacterStar());
  PlaceSubStars(hero.CharacterStar());
  for (int i = 0; i < kMaxSubStar; ++i) {
    // Sub-stars fill from the left: with 2 of them, indexes 0 and 1 are filled.
    const bool isFilled = i < hero.CharacterSubStar();
    subStarList.at(i)->SetSprite(isFilled ? filledStar : emptyStar);
    subStarText.at(i)->color = isFilled ? filledTextColor : emptyTextColor;
  }
  targetCharacterName->SetText(NameOf(hero.CharacterId));
  targetCharacterFace->SetSprite(FaceOf(hero.CharacterId));
  onwedGold->SetText(AmountText(Gateway().Inventory.Gold));
  starUpInfoText->SetActive(!isAtTop);
  starUpgradeButton->interactable = IsAvailableUpgradeStar(hero);

  // The price of star + 1 is looked up only in the other branch, as there is none above kMaxStar;
  // here the slider is simply set full.
  if (isAtTop) {
    memoryPieceInfo->SetText("-");
    memoryPieceInfoSlider->SetValue(1);
    requireGold->SetText("-");
    Lobby().ShowToast(UiText("message_info_limit_star_upgrade"), true);
  } else {
    const StarUpInfoModel& price = Balance().GetStarUpInfo(hero.CharacterStar() + 1);
    const int pieces = Gateway().Inventory.OwnedMemoryPieceInfo.CountOf(hero.CharacterId);
    memoryPieceInfo->SetText(Format("{0}/{1}", pieces, price.MP));
    memoryPieceInfoSlider->SetRatio(pieces, price.MP);
    requireGold->SetText(AmountText(price.GP));
    starUpInfoText->SetText(StarAdvice(hero, price, pieces));
  }
  Lobby().ShowDialogue("star_01");
}

// A hero of one star has the sub-stars closer together; any other keeps them where the layout put them.
void StarTab::PlaceSubStars(int star) {
  // The places are recorded once, before the first SetX below. Read any later, they could be the
  // moved places of a one-star hero, and the original layout would be lost.
  if (subStarPlaces.empty()) {
    ForceLayout();  // For their sizes.
    for (const Ref<Image>& subStar : subStarList) subStarPlaces.push_back(subStar->shift().x);
  }
  for (size_t i = 0; i < subStarList.size(); ++i) {
    // Centres fall at 105, 210, 315 and so on. Half the width is taken off to get from the centre
    // to the edge that is set: an image 40 wide with its centre at 105 goes to 85.
    const float centre = kOneStarSubStarStep * static_cast<float>(i + 1);
    subStarList[i]->SetX(star == 1 ? centre - subStarList[i]->Size().x / 2 : subStarPlaces.at(i));
  }
}

void StarTab::OnStarUpgradeButtonClicked() { Lobby().StarUpgrade(heroId); }

}  // namespace lk
