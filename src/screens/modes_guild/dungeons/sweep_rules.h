#pragma once

#include "screens/modes_guild/dungeons/floor_facts.h"

// What a floor's information offers for a number of plays chosen: the arithmetic of its buttons.
namespace lk {

// Each booster ticket covers ten plays.
int BoosterUsesLeft(int boosterTickets, int usedPlays);

struct SweepChoice {
  int stars = 0, plays = 1, feathers = 0, skipTickets = 0;
  // The price of one more play, and of all those chosen with a hard floor's surcharge.
  int feathersPerPlay = 0, cost = 0;
  // Hard and special floors count their tries; `tries` says how many.
  bool countsTries = false;
  DailyTries tries;
};

struct SweepButtons {
  bool minus = false, plus = false, skip = false, start = false;
};

SweepButtons ButtonsOf(const SweepChoice& choice);

}  // namespace lk
