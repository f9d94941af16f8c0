#pragma once

#include <string>
#include <vector>

// The arithmetic of the mine and trade screens.
namespace lk {

struct MineModel;

// "12<size=30>.3456</size>": the gems dug so far, with their four decimals in a smaller size.
std::string CollectedGemsText(float gems);

// Counts up the gems of the digging teams while the mine screen is shown, between refreshes from the backend.
class GemTick {
 public:
  enum class Step { Wait, Tick, RanOut };

  // A fresh drawing: the time on screen counts from naught again, the part of a second does not.
  void Restart() { totalPassed = 0; }
  // Each second adds a second's worth of gems to every digging team, however long the frames made it. RanOut says
  // that some team's time has passed on screen, and the mine should be fetched again.
  Step Advance(float delta, std::vector<MineModel>& mines);

 private:
  float totalPassed = 0, passed = 0;  // Seconds since the last drawing, and since the last tick.
};

bool IsDigging(const MineModel& mine);

// Of an expedition that should be back by its finishing minute.
int TradeMinutesLeft(int finishMinute, int nowMinute);

}  // namespace lk
