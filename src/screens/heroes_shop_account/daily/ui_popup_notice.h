/*
 * Declares the news popup and its row; the popup holds the selection, and a row keeps just its
 * notice's id, which it hands back on a tap.
 */
#pragma once

#include "core/records/rewards.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Button;
class Image;
class Scroll;
class Text;

class ListItemNotice : public Widget {
  OBJECT(ListItemNotice, Widget);

  void UpdateEntity(const NoticeModel& notice, bool isNew, bool isSelected);
  void OnListItemClicked();

 private:
  Ref<Text> titleText, dateText;
  Ref<Node> newBdage;
  Ref<Image> background;
  // Indexed by the selected flag, so it needs two sprites: 0 for a plain row, 1 for the selected
  // one.
  std::vector<Sprite> backgroundSpriteList;
  Ref<Button> listItemButton;
  std::string noticeId;
};

// The news. Opening it counts as having read them all.
class UIPopupNotice : public UIPopup {
  OBJECT(UIPopupNotice, UIPopup);

  void Open() override;
  void Refresh() override;
  void Close() override;
  void SelectNotice(const std::string& id);

 private:
  Ref<Node> noticeListParentTransform, noItemText;
  Ref<Text> headlineText, contentTitle;
  Ref<Scroll> contentScroll;
  Template<ListItemNotice> listItemNoticePrefab;
  std::string selectedId;
};

}  // namespace lk
