#pragma once

#include "battlefield.h"

namespace lk::campaign {

// When things first happened, counted from the first launch.
struct Chronicle {
  struct Moment {
    double days = 0;
    double minutes_played = 0;
  };
  struct Clear {
    DungeonFloor floor;
    Moment when;
    int defeats = 0;  // on this floor
    int stars = 0;
    double battle_seconds = 0;
  };
  // The account as a dungeon fell.
  struct Standing {
    Moment when;
    int level = 0, heroes = 0, gold = 0, tower_floor = 0, arena_place = 0, hard_floors = 0, raid_damage = 0;
    HeroList team;
  };

  std::vector<Clear> clears;  // of the normal floors, in order
  std::vector<Standing> dungeons;
  std::map<int, Moment> levels;
  std::optional<Moment> ten_draw;
};

// A sensible player who pays nothing, watches no ads and enters no codes. They come three times a day, leave the
// battles to the automatic skills, raise one team and two reserves, and try a lost floor again when the team has grown.
// A floor that holds out for a day gets other line-ups, and their gems go into feathers.
class FreePlayer {
 public:
  FreePlayer(Battlefield& battlefield, uint64_t seed);

  // Stops early when the last dungeon has fallen.
  const Chronicle& Play(int days);

 private:
  struct Attempt {
    int power = 0, day = 0;
  };

  // free_player.cpp
  void PlaySession(int minutes);
  // All that is not a normal or a hard floor, looked after every few minutes.
  void RunErrands();
  void CollectGifts();
  void Spend(double seconds);
  bool HasTime() const;
  Chronicle::Moment Now() const;
  void NoteDungeon();
  void CountQuest(const char* quest_id, int times = 1);
  // Whether the team has grown since it last fell short there, and by a step if that was today: a small one will do
  // for the eager. Asking counts as trying.
  bool WorthTrying(const std::string& place, bool is_eager = false);

  // growth.cpp
  void Grow();
  void Summon();
  void ChooseTeam();
  bool BuyFeathers();
  void RaiseLevel(const std::string& hero_id);
  void RaiseGear();
  // Of those who lag among these heroes, leaving the kept ingredients alone.
  void RaiseGear(const Team& heroes, const std::map<std::string, int>& kept);
  void RaiseBonuses();
  void VisitTokenShops();
  // The ingredients of the team's next rank, and those of them that are not in stock.
  std::map<std::string, int> NeededIngredients() const;
  std::map<std::string, int> MissingIngredients() const;
  bool WantsPieces(const std::string& hero_id) const;

  // dungeons.cpp
  bool Advance();
  // Whether the next floor has held out for a day.
  bool IsStuck() const;
  // The team, and once a day while it is stuck, the team with a reserve in one place or another.
  std::vector<Team> LineUps();
  void PlayHardFloors();
  void PlaySpecialFloors();
  bool Farm();
  // Nothing when the floor cannot be entered now.
  std::optional<Outcome> Fight(const DungeonFloor& floor, const Team& team);
  // Sweeps where it can. False when the floor cannot be entered or was lost.
  bool Repeat(const DungeonFloor& floor);
  void CountClear(const DungeonFloor& floor);

  // modes.cpp
  void ClimbTower();
  void FightInArena();
  void ServeGuild();

  std::string Slots() const { return server::ToSlots(team_).Dump(); }
  int Power(const Team& team) const;

  Battlefield& battlefield_;
  Account account_;
  Chronicle chronicle_;
  Team team_, reserves_;
  std::map<std::string, Attempt> attempts_;
  double start_ = 0, session_end_ = 0, seconds_played_ = 0;
  int defeats_ = 0, raid_damage_ = 0, day_of_line_ups_ = 0, day_of_feathers_ = 0;
  bool is_in_guild_ = false;
};

}  // namespace lk::campaign
