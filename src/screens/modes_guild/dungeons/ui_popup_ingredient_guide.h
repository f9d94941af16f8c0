/*
 * Declares the ingredient popup and its clickable floor cell; the popup is opened with an
 * ingredient id through OpenWithValues.
 */
#pragma once

#include "core/ui/ui_popup.h"
#include "engine/ui/controls.h"

namespace lk {

class Scroll;
class Text;

class ListItemIngredientGuide : public Button {
  OBJECT(ListItemIngredientGuide, Button);

  void UpdateEntity(int dungeon, int floor, bool hard);
  void OnListItemIngredientGuideClicked();

 private:
  Ref<Text> dungeonName;
  Ref<Image> placeImage;
  Ref<Node> normalModeBadge, hardModeBadge;
  // The floor that a click opens, as last set by UpdateEntity together with the mode below.
  int dungeonIndex = 0, floorIndex = 0;
  bool isHard = false;
};

// The open floors on which an ingredient can be won.
class UIPopupIngredientGuide : public UIPopup {
  OBJECT(UIPopupIngredientGuide, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const std::string& id);
  void Refresh() override;

 private:
  Ref<Image> ingredientImage;
  Ref<Text> ingredientName;
  Ref<Widget> listParentTransform;
  Template<ListItemIngredientGuide> listItemIngredientGuidePrefab;
  Ref<Scroll> rectTransform;
  Ref<Node> noGuideText;
  // Kept so that Refresh can rebuild the list without its caller.
  std::string ingredientId;
};

}  // namespace lk
