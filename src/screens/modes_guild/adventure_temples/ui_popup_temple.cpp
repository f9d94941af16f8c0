#include "screens/modes_guild/adventure_temples/ui_popup_temple.h"

#include "core/balance/hero_growth.h"
#include "core/ui/button_behaviours.h"
#include "core/ui/ui_popup_toast.h"
#include "lobby/flow.h"
#include "screens/common/upgrade_glow.h"
#include "screens/heroes_shop_account/heroes/hero_rules.h"

namespace lk {
namespace {

double Percent(int chance) { return chance * 100.0 / kCertainChance; }

}  // namespace

BIND(ListItemTemple, nameText, levelText, buffDescText, nameBackground, statueIcon, buffIcon, upgradeButton,
     maxUpgradeButton, blink, statueIconBackground, statueIconList, buffIconSpriteList, effectList,
     OnPrayButtonClicked);

void ListItemTemple::UpdateEntity(const TempleModel& temple) {
  const TempleBalanceModel& balance = Gateway().TempleBalanceInfo;
  const PrayerChance chance = ChanceOfPrayer(balance, temple.Level, temple.TryCount);
  templeId = temple.TempleId;
  originalProbability = chance.Base;
  probability = chance.Total;

  const int type = temple.TempleTypeIndex;
  nameText->SetText(EntityText(templeId));
  nameBackground->color = effectList.at(type);
  statueIcon->SetSprite(statueIconList.at(type));
  buffIcon->SetSprite(buffIconSpriteList.at(type));
  levelText->SetText(temple.Level > 0 ? LevelText(temple.Level) : "-");
  buffDescText->SetText(
      UiText("temple_buff", StatNameOf(kTempleStats.at(type)), balance.BuffValueTable.at(temple.Level)));
  upgradeButton->SetActive(!temple.IsMaxLevel());
  maxUpgradeButton->SetActive(temple.IsMaxLevel());
}

void ListItemTemple::OnPrayButtonClicked() {
  Lobby().ShowPrayConfirmPopup(originalProbability, probability, templeId,
                               Guard([this](int, bool, bool isSuccess) { RefreshWithEffect(isSuccess); }));
}

void ListItemTemple::RefreshWithEffect(bool isSuccess) {
  UpdateEntity(*Gateway().TempleData.value().Find(templeId));
  SoundManager::Instance()->PlaySound(isSuccess ? "Upgrade" : "UpgradeFail");
  if (!isSuccess) return Lobby().ShowToast(UiText("message_temple_upgrade_failed", nameText->text()), true);

  Lobby().ShowToast(UiText("message_temple_upgrade_success", nameText->text()), true);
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
  if (!Gateway().TempleData) return;
  for (const TempleModel& temple : Gateway().TempleData->TempleList) {
    listParentTransform->Add(listItemTemplePrefab).UpdateEntity(temple);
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
  const double base = Percent(originalProbability), bonus = Percent(probability - originalProbability);
  const std::string chance = bonus != 0 ? UiText("message_temple_upgrade_chance", base, bonus)
                                        : UiText("message_temple_upgrade_chance_no_bonus", base);
  infoText->SetText(Format("{0}\n\n{1}", chance, UiText("message_temple_upgrade", EntityText(templeId))));
  gemAmountText->SetNumber(Gateway().TempleBalanceInfo.RequireGem);
}

void UIPopupPrayConfirm::OnPrayButtonClicked() {
  if (TryClose()) Lobby().RequestTempleLevelUp(templeId, onSuccess);
}

}  // namespace lk
