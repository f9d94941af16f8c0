/*
 * Pairs the collection popup with the entry it creates from a template for each hero. The popup
 * decides which heroes appear and which are locked, and the entry draws one hero and answers its
 * own presses.
 */
#pragma once

#include "core/records/hero.h"
#include "core/ui/ui_popup.h"
#include "engine/ui/controls.h"

namespace lk {

class HeroFilter;
class HeroPortrait;
class Text;

class ListItemCharacter : public Widget {
  OBJECT(ListItemCharacter, Widget);

  void UpdateEntity(const CharacterInstanceModel& hero, bool isReddotOn, bool isLock);
  void OnCharaterButtonClicked();
  void OnUnlockButtonClicked();

 private:
  Ref<HeroPortrait> portrait;
  Ref<Text> firstNameText, lastNameText, powerText, memoryPieceInfo;
  // whenOwned and whenLocked are switched as opposites; whenUnlockable is set only for a locked
  // hero.
  std::vector<Ref<Node>> positionIconList, whenOwned, whenLocked, whenUnlockable;
  Ref<Node> reddot, lockPanel;
  Ref<Slider> memoryPieceInfoSlider;
  Color lockedTint;

  std::string currentCharacterId;
  // Worked out by UpdateEntity for a locked hero and read when the unlock button is pressed.
  bool hasEnoughPieces_ = false;
};

// The collection: the owned heroes, then the locked ones.
class UIPopupCharacterList : public UIPopup {
  OBJECT(UIPopupCharacterList, UIPopup);

  void Open() override;
  void Refresh() override;
  void Close() override;
  // Leaves the lobby's menu hidden.
  void Hide() { TryClose(); }

 private:
  Ref<HeroFilter> heroFilter;
  Ref<Text> ownedCountText;
  Ref<Widget> characterListParentTransform;
  Template<ListItemCharacter> listItemCharacterPrefab;
};

}  // namespace lk
