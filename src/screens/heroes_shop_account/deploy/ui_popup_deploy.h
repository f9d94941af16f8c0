#pragma once

#include "core/records/hero.h"
#include "core/ui/ui_popup.h"
#include "screens/heroes_shop_account/deploy/deploy_options.h"

namespace lk {

class Button;
class HeroFilter;
class Figure;
class ListItemCharacterSimple;
class ListItemSlot;
class Text;

// Where the player puts a mode's team together and then starts its battle, or saves the team.
class UIPopupDeploy : public UIPopup {
  OBJECT(UIPopupDeploy, UIPopup);
  using DeployPopupAdditionalInfo = lk::DeployPopupAdditionalInfo;

  void Open() override { WarnNeedsValues(); }
  // Without a flag it is for a dungeon. Otherwise `dungeon` is the champion team (from 1), the mine team (from 0) or
  // the trade region, and `floor` the tower floor, the opponent or the trade slot.
  void OpenWithValues(int dungeon, int floor, bool tower, bool mineBattle, bool guildRaid, bool guildArena, bool arena,
                      bool championArena, bool trade, const DeployPopupAdditionalInfo& info, Action closeAction);
  void Refresh() override;
  void Close() override;
  void RefreshWithArrange();
  void CurrentPartySlotRefresh();

  SlotType GetSlotTypeToUse() const;
  bool CheckSelectedCharacterId(std::string_view id) const;
  bool IsTowerBattle() const { return isTowerBattle; }
  bool IsMineBattle() const { return isMineBattle; }
  bool IsGuildRaid() const { return isGuildRaid; }
  bool IsGuildArena() const { return isGuildArena; }
  bool IsArena() const { return isArena; }
  bool IsChampionArena() const { return isChampionArena; }
  bool IsTrade() const { return isTrade; }

  virtual void OnBattleStartButtonClicked();

 protected:
  int dungeonIndex = 0, floorIndex = 0;
  bool isTowerBattle = false, isMineBattle = false, isGuildRaid = false, isGuildArena = false, isArena = false,
       isChampionArena = false, isTrade = false;
  DeployPopupAdditionalInfo additionalInfo;
  Action onClose;

 private:
  // Heroes who are busy elsewhere in this mode.
  std::vector<std::string> HiddenCharacterIds() const;

  Ref<Widget> ownedCharacterListParentTransform, emptyListNote;
  Template<ListItemCharacterSimple> listItemCharacterSimplePrefab;
  Ref<HeroFilter> heroFilter;
  std::vector<Ref<ListItemSlot>> partySlotInfoList;
  std::vector<Ref<Figure>> partyPreviewList;
  Ref<Text> curentPartyPowerText;
  Ref<Button> battleStartButton;
  OptionalRef<Text> battleStartText;
};

}  // namespace lk
