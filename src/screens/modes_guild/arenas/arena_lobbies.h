/*
 * Declares the lobby screens of the ordinary and champion arenas on one shared base, with the rows
 * for their opponents. The base draws and each lobby supplies the data, through Opponents and its
 * own Refresh. Callers open a lobby with OpenWithValues, because plain Open only warns.
 */
#pragma once

#include "core/ui/ui_popup.h"
#include "screens/common/opponent_card.h"

namespace lk {

class Button;

class ListItemArenaOpponent : public OpponentCard {
  OBJECT(ListItemArenaOpponent, OpponentCard);

  // Virtual because the lobby holds all its rows as this type; a champion row must still get its
  // own drawing. Null stands for a row without an opponent.
  virtual void UpdateEntity(const LeaderboardParticipantModel* opponent) { Show(opponent); }
  virtual void OnChallengebuttonClicked();
};

class ListItemChampionArenaOpponent : public ListItemArenaOpponent {
  OBJECT(ListItemChampionArenaOpponent, ListItemArenaOpponent);

  void UpdateEntity(const LeaderboardParticipantModel* opponent) override;
  void OnChallengebuttonClicked() override;

 private:
  Ref<Text> serverNameText;
  // A copy, not a pointer into the gateway's list, so a challenge still has its opponent after
  // that list changes.
  LeaderboardParticipantModel opponent_;
};

// What the two arenas' screens share: the player's standing and defence beside three opponents.
class ArenaLobby : public UIPopup {
  OBJECT(ArenaLobby, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void Close() override;
  void RefreshOpponentList();

 protected:
  // Derived lobbies call this from OpenWithValues to open and draw in one step.
  void Present();
  // Returns a reference to the gateway's own list, so callers should read it at once and not keep
  // it over a refresh.
  virtual const std::vector<LeaderboardParticipantModel>& Opponents() const = 0;
  void ShowStanding(int rating, int position, const std::vector<struct CharacterSlotModel>& defenceTeams);
  void ShowAvailability(int triesLeft, int triesPerDay, int cooldown);

 private:
  Ref<Text> myRatingText, myRankText, defencePowerText, availabilityInfoText;
  // One row per defence team; ShowStanding needs at least as many rows as it is given teams.
  std::vector<Ref<TeamRow>> defenceTeamList;
  std::vector<Ref<ListItemArenaOpponent>> opponentList;
  Ref<Button> refreshOpponentButton;
};

class UIPopupArena : public ArenaLobby {
  OBJECT(UIPopupArena, ArenaLobby);

  void OpenWithValues();
  void Refresh() override;
  void RefreshArenaInformation();
  void RefreshArenaCooldownInformation();

  void OnReceiveRewardButtonClicked();
  void OnSetDefenceButtonClicked();
  void OnRefreshOpponentButtonClicked();
  void OnInfoButtonClicked();

 private:
  const std::vector<LeaderboardParticipantModel>& Opponents() const override;

  Ref<Text> rewardPerHourText, tokenText;
};

class UIPopupChampionArena : public ArenaLobby {
  OBJECT(UIPopupChampionArena, ArenaLobby);

  void OpenWithValues();
  void Refresh() override;
  void RefreshChampionArenaInformation();
  void RefreshChampionArenaCooldownInformation();

  void OnSetDefenceButtonClicked();
  void OnRefreshOpponentButtonClicked();
  void OnInfoButtonClicked();
  void OnLeaderboardButtonClicked();
  void OnBattleRecordButtonClicked();

 private:
  const std::vector<LeaderboardParticipantModel>& Opponents() const override;

  Ref<Text> leftTimeText;
};

}  // namespace lk
