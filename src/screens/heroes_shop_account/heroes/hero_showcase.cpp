#include "screens/heroes_shop_account/heroes/hero_showcase.h"

#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"

namespace lk {

BIND(HeroShowcase, previewBackgroundImage, backdropImage, silhouette, characterPreview, previewNameText, captionText,
     previewStarList, confetti);

void HeroShowcase::Present(const Sprite& backdrop, std::string_view heroId, std::string name, std::string caption,
                           int stars, bool isCheered) {
  SetActive(false);  // Starts its particles and motions afresh.
  SetActive(true);
  backdropImage->SetSprite(backdrop);
  ShowOff(*characterPreview, heroId);
  previewNameText->SetText(std::move(name));
  captionText->SetText(std::move(caption));
  confetti->SetActive(isCheered);
  ShowFirst(previewStarList, stars);
  Start(Enter());
}

// The hero stands as a shadow against the rising light, and then steps into it.
Routine HeroShowcase::Enter() {
  co_await Tween(1, Ease::Linear, [this](float t) {
    previewBackgroundImage->tint = {t, t, t, 1};
    const float lit = std::clamp(t * 4 - 3, 0.f, 1.f);
    silhouette->tint = {lit, lit, lit, 1};
    silhouette->scale = Vec2{1, 1} * (0.7f + 0.3f * Eased(Ease::OutBack, t));
  });
  characterPreview->Flash();
}

}  // namespace lk
