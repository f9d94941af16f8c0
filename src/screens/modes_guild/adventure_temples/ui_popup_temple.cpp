/*
 * Lists the temples and carries a prayer from its button to its result. A row works out its
 * chances in UpdateEntity and passes them to the confirm popup along with a callback. That popup
 * closes before it sends the request, and the answer comes back to the row's RefreshWithEffect,
 * which redraws it and plays the success or failure effects. Only the row that prayed is redrawn,
 * not the whole list.
 */
#include "screens/modes_guild/adventure_temples/ui_popup_temple.h"

#include "base/lists.h"
#include "core/balance/hero_growth.h"
#include "core/ui/blink_pulse.h"
#include "core/ui/ui_popup_toast.h"
#include "lobby/flow.h"
#include "screens/common/upgrade_glow.h"
#include "screens/heroes_shop_account/heroes/hero_names.h"

namespace lk {
namespace {

// Multiplying by 100.0 first keeps the fraction: a chance of 1250 in ten thousandths is 12.5.
double Percent(int chance) { return chance * 100.0 / kCertainChance; }

// A type that this version does not know names no stat, and keeps the template's pictures.
std::string TempleStatName(int templeType) {
  return templeType >= 0 && templeType < kTempleCount ? StatNameOf(kTempleStats[templeType]) : "";
}

}  // namespace

BIND(ListItemTemple, nameText, levelText, buffDescText, nameBackground, statueIcon, buffIcon, upgradeButton,
     maxUpgradeButton, blink, statueIconBackground, statueIconList, buffIconSpriteList, effectList,
     OnPrayButtonClicked);

void ListItemTemple::UpdateEntity(const std::string& id, int type, int templeLevel, int tryCount, bool isMaxLevel) {
  const TempleBalanceModel& balance = Gateway().TempleBalanceInfo;
  // Absent when the tables give no chance for this level. Both probabilities then become 0 and the
  // button is disabled.
  const std::optional<PrayerChance> chance = ChanceOfPrayer(balance, templeLevel, tryCount);
  // RefreshWithEffect passes templeId itself as the id, and assigning the string to itself leaves
  // it intact.
  templeId = id;
  templeType = type;
  originalProbability = chance ? chance->Base : 0;
  probability = chance ? chance->Total : 0;

  nameText->SetText(EntityText(templeId));
  // Each list is checked for the type separately, so one that is too short costs only its own
  // picture or colour.
  if (const Color* tint = EntryAt(effectList, type)) nameBackground->color = *tint;
  if (const Sprite* statue = EntryAt(statueIconList, type)) statueIcon->SetSprite(*statue);
  if (const Sprite* icon = EntryAt(buffIconSpriteList, type)) buffIcon->SetSprite(*icon);
  levelText->SetText(templeLevel > 0 ? LevelText(templeLevel) : "-");
  // A table too short for the level names no bonus, rather than end the drawing of the list.
  const int* bonus = EntryAt(balance.BuffValueTable, templeLevel);
  buffDescText->SetText(UiText("temple_buff", TempleStatName(type), bonus ? *bonus : 0));
  upgradeButton->SetActive(!isMaxLevel);
  // Without a chance in the tables there is nothing to pray for, and the backend would refuse it.
  upgradeButton->interactable = chance.has_value();
  maxUpgradeButton->SetActive(isMaxLevel);
}

void ListItemTemple::OnPrayButtonClicked() {
  // The popup gets the chances stored at the last UpdateEntity, the same ones that decided whether
  // the button could be pressed.
  Lobby().ShowPrayConfirmPopup(
      originalProbability, probability, templeId,
      Guard([this](int level, bool isMax, bool isSuccess) { RefreshWithEffect(level, isMax, isSuccess); }));
}

void ListItemTemple::RefreshWithEffect(int level, bool isMaxLevel, bool isSuccess) {
  // The answer carries no try count, so it is looked up by id; a temple that is not found counts
  // as 0 tries.
  const TempleModel* temple = Gateway().TempleData ? Gateway().TempleData->Find(templeId) : nullptr;
  // Redrawn on failure too, because the try count feeds into the chance that the next prayer will
  // show.
  UpdateEntity(templeId, templeType, level, temple ? temple->TryCount : 0, isMaxLevel);
  SoundManager::Instance()->PlaySound(isSuccess ? "Upgrade" : "UpgradeFail");
  if (!isSuccess) return Lobby().ShowToast(UiText("message_temple_upgrade_failed", nameText->text()), true);

  Lobby().ShowToast(UiText("message_temple_upgrade_success", nameText->text()), true);
  // Uses the temple type's own colour, which UpdateEntity has put on the name background.
  statueIconBackground->Play(nameBackground->color);
  blink->Pulse(false);
  Lobby().uIPopupToast->AddWhitecard();
}

BIND(UIPopupTemple, listParentTransform, listItemTemplePrefab);

void UIPopupTemple::Open() {
  Base::Open();
  Refresh();
}

void UIPopupTemple::Refresh() {
  listParentTransform->Clear();
  // Checked after the clearing, so that without temple data the list ends up empty instead of
  // keeping old rows.
  if (!Gateway().TempleData) return;
  for (const TempleModel& temple : Gateway().TempleData->TempleList) {
    listParentTransform->Add(listItemTemplePrefab)
        .UpdateEntity(temple.TempleId, temple.TempleTypeIndex, temple.Level, temple.TryCount, temple.IsMaxLevel());
  }
}

void UIPopupTemple::Close() {
  if (!TryClose()) return;
  Lobby().uiViewOutgameMain->ShowMainMenu();
  Lobby().RefreshMainView();
}

BIND(UIPopupPrayConfirm, infoText, gemAmountText, OnPrayButtonClicked);

void UIPopupPrayConfirm::OpenWithValues(int originalProbability, int probability, const std::string& id,
                                        Callback<int, bool, bool> onAnswer) {
  Base::Open();
  templeId = id;
  onSuccess = std::move(onAnswer);
  // The total is split into base and bonus: 3000 and 3500 in ten thousandths read as 30 and 5.
  // Without a bonus the difference is exactly zero, so the comparison below is reliable.
  const double base = Percent(originalProbability), bonus = Percent(probability - originalProbability);
  const std::string chance = bonus != 0 ? UiText("message_temple_upgrade_chance", base, bonus)
                                        : UiText("message_temple_upgrade_chance_no_bonus", base);
  infoText->SetText(Format("{0}\n\n{1}", chance, UiText("message_temple_upgrade", EntityText(templeId))));
  gemAmountText->SetNumber(Gateway().TempleBalanceInfo.RequireGem);
}

void UIPopupPrayConfirm::OnPrayButtonClicked() {
  // Nothing is requested if the popup refuses to close, and it can then be pressed again.
  if (TryClose()) Lobby().RequestTempleLevelUp(templeId, onSuccess);
}

}  // namespace lk
