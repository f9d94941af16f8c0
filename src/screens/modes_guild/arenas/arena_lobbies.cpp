/*
 * Runs the two arena lobbies and their opponent rows. Opening a lobby goes through Present, which
 * calls the lobby's own Refresh; that reads the gateway's arena and user records and hands plain
 * numbers to the shared drawing methods. A click on a row goes the other way, through the reset
 * guard to the deploy screen. The lobbies hold no arena data themselves, so a redraw shows
 * whatever the gateway holds at that moment.
 */
#include "screens/modes_guild/arenas/arena_lobbies.h"

#include "lobby/flow.h"
#include "screens/common/list_item_slot.h"
#include "screens/common/ranking_row.h"
#include "screens/heroes_shop_account/deploy/ui_popup_deploy.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {
namespace {

// Challenges and defence set-up share this one call; only the opponent index and the IsDefence
// flag differ between them.
void DeployForArena(int opponentIndex, bool isDefence) {
  Lobby().ShowCharacterDeploy(1, opponentIndex, false, false, false, false, true, false, false,
                              {.IsDefence = isDefence}, {});
}

}  // namespace

BIND(ListItemArenaOpponent, OnChallengebuttonClicked);

void ListItemArenaOpponent::OnChallengebuttonClicked() {
  // The index is captured by value because the guard may run the action later, once the player has
  // confirmed, and the row may show another opponent by then.
  GuardResetSoon([index = opponentIndex] { DeployForArena(index, false); });
}

BIND(ListItemChampionArenaOpponent, serverNameText);

// Keeps a copy of the whole opponent for a later challenge. A null opponent resets that copy to an
// empty model, and the server name is written only when there is an opponent to read it from.
void ListItemChampionArenaOpponent::UpdateEntity(const LeaderboardParticipantModel* opponent) {
  Show(opponent);
  opponent_ = opponent ? *opponent : LeaderboardParticipantModel();
  if (opponent) serverNameText->SetText(ServerNameText(opponent->ServerId));
}

void ListItemChampionArenaOpponent::OnChallengebuttonClicked() {
  // The pointer handed on leads to the closure's own copy, so it is good only as long as the
  // action lives. The earlier limit leaves room for a champion series before the day turns.
  GuardResetSoon(
      [index = opponentIndex, opponent = opponent_] { Lobby().ShowCharacterDeployForArena(index, &opponent); },
      kLastSafeChampionMinute);
}

BIND(ArenaLobby, myRatingText, myRankText, defencePowerText, availabilityInfoText, defenceTeamList, opponentList,
     refreshOpponentButton);

void ArenaLobby::Close() {
  // The main menu comes back only when TryClose reports success; otherwise the lobby stays in
  // front.
  if (TryClose()) Lobby().uiViewOutgameMain->ShowMainMenu();
}

// The working way in for both lobbies, since Open only warns. Refresh is virtual, so this draws
// the derived lobby's content.
void ArenaLobby::Present() {
  Base::Open();
  Refresh();
}

void ArenaLobby::RefreshOpponentList() {
  const auto& opponents = Opponents();
  for (size_t i = 0; i < opponentList.size(); ++i) {
    // Rows beyond the end of the list get null: with two opponents and three rows, the third is
    // passed nullptr. Opponents beyond the last row are not shown.
    opponentList[i]->UpdateEntity(i < opponents.size() ? &opponents[i] : nullptr);
  }
  refreshOpponentButton->interactable = !opponents.empty();
}

// Takes one team from the ordinary arena and three from the champion arena. The power shown is the
// sum over all teams given, so 1200, 1000 and 800 show as 3000.
void ArenaLobby::ShowStanding(int rating, int position, const std::vector<CharacterSlotModel>& defenceTeams) {
  myRatingText->SetNumber(rating);
  myRankText->SetText(RankText(position));
  int power = 0;
  for (size_t i = 0; i < defenceTeams.size(); ++i) {
    // There must be at least as many team rows as teams, or at() throws.
    defenceTeamList.at(i)->ShowOwn(defenceTeams[i].ToCharacterInstanceModelList());
    power += defenceTeams[i].GetTotalPower();
  }
  defencePowerText->SetNumber(power);
}

// Picks one of four texts, by whether tries are left and whether a cooldown is running. Values 3,
// 5, 0 give the "now" text with 3 and 5; values 0, 5, 40 give the daily reset time together with
// the cooldown of 40.
void ArenaLobby::ShowAvailability(int triesLeft, int triesPerDay, int cooldown) {
  if (triesLeft != 0) {
    availabilityInfoText->SetText(cooldown > 0 ? UiText("arena_availability_info", triesLeft, triesPerDay, cooldown)
                                               : UiText("arena_availability_info_now", triesLeft, triesPerDay));
  } else {
    availabilityInfoText->SetText(cooldown > 0 ? UiText("arena_time_daily_reset", DailyResetClockText(), cooldown)
                                               : UiText("time_daily_reset", DailyResetClockText()));
  }
}

BIND(UIPopupArena, rewardPerHourText, tokenText, OnReceiveRewardButtonClicked, OnSetDefenceButtonClicked,
     OnRefreshOpponentButtonClicked, OnInfoButtonClicked);

void UIPopupArena::OpenWithValues() {
  Present();
  // Others are about to see the name, so this is the moment to choose one.
  if (Preferences::HasKey("is_auto_nickname") &&
      Preferences::GetString("is_auto_nickname") == Gateway().User.NickNameWithoutTail()) {
    Lobby().ShowNicknamePopup();
  }
  Lobby().ShowDialogue("arena_01");
}

void UIPopupArena::Refresh() {
  RefreshOpponentList();
  RefreshArenaInformation();
  RefreshArenaCooldownInformation();
}

void UIPopupArena::RefreshArenaInformation() {
  const ArenaModel& arena = Gateway().Arena;
  ShowStanding(arena.EloRating, arena.Position, {Gateway().User.ArenaDefenceSlotInfo});
  rewardPerHourText->SetText(UiText("arena_tokens_per_hour", arena.RewardRate));
  tokenText->SetText(AmountText(Gateway().Inventory.ArenaToken));
}

void UIPopupArena::RefreshArenaCooldownInformation() {
  const ArenaModel& arena = Gateway().Arena;
  ShowAvailability(arena.DailyLimitLeft, arena.DailyLimitMaxCount, arena.CooldownLeft);
}

// Makes no claim call of its own; it only asks the lobby to refresh the arena.
void UIPopupArena::OnReceiveRewardButtonClicked() { Lobby().RefreshArena(); }

// The index 0 picks no opponent here; the true flag marks this as defence. No reset warning is
// needed, as nothing is started.
void UIPopupArena::OnSetDefenceButtonClicked() { DeployForArena(0, true); }

void UIPopupArena::OnRefreshOpponentButtonClicked() {
  // The same condition that enables the button, checked again at the click.
  if (!Opponents().empty()) Lobby().RefreshOpponent();
}

void UIPopupArena::OnInfoButtonClicked() { Lobby().ShowGenericInfo(UiText("message_arena_info")); }

const std::vector<LeaderboardParticipantModel>& UIPopupArena::Opponents() const {
  return Gateway().Arena.ArenaOpponentList;
}

BIND(UIPopupChampionArena, leftTimeText, OnSetDefenceButtonClicked, OnRefreshOpponentButtonClicked, OnInfoButtonClicked,
     OnLeaderboardButtonClicked, OnBattleRecordButtonClicked);

void UIPopupChampionArena::OpenWithValues() { Present(); }

void UIPopupChampionArena::Refresh() {
  RefreshOpponentList();
  RefreshChampionArenaInformation();
  RefreshChampionArenaCooldownInformation();
}

void UIPopupChampionArena::RefreshChampionArenaInformation() {
  const ChampionArenaModel& arena = Gateway().ChampionArena;
  const ThreeTeamCharacterSlotModel& defence = Gateway().User.ArenaChampionDefenceSlotInfo;
  ShowStanding(arena.EloRating, arena.Position, {defence.Team(0), defence.Team(1), defence.Team(2)});
}

void UIPopupChampionArena::RefreshChampionArenaCooldownInformation() {
  const ChampionArenaModel& arena = Gateway().ChampionArena;
  // The champion arena passes a cooldown of 0, so only the two texts without a cooldown can
  // appear.
  ShowAvailability(arena.DailyLimitLeft, arena.DailyLimitMaxCount, 0);
  leftTimeText->SetText(SeasonTimeLeftText());
}

// A null opponent, in place of the copy a challenge passes, goes with setting the defence.
void UIPopupChampionArena::OnSetDefenceButtonClicked() { Lobby().ShowCharacterDeployForArena(0, nullptr); }

void UIPopupChampionArena::OnRefreshOpponentButtonClicked() {
  if (!Opponents().empty()) Lobby().RefreshChampionOpponent();
}

void UIPopupChampionArena::OnInfoButtonClicked() {
  const std::vector<int>& gems = Gateway().Setting.ChampionArenaRewardGemList;
  // The text takes seven amounts, so a shorter list shows nothing rather than reading past its
  // end.
  if (gems.size() < 7) return;
  Lobby().ShowGenericInfo(
      UiText("message_champion_arena_info", gems[0], gems[1], gems[2], gems[3], gems[4], gems[5], gems[6]));
}

void UIPopupChampionArena::OnLeaderboardButtonClicked() { Lobby().ShowChampionArenaLeaderBoardPopup(); }

void UIPopupChampionArena::OnBattleRecordButtonClicked() { Lobby().ShowChampionArenaBattleRecordPopup(); }

const std::vector<LeaderboardParticipantModel>& UIPopupChampionArena::Opponents() const {
  return Gateway().ChampionArena.ArenaOpponentList;
}

}  // namespace lk
