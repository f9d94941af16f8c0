/*
 * Shows how a battle ended and leaves it, by itself or on a press. Both ShowResultPage overloads
 * go through Open, which fills the page and starts the coroutine that fades it in over the fixed
 * HUD and waits. After the wait the page quits if the player has retry on in a normal dungeon, or
 * if a series still goes on; otherwise it stays until confirmed.
 */
#include "battle/hud/ui_view_popup_hud.h"

#include "base/format.h"
#include "battle/combat/ingame_controller.h"
#include "battle/hud/ui_view_fixed_hud.h"
#include "battle/setup/inter_scene_manager.h"
#include "core/managers/option_manager.h"
#include "core/managers/texts.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/ui.h"

namespace lk {
namespace {

constexpr float kFadeSeconds = 0.5f, kReadingSeconds = 1.5f, kSecondsPerStar = 0.3f;

// Read anew at each call, so a change to the option while the page is up still counts.
bool RetriesByItself() { return Options().IsAutoRetry && IngameController::HandedOver().IsNormalDungeon(); }

}  // namespace

BIND(UIViewPopupHUD, resultPopup, celebration, starEmblem, winEmblem, loseEmblem, seriesEmblem, stars, starSound,
     resultTintImage, winTintColor, loseTintColor, resultText, OnConfirmButtonClicked);

void UIViewPopupHUD::ShowResultPage(bool didWin) {
  celebration->SetActive(didWin);
  if (!didWin) return Open(UiText("message_battle_lose"), loseTintColor, *loseEmblem, true);

  const bool earnsStars = IngameController::HandedOver().IsDungeon();
  Open(UiText("message_battle_win"), winTintColor, earnsStars ? *starEmblem : *winEmblem, true);
  // Runs alongside the fade that Open started. Three stars appear after about 0.3, 0.6 and 0.9
  // seconds, well before the page's two seconds are over.
  if (earnsStars) Start(AwardStars(InterSceneManager::Instance()->BattleResult.Stars()));
}

void UIViewPopupHUD::ShowResultPage(int winCount, int loseCount) {
  Open(UiText("arena_defense_win", winCount) + " " + UiText("arena_defense_lose", loseCount), kWhite, *seriesEmblem,
       false);
}

void UIViewPopupHUD::Open(std::string text, Color tint, Widget& emblem, bool isFullCompletion) {
  resultText->SetText(std::move(text));
  resultTintImage->color = tint;
  emblem.SetActive(true);
  // Made transparent before it is activated, so the page does not flash up at full opacity before
  // the fade.
  resultPopup->alpha = 0;
  resultPopup->SetActive(true);
  Start(ShowResultPageCoroutine(isFullCompletion));
}

Routine UIViewPopupHUD::ShowResultPageCoroutine(bool isFullCompletion) {
  Widget& toHideForResult = IngameController::Instance()->FixedHUD().ToHideForResult();
  toHideForResult.alpha = 0;
  toHideForResult.passive = true;
  // Capturing by reference works because the coroutine waits here, and its frame keeps the
  // captured names alive until the tween is done.
  co_await Tween(kFadeSeconds, Ease::Linear, [&](float t) {
    resultPopup->alpha = t;
    toHideForResult.alpha = 1 - t;
  });
  co_await Seconds(kReadingSeconds);
  // Set before the check below, so a page that stays can be left by a press from now on.
  has_waited_ = true;
  // Standings between the battles of a series move on without a press.
  if (RetriesByItself() || !isFullCompletion) IngameController::Instance()->OnQuit(false);
}

Routine UIViewPopupHUD::AwardStars(int count) {
  for (int i = 0; i < count; ++i) {
    co_await Seconds(kSecondsPerStar);
    // at() throws if more stars are awarded than the page has.
    stars.at(i)->SetActive(true);
    starSound->Play();
  }
}

void UIViewPopupHUD::OnConfirmButtonClicked() {
  // Before its wait a page that leaves by itself ignores the press; after it, the press leaves, so a page whose
  // retry was switched on too late is never stuck.
  if (has_waited_ || !RetriesByItself()) IngameController::Instance()->OnQuit(false);
}

}  // namespace lk
