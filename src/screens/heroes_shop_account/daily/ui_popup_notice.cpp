/*
 * Shows the notices as a list, with the selected one's headline and text beside it. Open picks the
 * first notice and a tapped row picks its own, both through SelectNotice, which stores the id and
 * has Refresh rebuild the rows from the gateway's list. Each rebuild also moves the stored
 * last-read time up to the latest notice.
 */
#include "screens/heroes_shop_account/daily/ui_popup_notice.h"

#include "lobby/flow.h"

namespace lk {
namespace {

constexpr std::string_view kLastReadKey = "last_read_notice_time_stamp";
constexpr int64_t kNewSeconds = 3 * kSecondsPerDay;

}  // namespace

BIND(ListItemNotice, titleText, dateText, newBdage, background, backgroundSpriteList, listItemButton,
     OnListItemClicked);

void ListItemNotice::UpdateEntity(const NoticeModel& notice, bool isNew, bool isSelected) {
  noticeId = notice.Id;
  titleText->SetText(notice.TitleText);
  dateText->SetText(notice.TimeText);
  newBdage->SetActive(isNew);
  background->SetSprite(backgroundSpriteList.at(isSelected));
  // The selected row can't be tapped again, as it is already the one shown.
  listItemButton->enabled = !isSelected;
}

void ListItemNotice::OnListItemClicked() { Lobby().uiPopupNotice->SelectNotice(noticeId); }

BIND(UIPopupNotice, noticeListParentTransform, noItemText, headlineText, contentTitle, contentScroll,
     listItemNoticePrefab);

void UIPopupNotice::Open() {
  Base::Open();
  const auto& notices = Gateway().NoticeList;
  SelectNotice(notices.empty() ? "" : notices.front().Id);
}

void UIPopupNotice::Refresh() {
  noticeListParentTransform->Clear();
  noItemText->SetActive(Gateway().NoticeList.empty());
  for (const NoticeModel& notice : Gateway().NoticeList) {
    // The stored time only rises, so the list may come in any order.
    if (Preferences::GetInt(kLastReadKey) < notice.TimeSeconds) Preferences::SetInt(kLastReadKey, notice.TimeSeconds);
    const bool isSelected = notice.Id == selectedId;
    if (isSelected) {
      headlineText->SetText(notice.TitleText);
      contentTitle->SetText(notice.ContentText);
    }
    // The distance counts both ways: a notice dated two days ahead is new, as is one exactly three
    // days old.
    const int64_t age = std::abs(static_cast<int64_t>(Clock::EpochSeconds()) - notice.TimeSeconds);
    noticeListParentTransform->Add(listItemNoticePrefab).UpdateEntity(notice, age <= kNewSeconds, isSelected);
  }
}

void UIPopupNotice::Close() {
  // A refused close leaves the main view as it is.
  if (TryClose()) Lobby().RefreshMainView();
}

void UIPopupNotice::SelectNotice(const std::string& id) {
  selectedId = id;
  Refresh();
  contentScroll->ScrollToStart();
}

}  // namespace lk
