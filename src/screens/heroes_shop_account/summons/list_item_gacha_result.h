#pragma once

#include "core/records/rewards.h"
#include "engine/ui/widget.h"

namespace lk {

class BlinkPulse;
class Image;
class Text;

// A summoned hero's card. It has three faces: the back, the hero, and the tokens of a duplicate.
class ListItemGachaResult : public Widget {
  OBJECT(ListItemGachaResult, Widget);

  // The card keeps its place in the row, unseen until it is dealt.
  void UpdateEntity(const std::string& id, int tokens);
  // Flies in from that pixel of the screen.
  void Deal(Vec2 from);
  // Flashes and turns edge on, ready for UnCover after `seconds`.
  void Blink(float seconds);
  void UnCover();
  void ShowCharacter() { Turn(false); }
  void ShowMemoryPieces() { Turn(true); }
  // A duplicate goes on turning between hero and tokens.
  void ShowSwitching();

  const std::string& CharacterId() const { return characterId; }
  int TokenCount() const { return tokenCount; }
  int CharacterStar() const { return characterStar; }

 private:
  void Turn(bool toTokens);
  Routine Switch();

  Ref<Widget> card, aura;
  Ref<Node> coverInfo, characterInfo, memoryPieceInfo, newMark, burst, twinkle;
  Ref<Image> thumbNail, baseImage, coverImage;
  Ref<Text> nameText, tokenCountText;
  std::vector<Ref<Node>> starList;
  // By star.
  std::vector<Sprite> baseSpriteList, coverSpriteList;
  std::vector<Color> auraColorList;
  Ref<BlinkPulse> coverBlink;
  RoutineHandle turning_;

  std::string characterId;
  int tokenCount = 0, characterStar = 1;
};

}  // namespace lk
