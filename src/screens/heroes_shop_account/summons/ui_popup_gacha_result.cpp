/*
 * Runs the summon result show as a coroutine. OpenWithValues stores the results and clears the
 * skip flags, then Refresh rebuilds the cards and starts Present, which awaits Preview for each
 * card and PayTokens at the end. The buttons do not touch the routine; they raise flags that it
 * reads at set points. While isShowing holds, Close only asks for a skip, and after that it leaves
 * for the main menu and runs the caller's callback.
 */
#include "screens/heroes_shop_account/summons/ui_popup_gacha_result.h"

#include "engine/audio/audio_source.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/hero_showcase.h"
#include "screens/heroes_shop_account/heroes/hero_voice.h"
#include "screens/heroes_shop_account/summons/list_item_gacha_result.h"

namespace lk {
namespace {

constexpr float kDealSeconds = 0.3f, kPauseSeconds = 0.5f, kBlinkSeconds = 0.5f, kEntranceSeconds = 1;
constexpr float kTokenSeconds = 0.15f;
constexpr int kCheeredStar = 3;

// The longest a preview lasts after its entrance, chosen by the language of the voices.
float VoiceSeconds() {
  switch (Options().VoiceMode()) {
    case OptionManager::VoiceModeType::ko: return 3;
    case OptionManager::VoiceModeType::ja: return 5;
    default: return 1;
  }
}

}  // namespace

BIND(UIPopupGachaResult, itemListParentTransform, dealer, gachaResultItemPrefab, singleCardScale, backButton,
     fullSkipButton, gachaResultSingleTransform, showcase, expText, levelText, tokenText, expGauage, audioSource,
     voiceSource, gachaAudioClip, tokenAudioClip, dealAudioClip, previewBackgroundSpriteList, OnSkipButtonClicked,
     OnFullSkipButtonClicked);

void UIPopupGachaResult::OpenWithValues(const GachaResultListModel& results, Action onClosed) {
  Base::Open();
  gachaResultInfo = results;
  onComplete = std::move(onClosed);
  // Cleared before Refresh starts the routine that reads them, or a skip from the last summon
  // would cut this one short.
  isSkipAsked = isFullSkipAsked = false;
  Refresh();
}

void UIPopupGachaResult::Refresh() {
  // An earlier show may still be running, and it holds cards that Clear is about to take off the
  // list.
  StopRoutines();
  // The inventory already includes this summon's tokens, so they are taken off again to find the
  // balance to count up from. With 50 held and results paying 0, 10 and 5, the text starts at 35.
  int tokensBefore = Gateway().Inventory.GachaToken;
  itemListParentTransform->Clear();
  for (const GachaResultModel& result : gachaResultInfo.GachaResultList) {
    itemListParentTransform->Add(gachaResultItemPrefab).UpdateEntity(result.CharacterId, result.Token);
    tokensBefore -= result.Token;
  }
  itemListParentTransform->scale = Vec2{1, 1} * (gachaResultInfo.GachaResultList.size() == 1 ? singleCardScale : 1);
  tokenText->SetText(AmountText(tokensBefore));

  const UserModel& user = Gateway().User;
  const int required = Gateway().SummonLevelBenefitInfo.RequiredExp.at(user.SummonLevel);
  expText->SetText(Format("EXP {0} / {1}", user.SummonExp, required));
  levelText->SetNumber(user.SummonLevel);
  expGauage->SetRatio(user.SummonExp, required);
  Start(Present(tokensBefore));
}

Routine UIPopupGachaResult::Present(int tokensToShow) {
  isShowing = true;
  gachaResultSingleTransform->SetActive(false);
  backButton->SetActive(false);
  fullSkipButton->SetActive(true);
  audioSource->PlayClip(gachaAudioClip);

  // The cards have only just been added, so the layout is brought up to date before screen
  // positions are read.
  ForceLayout();
  const std::vector<Card> cards = itemListParentTransform->Children<ListItemGachaResult>();
  for (const Card& card : cards) {
    card->Deal(dealer->ScreenRect().Center());
    audioSource->PlayOneShot(dealAudioClip);
    // Neither skip flag is looked at while dealing; ten cards take 3 seconds.
    co_await Seconds(kDealSeconds);
  }
  co_await Seconds(kPauseSeconds);

  for (const Card& card : cards) {
    card->Blink(kBlinkSeconds);
    co_await Seconds(kBlinkSeconds);
    card->UnCover();
    audioSource->PlayClip(gachaAudioClip);
    // A full skip drops the previews only. The remaining cards still blink and turn, half a second
    // each.
    if (isFullSkipAsked) {
      fullSkipButton->SetActive(false);
    } else {
      co_await Preview(card);
    }
  }

  co_await PayTokens(cards, tokensToShow);
  for (const Card& card : cards) card->ShowSwitching();
  backButton->SetActive(true);
  fullSkipButton->SetActive(false);
  // PayTokens counted on its own copy of the number, so the final text is taken from the
  // inventory.
  tokenText->SetText(AmountText(Gateway().Inventory.GachaToken));
  // Cleared last, so that Close cannot leave the popup before the tokens are paid.
  isShowing = false;
}

Routine UIPopupGachaResult::Preview(Card card) {
  const std::string id = card->CharacterId();
  AddWhitecard();
  gachaResultSingleTransform->SetActive(true);
  // Stars count from one, sprites from zero. With five backgrounds, a star of 7 is held to 5 and
  // takes index 4.
  const int star = std::clamp(card->CharacterStar(), 1, static_cast<int>(previewBackgroundSpriteList.size()));
  // A card without tokens is not a duplicate, so it gets the new hero caption.
  showcase->Present(previewBackgroundSpriteList.at(star - 1), id, TitleOf(id) + " " + NameOf(id),
                    card->TokenCount() == 0 ? UiText("summon_new_hero") : "", card->CharacterStar(),
                    card->CharacterStar() >= kCheeredStar);
  co_await Seconds(kEntranceSeconds);

  PlayKeyVoice(*voiceSource, id);
  // Both flags are polled once a frame, and not during the entrance. A skip pressed earlier, even
  // while dealing, stays raised until here and ends this preview right after its entrance.
  for (float passed = 0; passed < VoiceSeconds() && !isSkipAsked && !isFullSkipAsked; passed += Time().delta) {
    co_await NextFrame();
  }
  // One press skips one preview; the full skip flag stays up and shortens the ones that follow.
  isSkipAsked = false;
  voiceSource->Stop();
  gachaResultSingleTransform->SetActive(false);
}

Routine UIPopupGachaResult::PayTokens(std::vector<Card> cards, int tokensToShow) {
  // The cards came by value, so dropping those without tokens leaves the caller's list whole. If
  // none is left, the routine ends without a pause.
  std::erase_if(cards, [](const Card& card) { return card->TokenCount() == 0; });
  if (cards.empty()) co_return;
  co_await Seconds(kDealSeconds + kTokenSeconds);
  for (const Card& card : cards) {
    audioSource->PlayClip(tokenAudioClip);
    // Starting from 35, cards paying 10 and 5 show 45 and then 50.
    tokenText->SetText(AmountText(tokensToShow += card->TokenCount()));
    card->ShowMemoryPieces();
    co_await Seconds(kTokenSeconds);
  }
}

void UIPopupGachaResult::Close() {
  if (isShowing) return OnSkipButtonClicked();
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
  audioSource->Stop();
  // The callback is emptied before it runs, so it runs once and may itself open this popup with a
  // new one.
  if (onComplete) std::exchange(onComplete, {})();
}

}  // namespace lk
