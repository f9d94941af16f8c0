#pragma once

#include "core/ui/ui_popup.h"
#include "screens/modes_guild/dungeons/dungeon_outcome.h"

namespace lk {

class Figure;
class Slider;
class Text;

// One hero of the team, with the level and experience after the battle.
class ListItemResultCharacter : public Widget {
  OBJECT(ListItemResultCharacter, Widget);

  // `requiredExp` is 0 for a hero who has no next level.
  void UpdateEntity(const std::string& characterId, int level, int currentExp, int requiredExp, int addedExp);

 private:
  Ref<Figure> characterPreview;
  Ref<Text> levelText, expText;
  Ref<Slider> expSlider;
};

// Victory or defeat, and the experience of the account and the team.
class UIPopupDungeonResult : public UIPopup {
  OBJECT(UIPopupDungeonResult, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const DungeonOutcome& outcome, std::vector<std::string> characterIds);
  void Refresh() override;
  void Close() override;

 private:
  Routine RevealStars();

  Ref<Image> scenery;
  Ref<Widget> characterListParentTransform;
  Template<ListItemResultCharacter> listItemCharacterPrefab;
  Ref<Text> resultText, floorName, userLevelText, addedExpText, userExpInfoText;
  Ref<Slider> expSlider;
  std::vector<Ref<Node>> whenWon, whenLost, starList;
  Ref<Widget> levelUpMark;
  DungeonOutcome outcome_;
  std::vector<std::string> characterIdList;
};

}  // namespace lk
