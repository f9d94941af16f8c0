/*
 * Shows a mine team's battle records as rows in a scrolling list. MineBattleLog picks one of two
 * prefabs for each record, and both share the row class ListItemMineBattleData, whose optional
 * parts may be absent from a prefab.
 */
#include "screens/modes_guild/mine_trade/mine_log.h"

#include "lobby/flow.h"

namespace lk {

BIND(ListItemMineBattleData, timeText, floorChangeInfoText, nameText, battleResultText, attackMark, defenceMark,
     battleResultTextColorList, floorChangeInfoTextColorList);

void ListItemMineBattleData::UpdateEntity(int timeStamp, const std::string& memberName, int floorNumber, bool isWin,
                                          bool isDefence) {
  timeText->SetText(HoursAgoText(timeStamp));
  // The parts tested for null here are optional, so one method can fill both the full and the
  // simple row.
  if (nameText) nameText->SetText(WithoutNickNameTail(memberName));
  if (attackMark) attackMark->SetActive(!isDefence);
  if (defenceMark) defenceMark->SetActive(isDefence);
  if (battleResultText) {
    battleResultText->SetText(UiText(isWin ? "mine_record_win" : "mine_record_lose"));
    battleResultText->color = battleResultTextColorList.at(isWin ? 0 : 1);
  }
  // The floor changes only when the attacker wins: an attack won gains a floor and a defence lost
  // gives one up. A defence won or an attack lost shows "-" in the third colour.
  const bool gained = isWin && !isDefence, lost = !isWin && isDefence;
  floorChangeInfoText->SetText(gained ? UiText("mine_record_floor_win", floorNumber)
                               : lost ? UiText("mine_record_floor_lose", floorNumber)
                                      : "-");
  floorChangeInfoText->color = floorChangeInfoTextColorList.at(gained ? 0 : lost ? 1 : 2);
}

BIND(MineBattleLog, scroll, listItemMineBattleDataParentTransform, emptyNote, listItemMineBattleDataPrefab,
     listItemMineBattleDataSimplePrefab);

void MineBattleLog::Show(const std::vector<MineBattleLogModel>& log) {
  listItemMineBattleDataParentTransform->Clear();
  for (const MineBattleLogModel& entry : log) {
    // A record without a name was an advance without a battle, so it gets the simple row.
    listItemMineBattleDataParentTransform
        ->Add(entry.Name.empty() ? listItemMineBattleDataSimplePrefab : listItemMineBattleDataPrefab)
        .UpdateEntity(entry.TimeStamp, entry.Name, entry.Floor, entry.Win, entry.IsDefense);
  }
  emptyNote->SetActive(log.empty());
  // Scrolling comes last because the end of the list depends on the rows just added.
  scroll->ScrollToEnd();
}

}  // namespace lk
