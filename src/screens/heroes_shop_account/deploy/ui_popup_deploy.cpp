/*
 * Runs the team screen that the game modes share: owned heroes to choose from, the team's places
 * with previews, its power and the start button. OpenWithValues stores the mode flags, and
 * GetSlotTypeToUse turns them into the slot type by which the list and the places find their team.
 * The team itself lives in the gateway's user record, so Refresh redraws from there and keeps no
 * copy. The start button passes the stored indices on to the lobby call of the mode.
 */
#include "screens/heroes_shop_account/deploy/ui_popup_deploy.h"

#include <algorithm>

#include "backend/server_network_manager.h"
#include "base/lists.h"
#include "core/managers/texts.h"
#include "engine/animation/figure.h"
#include "engine/ui/ui.h"
#include "lobby/outgame_controller.h"
#include "screens/common/hero_filter.h"
#include "screens/common/hero_portrait.h"
#include "screens/common/list_item_slot.h"
#include "screens/heroes_shop_account/deploy/list_item_character_simple.h"
#include "screens/modes_guild/day_rules/day_rules.h"

namespace lk {
namespace {

// The one of `count` slot types from `first` on; an index outside them means the last.
SlotType NthSlotType(SlotType first, int index, int count) {
  // The slot types of a group must have consecutive values. With a count of 4, index 1 gives the
  // second type, while 7 and -1 both give the fourth.
  return static_cast<SlotType>(static_cast<int>(first) + (index >= 0 && index < count ? index : count - 1));
}

bool IsListed(const std::vector<std::string>& ids, const std::string& id) { return Holds(ids, id); }

}  // namespace

BIND(UIPopupDeploy, ownedCharacterListParentTransform, emptyListNote, listItemCharacterSimplePrefab, heroFilter,
     partySlotInfoList, partyPreviewList, curentPartyPowerText, battleStartButton, battleStartText,
     OnBattleStartButtonClicked);

void UIPopupDeploy::OpenWithValues(int dungeon, int floor, bool tower, bool mineBattle, bool guildRaid, bool guildArena,
                                   bool arena, bool championArena, bool trade, const DeployPopupAdditionalInfo& info,
                                   Action closeAction) {
  Base::Open();
  // The mode has to be stored before the button text, the filter and Refresh below, since the slot
  // type and the hidden heroes are worked out from these fields.
  dungeonIndex = dungeon;
  floorIndex = floor;
  isTowerBattle = tower;
  isMineBattle = mineBattle;
  isGuildRaid = guildRaid;
  isGuildArena = guildArena;
  isArena = arena;
  isChampionArena = championArena;
  isTrade = trade;
  additionalInfo = info;
  onClose = std::move(closeAction);

  // The label is optional, so a layout may leave it out.
  if (battleStartText) {
    battleStartText->SetText(UiText(isMineBattle || info.IsDefence ? "deploy_save"
                                    : isTrade                      ? "deploy_set_out"
                                                                   : "deploy_fight"));
  }
  heroFilter->Load();
  Refresh();
}

void UIPopupDeploy::Refresh() {
  // A hidden popup skips the work; OpenWithValues refreshes it when it is next shown.
  if (!IsActiveInHierarchy()) return;
  RefreshWithArrange();
  CurrentPartySlotRefresh();
}

void UIPopupDeploy::Close() {
  // Runs while the popup is still open. It may be empty, as the champion arena passes no action.
  if (onClose) onClose();
  Base::Close();
}

void UIPopupDeploy::RefreshWithArrange() {
  ownedCharacterListParentTransform->Clear();
  // Fetched once for the whole loop, as the function returns a new vector on each call.
  const std::vector<std::string> hidden = HiddenCharacterIds();
  for (const HeroPtr& hero : heroFilter->ArrangeOwned()) {
    const std::string& id = hero->CharacterId;
    if (IsListed(hidden, id)) continue;
    ownedCharacterListParentTransform->Add(listItemCharacterSimplePrefab)
        .UpdateEntity(GetSlotTypeToUse(), id, hero->CharacterLevel(), hero->SortOrderByPosition(),
                      hero->CharacterRank(), hero->CharacterStar(), CheckSelectedCharacterId(id),
                      additionalInfo.MinLevel);
  }
  // Judged by the rows really added, so the note also appears when the filter or the hidden ids
  // leave nobody.
  emptyListNote->SetActive(ownedCharacterListParentTransform->children().empty());
}

// The first matching mode decides. Plain arena, tower and dungeon hide nobody, nor does the guild
// arena outside its battle phase. In the champion arena the hidden ids are those already standing
// in the attack or defence slots, so a hero isn't offered for a second team.
std::vector<std::string> UIPopupDeploy::HiddenCharacterIds() const {
  const ServerNetworkManager& gateway = Gateway();
  if (isGuildRaid) return gateway.Guild.GuildRaidData.UsedCharacterIdList;
  if (isGuildArena && IsGuildBattlePhase()) return gateway.Guild.GuildBattleUsedCharacterIdList;
  if (isMineBattle) return gateway.MineUsedCharacterIdList;
  if (isTrade) return gateway.TradeUsedCharacterIdList;
  if (!isChampionArena) return {};
  return (additionalInfo.IsDefence ? gateway.User.ArenaChampionDefenceSlotInfo : gateway.User.ArenaChampionSlotInfo)
      .Ids();
}

void UIPopupDeploy::CurrentPartySlotRefresh() {
  ServerNetworkManager& gateway = Gateway();
  const SlotType slotType = GetSlotTypeToUse();
  // Not only the mine: a raid or guild team that kept a hero who has fought today (its last report lost its answer)
  // would start, spend a try and have its result refused, so those teams lose such heroes here too.
  if (isMineBattle || isGuildRaid || isGuildArena) {
    const std::vector<std::string> used = HiddenCharacterIds();
    // Places gives pointers to the stored ids, so clearing one changes the team itself. This has
    // to come before the team is read below, or the used heroes would still be drawn and counted.
    // Champion teams must stay out of it: their hidden ids come from their own slots, and they
    // would be emptied.
    for (std::string* place : gateway.User.Places(slotType)) {
      if (IsListed(used, *place)) place->clear();
    }
  }

  // The team faces right, so its front-most hero stands in the last place.
  const HeroList team = gateway.User.Team(slotType).ToCharacterInstanceModelList();
  for (size_t place = 0; place < kTeamSize; ++place) {
    // Place 0 takes the highest index and the last place takes index 0. A team that is one hero
    // short therefore leaves place 0 empty.
    const size_t order = kTeamSize - 1 - place;
    const HeroPtr hero = order < team.size() ? team[order] : nullptr;
    if (hero) {
      partySlotInfoList.at(place)->UpdateEntity(hero->CharacterId, hero->CharacterLevel(), hero->SortOrderByPosition(),
                                                hero->CharacterRank(), hero->CharacterStar(), false, slotType);
    } else {
      partySlotInfoList.at(place)->UpdateEntity("", 0, 0, 0, 0, true, slotType);
    }
    // There may be fewer preview figures than places, whereas the slot list must cover each place,
    // because at() throws beyond its end.
    if (place < partyPreviewList.size()) ShowOff(*partyPreviewList[place], hero ? hero->CharacterId : "");
  }

  // The guild's level counts towards the power only in the two guild modes.
  const int guildBuff = isGuildArena || isGuildRaid ? gateway.Guild.GuildLevel : 0;
  curentPartyPowerText->SetNumber(
      TotalPowerWithBuffs(team, gateway.AdventureGroup.Buff(), guildBuff, gateway.TempleData));
  // Saving a defence or mine team uses this same button, so it needs a full team too.
  battleStartButton->interactable = team.size() == kTeamSize;
}

// The flags are tested in a fixed order, with the dungeon as the fallback when none is set.
SlotType UIPopupDeploy::GetSlotTypeToUse() const {
  using enum SlotType;
  constexpr int kMineTeams = 4;
  if (isArena) return additionalInfo.IsDefence ? ARENA_DEFENCE : ARENA;
  if (isGuildArena) return ARENA_GUILD;
  if (isGuildRaid) return RAID_GUILD;
  if (isMineBattle) return NthSlotType(MINE_1, dungeonIndex, kMineTeams);
  if (isTowerBattle) return TOWER;
  if (isTrade) return floorIndex == 1 ? TRADE_1 : floorIndex == 2 ? TRADE_2 : DUNGEON;
  if (!isChampionArena) return DUNGEON;
  // Champion teams count from 1 and mine teams from 0, hence the subtraction here alone: team 2
  // becomes index 1, the second type of its group.
  return NthSlotType(additionalInfo.IsDefence ? CHAMPION_ARENA_DEFENCE_1 : CHAMPION_ARENA_1, dungeonIndex - 1,
                     kChampionTeamCount);
}

bool UIPopupDeploy::CheckSelectedCharacterId(std::string_view id) const {
  return Gateway().User.Team(GetSlotTypeToUse()).IsCharacterInSlots(id);
}

// Saving a team closes the popup and so runs the close action; starting a battle leaves the popup
// to the lobby. The champion arena has no branch here because its own popup overrides this method.
void UIPopupDeploy::OnBattleStartButtonClicked() {
  OutgameController& lobby = Lobby();
  if (isArena && additionalInfo.IsDefence) {
    lobby.SetDefenceTeam();
    return Close();
  }
  if (isArena) return lobby.ArenaStart(floorIndex);
  if (isGuildRaid) return lobby.GuildRaidStart();
  if (isGuildArena) {
    // The protector choice is tested first, as it needs the opponent's index, which the guild
    // battle call below goes without.
    if (IsProtectorChoicePhase()) return lobby.GuildBattleStart(floorIndex);
    return IsGuildBattlePhase() ? lobby.GuildBattleStart() : lobby.GuildArenaStart(floorIndex);
  }
  if (isMineBattle) {
    // The lobby counts mine teams from 1, so index 0 is sent as team 1.
    lobby.SetMineTeam(dungeonIndex + 1);
    return Close();
  }
  if (isTowerBattle) return lobby.TowerStart(floorIndex);
  if (isTrade) return lobby.TradeStart(dungeonIndex, floorIndex);
  lobby.DungeonStart(dungeonIndex, floorIndex, additionalInfo.IsHard, additionalInfo.IsSpecial);
}

}  // namespace lk
