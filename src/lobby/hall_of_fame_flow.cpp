#include "lobby/flow.h"
#include "screens/modes_guild/arenas/halls_of_fame.h"

namespace lk {
namespace {

void ShowLoaded(HallOfFame& hall) {
  if (!hall.IsActive()) return;
  hall.HideLoading();
  hall.Refresh();
}

}  // namespace

BIND(OutgameController, uiPopupHallOfFame, uiPopupHallOfFame2);

void OutgameController::ShowHallOfFamePopup() { uiPopupHallOfFame->Open(); }

void OutgameController::ShowHallOfFamePopup2() { uiPopupHallOfFame2->Open(); }

// The halls load without the cover and show no alert. A board that cannot be fetched ends the loading mark too,
// which would otherwise spin for as long as the hall is open, and shows no rows.
void OutgameController::RefreshHallOfFame() {
  const Action show = Guard([this] { ShowLoaded(*uiPopupHallOfFame); });
  Gateway().GetArenaRankingLeaderboardList([=] { Gateway().GetPlayerPowerRankingLeaderboardList(show, show); }, show);
}

void OutgameController::RefreshHallOfFame2() {
  const Action show = Guard([this] { ShowLoaded(*uiPopupHallOfFame2); });
  Gateway().GetGuildArenaRankingLeaderboardList(show, show);
}

}  // namespace lk
