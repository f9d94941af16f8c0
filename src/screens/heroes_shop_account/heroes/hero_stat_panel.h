#pragma once

#include <map>

#include "core/records/hero.h"
#include "engine/ui/widget.h"

namespace lk {

class Text;

// A hero's level, power and ten stats.
class HeroStatPanel : public Widget {
  OBJECT(HeroStatPanel, Widget);

  // Numbers that have risen since the last call light up and count to their new value.
  void Show(const CharacterInstanceModel& hero, int adventureGroupBuff = 0,
            const CharacterInstanceModel::Temples& templeData = {});

 private:
  void OnActiveChanged(bool) override { shown_.clear(); }
  Routine CountUp(Ref<Text> label, int from, int to);

  Ref<Text> characterLevel, characterPower;
  std::vector<Ref<Text>> characterStatInfoList;
  Color plainColor = kWhite, raisedColor = kWhite;
  std::map<Text*, int> shown_;
};

}  // namespace lk
