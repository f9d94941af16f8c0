/*
 * Draws the champion leaderboard and both halls of fame from the rankings the gateway holds.
 * Player boards go through ListPlayers, which rebuilds a list from nothing; the guild board builds
 * its own rows because they carry an extra name. The leaderboard only shows what is already there,
 * while a hall also asks the lobby for fresh boards each time it opens.
 */
#include "screens/modes_guild/arenas/rankings.h"

#include "lobby/flow.h"

namespace lk {
namespace {

// The least number of rows on a player board in the hall, not a limit.
constexpr size_t kHallRows = 10;

// Replaces the list's content with one row per player, then adds blank rows up to leastRows. With
// 3 players and a least of 10 it adds 7 blanks; with 12 players, or a least of 0, it adds none.
void ListPlayers(Widget& list, const Template<RankingRow>& row, const std::vector<LeaderboardParticipantModel>& players,
                 size_t leastRows) {
  list.Clear();
  for (const LeaderboardParticipantModel& player : players) {
    list.Add(row).Show(player.Position, player.NickNameWithoutTail(), std::to_string(player.ScoreValue));
  }
  for (size_t i = players.size(); i < leastRows; ++i) list.Add(row).Show(0, "", "");
}

void ShowStored(Text& text, std::string_view key) {
  // The parent is switched rather than the text, so whatever stands beside the value disappears
  // with it.
  text.parent()->SetActive(Preferences::HasKey(key));
  text.SetText(Preferences::GetString(key));
}

}  // namespace

BIND(UIPopupChampionArenaLeaderboard, titleText, myScoreValueText, myRankText, myNameText,
     championArenaRankingListParentTransform, listItemChampionArenaRankingPrefab);

void UIPopupChampionArenaLeaderboard::OpenWithValues(int myRank, int myScore) {
  Base::Open();
  // The title counts from the configured starting season, so current 8 and starting 5 give 3.
  const int season = Gateway().ChampionArena.CurrentSeason - Gateway().Setting.ChampionArenaStartingSeason;
  titleText->SetText(UiText("title_champion_arena_leaderboard", season));
  myRankText->SetText(RankText(myRank));
  myScoreValueText->SetNumber(myScore);
  myNameText->SetText(Gateway().User.NickNameWithoutTail());
  // Comes after Base::Open and fills the list; the rank and score above are not kept, so a later
  // Refresh leaves them as they are.
  Refresh();
}

void UIPopupChampionArenaLeaderboard::Refresh() {
  ListPlayers(*championArenaRankingListParentTransform, listItemChampionArenaRankingPrefab,
              Gateway().Leaderboard.ChampionArenaRankingList, 0);
  FocusItems();
}

void UIPopupChampionArenaLeaderboard::FocusItems() {
  championArenaRankingListParentTransform->Above<Scroll>()->ScrollToStart();
}

BIND(HallOfFame, titleText, loadingImage, blinkText);

void HallOfFame::Open() {
  Base::Open();
  // Drawing before loading gives the player the cached boards at once instead of an empty hall.
  Refresh();
  LoadBoards();
  // A hall may be opened again while its last routine still runs; stopping that one keeps a single
  // loop on the text.
  blinking_.Stop();
  blinking_ = Start(Blink());
}

void HallOfFame::HideLoading() { loadingImage->SetActive(false); }

Routine HallOfFame::Blink() {
  constexpr float kShort = 0.5f, kLong = 1.5f;
  for (int blink = 1;; ++blink) {
    blinkText->alpha = 0;
    co_await Seconds(kShort);
    blinkText->alpha = 1;
    // Blinks 3, 6, 9 and so on hold the text for 1.5 seconds, the others for 0.5.
    co_await Seconds(blink % 3 == 0 ? kLong : kShort);
  }
}

BIND(UIPopupHallOfFame, hallOfFameArenaRankingsList, hallOfFameTotalPowerList, listItemHallOfFameArenaRankingsPrefab,
     listItemHallOfFameTotalPowerPrefab, myInfoList, myNameTextList, myArenaRankingText, myTotalPowerText);

void UIPopupHallOfFame::Refresh() {
  const LeaderboardModel& boards = Gateway().Leaderboard;
  titleText->SetText(UiText("title_hall_of_fame", ServerNameText(Gateway().User.ServerId)));
  for (const auto& line : myInfoList) {
    // Needs both boards: with ratings loaded but no power ranking, the player's lines stay hidden.
    line->SetActive(!boards.ArenaRankingList.empty() && !boards.PlayerPowerRankingList.empty());
  }
  for (const auto& text : myNameTextList) text->SetText(Gateway().User.NickNameWithoutTail());
  // These two values come from local preferences, not from the boards, so they can differ from
  // what the rankings show.
  ShowStored(*myArenaRankingText, "last_elo_rating");
  ShowStored(*myTotalPowerText, "last_total_power");
  ListPlayers(*hallOfFameArenaRankingsList, listItemHallOfFameArenaRankingsPrefab, boards.ArenaRankingList, kHallRows);
  ListPlayers(*hallOfFameTotalPowerList, listItemHallOfFameTotalPowerPrefab, boards.PlayerPowerRankingList, kHallRows);
}

void UIPopupHallOfFame::LoadBoards() { Lobby().RefreshHallOfFame(); }

BIND(UIPopupHallOfFame2, hallOfFameGuildArenaRankingsList, listItemHallOfFameGuildArenaRankingsPrefab);

void UIPopupHallOfFame2::Refresh() {
  titleText->SetText(UiText("title_hall_of_fame_2", ServerNameText(Gateway().User.ServerId)));
  // Clearing first keeps a redraw with fresh data from adding to the old rows.
  hallOfFameGuildArenaRankingsList->Clear();
  for (const LeaderboardParticipantModel& guild : Gateway().Leaderboard.GuildArenaRankingList) {
    hallOfFameGuildArenaRankingsList->Add(listItemHallOfFameGuildArenaRankingsPrefab)
        .Show(guild.Position, guild.GuildName, Format("{0}k", guild.ScoreValue), guild.NickNameWithoutTail());
  }
}

void UIPopupHallOfFame2::LoadBoards() { Lobby().RefreshHallOfFame2(); }

}  // namespace lk
