/*
 * Draws the halls of fame for players and for guilds. Open first draws the boards the gateway
 * already holds, then asks the lobby for fresh ones, and starts the blinking text. The derived
 * halls supply the drawing and the request through Refresh and LoadBoards.
 */
#include "screens/modes_guild/arenas/halls_of_fame.h"

#include "lobby/flow.h"

namespace lk {
namespace {

constexpr size_t kHallRows = 10;

// Hides the text's parent, and so the whole entry, when no value has been stored under the key.
void ShowStored(Text& text, std::string_view key) {
  text.parent()->SetActive(Preferences::HasKey(key));
  text.SetText(Preferences::GetString(key));
}

}  // namespace

BIND(HallOfFame, titleText, loadingImage, blinkText);

void HallOfFame::Open() {
  Base::Open();
  Refresh();
  LoadBoards();
  // The old routine is stopped first, or reopening would leave two loops setting the same alpha.
  blinking_.Stop();
  blinking_ = Start(Blink());
}

void HallOfFame::HideLoading() { loadingImage->SetActive(false); }

// Never ends by itself. Each blink is 0.5 seconds hidden and 0.5 shown, but every third stays
// shown for 1.5, so a round of three takes 4 seconds.
Routine HallOfFame::Blink() {
  constexpr float kShort = 0.5f, kLong = 1.5f;
  for (int blink = 1;; ++blink) {
    blinkText->alpha = 0;
    co_await Seconds(kShort);
    blinkText->alpha = 1;
    co_await Seconds(blink % 3 == 0 ? kLong : kShort);
  }
}

BIND(UIPopupHallOfFame, hallOfFameArenaRankingsList, hallOfFameTotalPowerList, listItemHallOfFameArenaRankingsPrefab,
     listItemHallOfFameTotalPowerPrefab, myInfoList, myNameTextList, myArenaRankingText, myTotalPowerText);

void UIPopupHallOfFame::Refresh() {
  const LeaderboardModel& boards = Gateway().Leaderboard;
  titleText->SetText(UiText("title_hall_of_fame", ServerNameText(Gateway().User.ServerId)));
  for (const auto& line : myInfoList) {
    // The player's own lines stay hidden until both boards have entries; one filled board is not
    // enough.
    line->SetActive(!boards.ArenaRankingList.empty() && !boards.PlayerPowerRankingList.empty());
  }
  for (const auto& text : myNameTextList) text->SetText(Gateway().User.NickNameWithoutTail());
  ShowStored(*myArenaRankingText, "last_elo_rating");
  ShowStored(*myTotalPowerText, "last_total_power");
  ListPlayers(*hallOfFameArenaRankingsList, listItemHallOfFameArenaRankingsPrefab, boards.ArenaRankingList, kHallRows);
  ListPlayers(*hallOfFameTotalPowerList, listItemHallOfFameTotalPowerPrefab, boards.PlayerPowerRankingList, kHallRows);
}

void UIPopupHallOfFame::LoadBoards() { Lobby().RefreshHallOfFame(); }

BIND(UIPopupHallOfFame2, hallOfFameGuildArenaRankingsList, listItemHallOfFameGuildArenaRankingsPrefab);

void UIPopupHallOfFame2::Refresh() {
  titleText->SetText(UiText("title_hall_of_fame_2", ServerNameText(Gateway().User.ServerId)));
  hallOfFameGuildArenaRankingsList->Clear();
  for (const LeaderboardParticipantModel& guild : Gateway().Leaderboard.GuildArenaRankingList) {
    hallOfFameGuildArenaRankingsList->Add(listItemHallOfFameGuildArenaRankingsPrefab)
        .Show(guild.Position, guild.GuildName, Format("{0}k", guild.ScoreValue), guild.NickNameWithoutTail());
  }
}

void UIPopupHallOfFame2::LoadBoards() { Lobby().RefreshHallOfFame2(); }

}  // namespace lk
