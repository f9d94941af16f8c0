/*
 * Declares the popup that plays a summon's results. It needs values to open, keeps them for
 * Refresh, and shares three flags between its buttons, Close and the routines.
 */
#pragma once

#include "core/records/rewards.h"
#include "core/ui/ui_popup.h"
#include "engine/audio/audio_clip.h"

namespace lk {

class AudioSource;
class HeroShowcase;
class ListItemGachaResult;
class Slider;
class Text;

// Plays out a summon: the cards are dealt, turned one by one, and duplicates then pay their tokens.
class UIPopupGachaResult : public UIPopup {
  OBJECT(UIPopupGachaResult, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const GachaResultListModel& results, Action onClosed);
  void Refresh() override;
  void Close() override;
  // Only raises a flag; Preview acts on it and lowers it again.
  void OnSkipButtonClicked() { isSkipAsked = true; }
  void OnFullSkipButtonClicked() { isFullSkipAsked = true; }

 private:
  using Card = Ref<ListItemGachaResult>;

  Routine Present(int tokensToShow);
  Routine Preview(Card card);
  // Takes both arguments by value, since it filters the cards and counts the number up.
  Routine PayTokens(std::vector<Card> cards, int tokensToShow);

  Ref<Widget> itemListParentTransform, dealer;
  Template<ListItemGachaResult> gachaResultItemPrefab;
  // Applied to the whole list when there is exactly one result.
  float singleCardScale = 1;
  Ref<Node> backButton, fullSkipButton, gachaResultSingleTransform;
  Ref<HeroShowcase> showcase;
  std::vector<Sprite> previewBackgroundSpriteList;  // By star, from one.
  Ref<Text> expText, levelText, tokenText;
  Ref<Slider> expGauage;
  Ref<AudioSource> audioSource, voiceSource;
  AudioClip gachaAudioClip, tokenAudioClip, dealAudioClip;

  // A copy, so that Refresh can rebuild the cards and restart the show after the caller's list is
  // gone.
  GachaResultListModel gachaResultInfo;
  Action onComplete;
  // isShowing spans the whole of Present, from before the deal until after the tokens.
  bool isShowing = false, isSkipAsked = false, isFullSkipAsked = false;
};

}  // namespace lk
