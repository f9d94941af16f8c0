/*
 * Lists the player's champion battles, one row each, from a record handed over on opening. The
 * popup keeps that record, so Refresh can rebuild the rows at any time without asking for it
 * again.
 */
#include "screens/modes_guild/arenas/champion_record.h"

#include "lobby/flow.h"

namespace lk {

BIND(ListItemChampionBattleData, nameText, battleResultText, scoreChangeText, timeText, changeIconList,
     battleTypeIconList, battleResultTextColorList, pastSeasonPanel);

void ListItemChampionBattleData::UpdateEntity(const std::string& name, int timeStamp, int scoreChangeValue, bool isWin,
                                              bool isDefense, bool isCurrentSeason) {
  nameText->SetText(WithoutNickNameTail(name));
  pastSeasonPanel->SetActive(!isCurrentSeason);
  battleTypeIconList.at(0)->SetActive(isDefense);
  battleTypeIconList.at(1)->SetActive(!isDefense);
  battleResultText->SetText(isWin ? UiText("mine_record_win") : UiText("mine_record_lose"));
  // Result and score change share one colour, chosen by the win and not by the sign of the change.
  battleResultText->color = scoreChangeText->color = battleResultTextColorList.at(isWin ? 0 : 1);
  changeIconList.at(0)->SetActive(scoreChangeValue < 0);
  // A change of 0 counts as up, so exactly one of the two icons shows.
  changeIconList.at(1)->SetActive(scoreChangeValue >= 0);
  // The icon carries the sign: -12 shows the down icon and 12.
  scoreChangeText->SetNumber(std::abs(scoreChangeValue));
  timeText->SetText(HoursAgoText(timeStamp));
}

BIND(UIPopupChampionArenaDefenceResult, battleDataListParentTransform, emptyNotice, listItemChampionBattleDataPrefab);

void UIPopupChampionArenaDefenceResult::OpenWithValues(std::vector<ChampionArenaLogModel> record) {
  Base::Open();
  championArenaBattleRecord = std::move(record);
  Refresh();
}

void UIPopupChampionArenaDefenceResult::Refresh() {
  // Without this, a second Refresh would add every battle again.
  battleDataListParentTransform->Clear();
  for (const ChampionArenaLogModel& battle : championArenaBattleRecord) {
    battleDataListParentTransform->Add(listItemChampionBattleDataPrefab)
        .UpdateEntity(battle.Name, battle.TimeStamp / kSecondsPerHour, battle.EloChange, battle.Win, battle.IsDefense,
                      battle.Season == Gateway().ChampionArena.CurrentSeason);
  }
  emptyNotice->SetActive(championArenaBattleRecord.empty());
  FocusItems();
}

// The newest battle is at the bottom, so the list opens there.
void UIPopupChampionArenaDefenceResult::FocusItems() { battleDataListParentTransform->Above<Scroll>()->ScrollToEnd(); }

}  // namespace lk
