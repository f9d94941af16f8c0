/*
 * Copies the cached user, inventory and settings into the lobby's home screen and switches its
 * parts on and off. OnCreate prepares the widgets, after which Refresh redraws the screen section
 * by section, and RefreshMain takes in the pick-up banner. The drawing methods read Gateway() anew
 * at each call, so a change in the cache shows only after the matching refresh. Visibility goes
 * through SwitchMenu, apart from the refreshes that hide single previews or star rows.
 */
#include "base/strings.h"
#include "core/balance/mode_levels.h"
#include "core/ui/button_restrictor.h"
#include "engine/animation/figure.h"
#include "lobby/flow.h"
#include "screens/common/hero_portrait.h"

namespace lk {

BIND(UIViewOutgameMain, topBar, profileButton, leftBar, leftVerticalBar, leftVerticalBar2, main, bottomBar,
     OnWhenMainCanvasOff, OffWhenMainCanvasOff, goldAmountText, gemAmountText, featherAmountText, nickNameText,
     levelText, expText, expSlider, profileImage, mineButtonRestrictor, tradeButtonRestrictor, towerButtonRestrictor,
     templeButtonRestrictor, guildButtonRestrictor, arenaButtonRestrictor, adventureGroupButtonRestrictor,
     pickUpGachaTitleText, pickUpGachaText, pickUpGachaImage, pickUpGachaStarList, characterPreviewList, pickupPreview,
     pickupPrivewTransform, pickupPreviewPositionList, pickupPreviewScaleList, OnFeatherInfoButtonClicked);

void UIViewOutgameMain::OnCreate() {
  // The levels come from ModeLevel, so the balance constants decide when a mode opens. A further
  // restricted button needs its field, its place in BIND and a line here.
  mineButtonRestrictor->requiredUserLevel = ModeLevel::kMine;
  towerButtonRestrictor->requiredUserLevel = ModeLevel::kTower;
  templeButtonRestrictor->requiredUserLevel = ModeLevel::kTemple;
  guildButtonRestrictor->requiredUserLevel = ModeLevel::kGuild;
  arenaButtonRestrictor->requiredUserLevel = ModeLevel::kArena;
  adventureGroupButtonRestrictor->requiredUserLevel = ModeLevel::kAdventureGroup;
  tradeButtonRestrictor->requiredUserLevel = ModeLevel::kTrade;
  // Among the popups, the currencies can stay in view over those that fill the screen.
  if (Node* popups = UIManager::Instance()->PopupCanvas()) topBar->SetParent(*popups);
}

void UIViewOutgameMain::Refresh() {
  RefreshTopbar();
  RefreshBottombar();
  RefreshLeftVerticalbar();
  RefreshLeftVerticalbar2();
  RefreshLeftbar();
  RefreshRefundOffer();
  RefreshSupplyBox();
  RefreshMain();
}

// The two flags are independent, since the currencies may outlive the menu: showing passes (true,
// true), hiding passes (false, true) or (false, false).
void UIViewOutgameMain::SwitchMenu(bool menu, bool currencies) {
  for (Node* part : {profileButton, leftBar, leftVerticalBar, leftVerticalBar2, bottomBar, main}) part->SetActive(menu);
  topBar->SetActive(currencies);
  for (Node* part : OffWhenMainCanvasOff) part->SetActive(menu);
  // These nodes are the counterpart of the menu and get the opposite state, so one call swaps the
  // two sets.
  for (Node* part : OnWhenMainCanvasOff) part->SetActive(!menu);
}

void UIViewOutgameMain::RefreshTopbar() {
  const UserModel& user = Gateway().User;
  const InventoryModel& inventory = Gateway().Inventory;
  nickNameText->SetText(user.NickNameWithoutTail());
  levelText->SetNumber(user.Level);
  // At the top level the ratio is 1 to 1, a full bar, whatever Exp and NextExp hold. Below it, 30
  // of 120 fills a quarter and reads "30/120".
  expSlider->SetRatio(user.IsMaxLevel ? 1 : user.Exp, user.IsMaxLevel ? 1 : user.NextExp);
  expText->SetText(user.IsMaxLevel ? "Max" : Format("{0}/{1}", user.Exp, user.NextExp));
  featherAmountText->SetText(Format("{0}/{1}", inventory.Feather, inventory.MaxFeather));
  gemAmountText->SetText(AmountText(inventory.Gem));
  goldAmountText->SetText(AmountText(inventory.Gold));
}

void UIViewOutgameMain::RefreshMain() {
  RefreshPickUp();
  const auto places = Gateway().User.Places(SlotType::DUNGEON);
  // Previews and places go by the same index, so the preview list must be at least as long as the
  // places; at() throws otherwise. A preview that ShowOff reports as not shown is switched off.
  for (size_t i = 0; i < places.size(); ++i) {
    Figure& preview = *characterPreviewList.at(i);
    preview.SetActive(ShowOff(preview, *places[i]));
  }
  // Has to follow the loop, which settles whether the first preview is active. If it is not, the
  // profile keeps its former picture.
  if (characterPreviewList[0]->IsActive()) profileImage->SetSprite(FaceOf(*places[0]));
}

void UIViewOutgameMain::RefreshPickUp() {
  const SettingModel& setting = Gateway().Setting;
  const std::string& id = setting.PickUpGachaCharacterId;
  // A colour that cannot be parsed leaves the title as it was.
  if (const auto color = Color::FromHtml(setting.PickUpGachaCharacterColor)) pickUpGachaTitleText->color = *color;
  // Row n stands for n stars, and only the matching one is lit: with 3 stars, the third. A number
  // without a row turns them all off.
  for (int star = 1; Node * row : pickUpGachaStarList) row->SetActive(star++ == setting.PickUpGachaCharacterStar);

  const CharacterVisualInfoModel* visual = Balance().GetCharacterVisual(id);
  // For a hero without visuals the text, face and preview keep their former content, though the
  // title colour and stars have already changed.
  if (!visual) return;
  pickUpGachaText->SetText(PickUpBonusText(id));
  pickUpGachaImage->SetSprite(FaceOf(id));
  pickupPreview->Show(id, visual->DisplayAnimation);
  // The build is told from the name of the move animation and picks entry 0 or 1, so both lists
  // below need two entries.
  const int build = Contains(visual->MoveAnimation, "dwarf") ? 0 : 1;
  pickupPrivewTransform->position = pickupPreviewPositionList.at(build);
  // The negative x mirrors the figure: a scale of 0.5 gives (-0.5, 0.5).
  pickupPrivewTransform->scale = Vec2{-1, 1} * pickupPreviewScaleList.at(build);
}

void UIViewOutgameMain::OnFeatherInfoButtonClicked() {
  const int left = static_cast<int>(Gateway().Inventory.FeatherRecharingLeftTime - Clock::EpochSeconds());
  // Once the charging time has passed, the cached feather count is out of date, so the inventory
  // is reloaded and no toast appears. With an end at 1000 and the clock at 940, 60 seconds are
  // left.
  if (left <= 0) return Lobby().RefreshInventory();
  // Summon levels count from 1 and the list from 0, so level 1 reads the first entry.
  const int speed = Gateway().SummonLevelBenefitInfo.FeatherChargeSpeed.at(Gateway().User.SummonLevel - 1);
  Lobby().ShowToast(UiText("message_info_feather_charging", ClockText(left), speed), true);
}

}  // namespace lk
