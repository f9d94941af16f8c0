/*
 * Builds the hero collection: the popup splits the listed heroes into owned and locked, has the
 * filter arrange each group, and adds one entry per hero. An entry fills itself in UpdateEntity
 * and keeps the hero's id and whether the pieces suffice, which its two buttons rely on. Every
 * Refresh throws the entries away and makes new ones.
 */
#include "screens/heroes_shop_account/heroes/ui_popup_character_list.h"

#include "lobby/flow.h"
#include "screens/common/hero_filter.h"
#include "screens/common/hero_portrait.h"
#include "screens/heroes_shop_account/heroes/hero_list_rules.h"

namespace lk {

BIND(ListItemCharacter, portrait, firstNameText, lastNameText, powerText, memoryPieceInfo, positionIconList, whenOwned,
     whenLocked, whenUnlockable, reddot, lockPanel, memoryPieceInfoSlider, lockedTint, OnCharaterButtonClicked,
     OnUnlockButtonClicked);

void ListItemCharacter::UpdateEntity(const CharacterInstanceModel& hero, bool isReddotOn, bool isLock) {
  currentCharacterId = hero.CharacterId;
  portrait->Show(hero);
  firstNameText->SetText(TitleOf(currentCharacterId));
  lastNameText->SetText(NameOf(currentCharacterId));
  // Lights the one icon whose place in the list equals the hero's position order, counted from 0.
  for (int line = 0; const Ref<Node>& icon : positionIconList) icon->SetActive(line++ == hero.SortOrderByPosition());
  reddot->SetActive(isReddotOn);
  lockPanel->SetActive(isLock);
  for (const Ref<Node>& part : whenOwned) part->SetActive(!isLock);
  for (const Ref<Node>& part : whenLocked) part->SetActive(isLock);
  // An owned hero is finished here. The piece count, the tint and the unlock mark below concern
  // locked heroes only.
  if (!isLock) return powerText->SetNumber(hero.CurrentPower());

  const int owned = Gateway().Inventory.OwnedMemoryPieceInfo.CountOf(currentCharacterId);
  // The price is that of the star after the one in the locked record: a record at star 1 asks for
  // the pieces of star 2.
  const int needed = Balance().GetStarUpInfo(hero.CharacterStar() + 1).MP;
  hasEnoughPieces_ = owned >= needed;
  memoryPieceInfo->SetText(Format("{0}/{1}", owned, needed));
  memoryPieceInfoSlider->SetRatio(owned, needed);
  portrait->tint = lockedTint;
  for (const Ref<Node>& part : whenUnlockable) part->SetActive(hasEnoughPieces_);
}

void ListItemCharacter::OnCharaterButtonClicked() {
  Lobby().uiViewOutgameMain->OnHeroInfoButtonClicked(currentCharacterId);
}

void ListItemCharacter::OnUnlockButtonClicked() {
  // With too few pieces the button opens the hero's preview instead of asking to unlock.
  if (!hasEnoughPieces_) return Lobby().ShowLockCharacterInfoPopup(currentCharacterId);
  // The id is copied because a refresh of the list may remove this entry before the question is
  // answered.
  UIManager::Instance()->ShowAlert(
      UiText("message_check_unlock_character", NameOf(currentCharacterId)),
      [id = currentCharacterId] { Lobby().UnlockCharcter(id); }, [] {});
}

BIND(UIPopupCharacterList, heroFilter, ownedCountText, characterListParentTransform, listItemCharacterPrefab);

void UIPopupCharacterList::Open() {
  Base::Open();
  // The filter is loaded before Refresh, which arranges both groups through it.
  heroFilter->Load();
  Refresh();
}

void UIPopupCharacterList::Refresh() {
  const InventoryModel& inventory = Gateway().Inventory;
  HeroList locked = ListedHeroes();
  // Counted before the owned heroes are erased, since the label needs both figures: of 40 listed
  // heroes with 15 left locked, it reads 25/40.
  const size_t listed = locked.size();
  std::erase_if(locked,
                [&](const HeroPtr& hero) { return inventory.GetPurchasedCharacterInfo(hero->CharacterId) != nullptr; });
  ownedCountText->SetText(Format("{0}/{1}", listed - locked.size(), listed));

  // Without this, each refresh would add the whole collection again below the old entries.
  characterListParentTransform->Clear();
  for (const HeroPtr& hero : heroFilter->ArrangeOwned()) {
    characterListParentTransform->Add(listItemCharacterPrefab).UpdateEntity(*hero, IsAvailableUpgrade(*hero), false);
  }
  for (const HeroPtr& hero : heroFilter->Arrange(locked)) {
    characterListParentTransform->Add(listItemCharacterPrefab).UpdateEntity(*hero, false, true);
  }
}

void UIPopupCharacterList::Close() {
  // The lobby's menu returns only after a real close. Hide skips this part, so another popup can
  // take the list's place.
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

}  // namespace lk
