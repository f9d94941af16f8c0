/*
 * Opens the hero screens and carries out the upgrades that start from them. Opening a popup first
 * stores what was chosen in ReOpenData and then passes the same values to the popup. An upgrade
 * sends one request through the gateway; its answer runs the matching On... method, which redraws
 * the screens concerned, while a failure brings a message and leaves them as they are. Heroes are
 * passed by id and looked up when needed, so an answer works with the hero's state at that time.
 */
#include "battle/setup/inter_scene_manager.h"
#include "lobby/flow.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_info.h"
#include "screens/heroes_shop_account/heroes/ui_popup_character_list.h"
#include "screens/heroes_shop_account/heroes/ui_popup_item_upgrade_info.h"
#include "screens/heroes_shop_account/heroes/ui_popup_lock_character_info.h"
#include "screens/modes_guild/dungeons/ui_popup_ingredient_guide.h"

namespace lk {
namespace {

// A hero that is not in the inventory counts as level 1, so the null pointer is never followed.
int LevelOf(const std::string& characterId) {
  const HeroPtr hero = Gateway().Inventory.GetPurchasedCharacterInfo(characterId);
  return hero ? hero->CharacterLevel() : 1;
}

}  // namespace

BIND(OutgameController, uiPopupCharacterList, uiPopupCharacterInfo, uiPopupLockCharacterInfo, uiPopupItemUpgradeInfo,
     uiPopupIngredientGuide);

void OutgameController::ShowCharacterListPopup() { uiPopupCharacterList->Open(); }

void OutgameController::ShowLockCharacterInfoPopup(const std::string& selectedCharacterId) {
  // Stored before the popup opens, so anything the opening runs finds the new choice and not the
  // previous one.
  ReOpenData().CheckingCharacterId = selectedCharacterId;
  uiPopupLockCharacterInfo->OpenWithValues(selectedCharacterId);
}

void OutgameController::ShowCharacterInfoPopup(const std::string& selectedCharacterId, bool isReOpen) {
  ReOpenData().CheckingCharacterId = selectedCharacterId;
  uiPopupCharacterInfo->OpenWithValues(selectedCharacterId, isReOpen);
}

void OutgameController::ShowItemUpgradeInfoPopup(const std::string& selectedCharacterId,
                                                 const std::string& selectedItemId, ItemSlotType itemSlotType,
                                                 int itemNextLevel) {
  // The four values describe one item together and must be stored as a set; a forgotten one would
  // pair this hero with the item or level of an earlier visit.
  ReOpenData().CheckingCharacterId = selectedCharacterId;
  ReOpenData().CheckingItemId = selectedItemId;
  ReOpenData().CheckingItemSlotType = itemSlotType;
  ReOpenData().CheckingItemNextLevel = itemNextLevel;
  uiPopupItemUpgradeInfo->OpenWithValues(selectedCharacterId, selectedItemId, itemSlotType, itemNextLevel);
}

void OutgameController::ShowIngredientGuidePopup(const std::string& ingredientId) {
  ReOpenData().CheckingIngredientId = ingredientId;
  uiPopupIngredientGuide->OpenWithValues(ingredientId);
}

void OutgameController::UpgradeGear(const std::string& characterId, ItemSlotType targetItemSlotType,
                                    const std::string& itemId, int itemNextLevel) {
  Gateway().UpgradeGear(characterId, targetItemSlotType, itemId, itemNextLevel,
                        Covered([=, this] { OnGearUpgrade(targetItemSlotType); }), Failed("message_item_upgrade_fail"));
}

void OutgameController::OnGearUpgrade(ItemSlotType itemSlotType) {
  // The item popup goes first, as it would otherwise lie over the character screen on which the
  // effect plays.
  uiPopupItemUpgradeInfo->Close();
  uiPopupCharacterInfo->RefreshWithEffect(itemSlotType);
  RefreshMainView();
}

void OutgameController::UsePotion(const std::string& characterId, ExpPotionType expPotionType, int count) {
  // The level is read here, before the request, and again in the answer. From 4 to 5 counts as a
  // level-up; experience that leaves the hero at 4 does not. The id is copied, so it outlives the
  // caller's string.
  const auto done = [=, this, level = LevelOf(characterId)](bool didGetExp) {
    OnCharacterUpgrade(expPotionType, didGetExp, false, LevelOf(characterId) > level);
  };
  Gateway().UsePotion(characterId, expPotionType, count, Covered(done), Failed("message_character_upgrade_fail"));
}

void OutgameController::AutoUsePotion(const std::string& characterId) {
  const auto done = [=, this, level = LevelOf(characterId)](bool didGetExp) {
    // The automatic request names no potion type, so BIG is passed as a fixed choice for the
    // effect, with the auto flag set to true.
    OnCharacterUpgrade(ExpPotionType::BIG, didGetExp, true, LevelOf(characterId) > level);
  };
  Gateway().AutoUsePotion(characterId, Covered(done), Failed("message_character_upgrade_fail"));
}

void OutgameController::OnCharacterUpgrade(ExpPotionType expPotionType, bool didGetExp, bool isAutouse,
                                           bool didLevelUp) {
  // The toast needs a gained level, but the popup below is refreshed either way, because
  // experience alone changes what it shows.
  if (didLevelUp) ShowToast(UiText("message_character_upgrade_success"), true);
  uiPopupCharacterInfo->RefreshWithEffect(expPotionType, didGetExp, isAutouse);
}

void OutgameController::SkillUpgrade(const std::string& characterId, int skillNumber, int upgradeCount) {
  Gateway().UpgradeSkill(characterId, skillNumber, upgradeCount,
                         Covered([=, this] { OnSkillUpgrade(skillNumber, false); }),
                         Failed("message_skill_upgrade_fail"));
}

void OutgameController::AutoSkillUpgrade(const std::string& characterId) {
  // No single skill was chosen, so the number is 0 and the flag tells the popup that this was the
  // automatic upgrade.
  Gateway().AutoUpgradeSkill(characterId, Covered([this] { OnSkillUpgrade(0, true); }),
                             Failed("message_skill_upgrade_fail"));
}

void OutgameController::OnSkillUpgrade(int skillNumber, bool isAutoUpgrade) {
  RefreshMainView();
  uiPopupCharacterInfo->RefreshWithEffect(skillNumber, isAutoUpgrade);
}

void OutgameController::StarUpgrade(const std::string& characterId) {
  Gateway().UpgradeStar(characterId, Covered([this] { OnStarUpgrade(); }), Failed("message_star_upgrade_fail"));
}

void OutgameController::OnStarUpgrade() {
  RefreshMainView();
  uiPopupCharacterInfo->RefreshWithEffect();
}

void OutgameController::UnlockCharcter(const std::string& characterId) {
  const auto alert = [characterId] {
    UIManager::Instance()->ShowAlert(UiText("message_check_unlock_character_fail", NameOf(characterId)));
  };
  // The text needs the hero's name filled in, so the alert is built by hand in the failure step
  // and Failed gets an empty key.
  Gateway().UnlockCharacter(characterId, Covered([this] { OnUnlockCharcter(); }), Failed("", alert));
}

void OutgameController::OnUnlockCharcter() {
  SoundManager::PlayEffect("Reward");
  uiPopupCharacterList->Refresh();
}

}  // namespace lk
