// The guild arena, the guild contest before the guild battle starts.

#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "screens/modes_guild/guild/ui_popup_guild.h"

namespace lk {

void OutgameController::InitForGuildArena(Callback<> onSuccess, Callback<> onFailure) {
  // Drops the opponents before telling the caller, so a failed request leaves an empty list and
  // the next opening asks again.
  const auto selectionFailed = Guard([onFailure] {
    Gateway().Guild.ArenaOpponentList.clear();
    if (onFailure) onFailure();
  });
  const auto refreshed = [=, this] {
    // Runs first so that the guild screen can be opened before the opponents arrive and redraw it.
    // A list that still has entries is kept, and no request is made.
    onSuccess();
    if (!Gateway().Guild.ArenaOpponentList.empty()) return;
    Gateway().GetGuildArenaOpponentList(Guard([this](int) { uiPopupGuild->RefreshOpponentList(); }), selectionFailed);
  };
  Gateway().RefreshGuildArena(CoveredGuildRefresh(refreshed), Failed("", onFailure));
}

void OutgameController::RefreshGuildArena(Callback<> onComplete) {
  Gateway().RefreshGuildArena(CoveredGuildRefresh(onComplete), Failed(""));
}

void OutgameController::RefreshGuildArenaOpponent() {
  ShowLoading();
  const auto listed = Guard([this](int index) {
    uiPopupGuild->RefreshOpponentList();
    // The callback takes an index and redraws the list on each call, but only index 0 takes the
    // loading away.
    if (index == 0) HideLoading();
  });
  Gateway().GetGuildArenaOpponentList(listed, Failed("", [this] {
                                        Gateway().Guild.ArenaOpponentList.clear();
                                        uiPopupGuild->RefreshOpponentList();
                                      }));
}

void OutgameController::GuildArenaStart(int opponentIndex) {
  const auto& opponents = Gateway().Guild.ArenaOpponentList;
  // An opponent whose team is not at hand cannot be fought, and its start report would spend a try for nothing.
  if (!HasTeam(opponents, opponentIndex)) return Alert("message_etc");
  // The opponent is copied into the callback, since the list may change before the reply and is
  // cleared once the battle is built. The clearing also makes InitForGuildArena fetch new
  // opponents.
  const auto build = [opponent = opponents[opponentIndex]] {
    InterSceneManager::Instance()->BuildGuildBattle(Gateway().User.ArenaGuildSlotInfo.ToCharacterInstanceModelList(),
                                                    *opponent.CharacterInstanceList, 0, opponent.GuildLevel,
                                                    opponent.AdventureGroupLevel, opponent.TempleData, 0, 0);
    Gateway().Guild.ArenaOpponentList.clear();
  };
  Gateway().ReportGuildArenaStart(CoveredGuildStart(build), OnGuildStartFailure());
}

void OutgameController::GuildArenaEnd(int damage, bool isSuspiciousIfWin) {
  // Success leads back through ShowGuildPopupBattle, which chooses again between the guild battle
  // and this arena by the current phase.
  Gateway().ReportGuildArenaEnd(damage, isSuspiciousIfWin,
                                CoveredGuildEnd(nullptr, &OutgameController::ShowGuildPopupBattle), BattleEndFailed());
}

}  // namespace lk
