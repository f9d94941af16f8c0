/*
 * Draws a hero's numbers and animates those that rose. Show keeps the last value of each label in
 * shown_ and starts CountUp where the new one is higher; a change of the panel's active state
 * empties shown_, so the next draw stands still.
 */
#include "screens/heroes_shop_account/heroes/hero_stat_panel.h"

#include "lobby/flow.h"

namespace lk {
namespace {

using enum StatType;
constexpr std::array kPanelOrder = {HP, HPRE, PATK, PDEF, MATK, MDEF, HIT, FLEE, CRI, SPRE};

}  // namespace

BIND(HeroStatPanel, characterLevel, characterPower, characterStatInfoList, plainColor, raisedColor);

void HeroStatPanel::Show(const CharacterInstanceModel& hero, int adventureGroupBuff,
                         const CharacterInstanceModel::Temples& templeData) {
  // Counts still running must end first, or they would write old numbers over the new ones.
  StopRoutines();
  const auto show = [&](const Ref<Text>& label, int value) {
    // A label without an entry is compared with its own new value, so it does not count up.
    const int before = std::exchange(shown_.try_emplace(label.get(), value).first->second, value);
    label->SetNumber(value);
    label->color = plainColor;
    label->scale = {1, 1};
    if (value > before) Start(CountUp(label, before, value));
  };
  show(characterLevel, hero.CharacterLevel());
  show(characterPower, hero.GetCurrentPowerWithBuffs(adventureGroupBuff, 0, templeData));
  for (size_t i = 0; i < kPanelOrder.size(); ++i) {
    show(characterStatInfoList.at(i), hero.CurrentStatWithBuffs(kPanelOrder[i], adventureGroupBuff, 0, templeData));
  }
}

Routine HeroStatPanel::CountUp(Ref<Text> label, int from, int to) {
  label->color = raisedColor;
  co_await Tween(0.4f, Ease::Out, [=](float t) {
    label->SetNumber(from + static_cast<int>((to - from) * double{t}));
    label->scale = Vec2{1, 1} * (1.35f - 0.35f * t);
  });
  co_await Seconds(1);
  label->color = plainColor;
}

}  // namespace lk
