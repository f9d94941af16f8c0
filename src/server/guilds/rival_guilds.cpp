/*
 * Gives rival accounts a guild life: it seeds the servers of a new world with guilds, plays the
 * members' battles for a day, and sends rivals to join or apply to players' guilds. Seeding founds
 * a guild, gives it a past through GiveHistory and ends that past with PlayRivalsDay for the
 * current day. Functions that are handed a Guild leave saving it to their caller, while the others
 * save each guild they change. The hooks at the end tie this to world creation, login and account
 * preparation.
 */
#include "server/guilds/rival_guilds.h"

#include <algorithm>

#include "server/guilds/raid.h"

namespace lk::server {
namespace {

constexpr double kChanceToPlay = 0.8;
// Of a boss's health each day. It stays three days, so the last blow is left to the players.
constexpr double kRaidShareOfRivals = 0.3;
constexpr size_t kRivalsFillUpTo = 10;  // The other places are kept for players.
constexpr int kSecondsToAnswer = 60;
constexpr int kGuildLevelSpread = 14;
constexpr int kSeededChatLines = 5;

int DrawDamage(World& world, const Player& rival) {
  const std::vector<int>& typical = GuildRules::Of(world).RivalDamage;
  // Levels beyond the table use its last entry. A typical damage of 1000 comes out at roughly 600
  // to 1300, with the fraction dropped.
  return typical.at(std::min<size_t>(rival.Level(), typical.size()) - 1) * world.random.Range(0.6f, 1.3f);
}

void AdmitRival(Guilds& guilds, Guild& guild, Player& rival) {
  guilds.Admit(guild, rival);
  Guilds::EnterArena(rival, LoadTeam(rival, "character_slot_arena_defence"));
}

std::vector<Player> FreeRivals(Guilds& guilds) {
  std::vector<Player> rivals = guilds.world.Rivals(guilds.server_id);
  // A rival with an application pending counts as taken, so that it is not sent to a second guild.
  std::erase_if(rivals, [](const Player& rival) {
    return !Guilds::IdOf(rival).empty() || !ApplicationsOf(rival).ApplyGuildList.empty();
  });
  return guilds.world.random.Shuffled(std::move(rivals));
}

// The donations that brought the guild to its level, and its latest talk.
void GiveHistory(World& world, Guild& guild, int level, const GuildRules::Culture& culture) {
  const GuildRules& rules = GuildRules::Of(world);
  constexpr int kLot = 1000;
  const int exp = world.random.Range(0, rules.NextExpAt(level) / 2);
  // The level is reached through donations rather than set, so whatever AddDonation keeps for
  // guild and donor comes along with it. The last lot may overshoot the target.
  while (guild.Level < level || guild.Exp < exp) {
    GuildMemberModel& donor = guild.Members[world.random.Range(0, static_cast<int>(guild.Members.size()))];
    guild.AddDonation(world, donor, kLot * world.random.Range(5, 40));
  }

  const std::vector<std::string> lines = world.random.Shuffled(culture.Chat);
  for (int i = 0; i < kSeededChatLines; ++i) {
    // Squared, so that the talk grows denser toward the present: 25, 16, 9, 4 and 1 hours ago.
    const int hours_ago = (kSeededChatLines - i) * (kSeededChatLines - i);
    guild.Say(world.GetPlayer(guild.Members[i % guild.Members.size()].Id), lines.at(i),
              world.Now() - hours_ago * kSecondsPerHour);
  }
  // The stamps are in hours, so this moves last visits back by one to five days. It has to come
  // before the day is played, which gives those who take part a fresh stamp.
  for (GuildMemberModel& member : guild.Members) member.LastTimeStamp -= world.random.Range(24, 120);
  PlayRivalsDay(world, guild, world.Day());
}

void SeedServer(Guilds guilds, const GuildRules::Culture& culture) {
  World& world = guilds.world;
  // Strongest first, loosely, so that a guild's members are of a kind but not alike.
  std::vector<std::pair<int, Player>> rivals;
  for (Player& rival : world.Rivals(guilds.server_id)) {
    // The upper bound is not drawn, so a rival of level 30 sorts as anything from 30 to 43.
    rivals.emplace_back(rival.Level() + world.random.Range(0, kGuildLevelSpread), rival);
  }
  std::stable_sort(rivals.begin(), rivals.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

  size_t next = 0, index = 0;
  for (const GuildRules::Seed& seed : GuildRules::Of(world).Seeds) {
    // Seeding ends at the first guild that cannot be filled, even if a smaller one further on
    // would fit.
    if (next + seed.Members > rivals.size()) break;
    Player& master = rivals[next++].second;
    Guild guild = guilds.Found(master, culture.Names.at(index), seed.BossTier);
    Guilds::EnterArena(master, LoadTeam(master, "character_slot_arena_defence"));
    for (int i = 1; i < seed.Members; ++i) AdmitRival(guilds, guild, rivals[next++].second);
    guild.IsPrivate = seed.IsPrivate;
    // Spreads the notices evenly over the names: with 10 names and 5 notices, guilds 0 and 1 get
    // notice 0, and guilds 2 and 3 get notice 1.
    guild.Notice = culture.Notices.at(index++ * culture.Notices.size() / culture.Names.size());
    GiveHistory(world, guild, seed.Level, culture);
    guilds.Save(guild);
    ++next;  // One of every strength stays free to join the players' guilds.
  }
}

}  // namespace

void PlayRivalsDay(World& world, Guild& guild, int day) {
  const int64_t dawn = int64_t{day} * kSecondsPerDay;
  // A past day is open to its end, but today only up to now, so that no battle is stamped in the
  // future.
  const int seconds = std::min<int64_t>(world.Now() - dawn, kSecondsPerDay);
  // One member's part of the daily limit, with players counted in: 100000 health and 10 members
  // give about 3000 each. The guild needs at least one member here.
  const int raid_limit = guild.Boss.MaxHp * kRaidShareOfRivals / guild.Members.size();
  for (GuildMemberModel& member : guild.Members) {
    const Player rival = world.GetPlayer(member.Id);
    // A rival master plays on each day; the other rivals sit out about one day in five.
    if (!rival.IsRival() || !(member.Id == guild.Id || world.random.Chance(kChanceToPlay))) continue;
    const int64_t time = dawn + world.random.Range(0, seconds);
    member.LastTimeStamp = time / kSecondsPerHour;
    for (int battles = world.random.Range(1, kGuildBattlesPerDay + 1); battles > 0; --battles) {
      guild.AddScore(member, DrawDamage(world, rival) / kDamagePerGuildScore, day);
    }
    const int damage = std::min<int>(DrawDamage(world, rival), raid_limit * world.random.Range(0.7f, 1.0f));
    // A blow that would bring the boss down is dropped rather than trimmed, as is one timed at or
    // after its end. A dropped blow is neither logged nor counted as a battle.
    if (damage < guild.Boss.Hp && time < guild.Boss.End) StrikeBoss(world, guild, member, damage, time);
  }
}

void SendRivalsKnocking(Guilds& guilds) {
  std::vector<Player> rivals = FreeRivals(guilds);
  // The guilds come as copies in order of score, so when rivals run short the highest ranked are
  // served first.
  for (Guild& guild : guilds.Ranked()) {
    if (rivals.empty()) return;
    // Applicants hold places too, so a private guild that leaves them unanswered stops getting
    // more: 7 members and 3 applicants make 10, and nobody is sent.
    const bool has_room = guild.Members.size() + guild.Applications.size() < kRivalsFillUpTo;
    if (!has_room || guilds.world.GetPlayer(guild.Id).IsRival()) continue;
    if (guild.IsPrivate) {
      guilds.Apply(guild, rivals.back());
    } else {
      AdmitRival(guilds, guild, rivals.back());
    }
    rivals.pop_back();
    guilds.Save(guild);
  }
}

void AnswerApplications(Guilds& guilds, Player& player) {
  for (const std::string& id : ApplicationsOf(player).ApplyGuildList) {
    auto guild = guilds.Find(id);
    // A guild led by a player is passed over, so an application there stays for its master to
    // decide.
    if (!guild || guild->IsFull() || !guilds.world.GetPlayer(id).IsRival()) continue;
    const auto& waiting = guild->Applications;
    // The time of applying is kept on the guild's side, so its list is searched too. An
    // application made at second 1000 is accepted from 1060 on.
    if (std::any_of(waiting.begin(), waiting.end(), [&](const Application& application) {
          return application.PlayerId == player.Id() && application.Since + kSecondsToAnswer <= guilds.world.Now();
        })) {
      guilds.Admit(*guild, player);
      // Stops at the first guild that accepts, since a player's data holds a single guild id.
      return guilds.Save(*guild);
    }
  }
}

ON_NEW_WORLD(guilds) {
  const auto& regions = world.rules.Setting().VirtualServerTypeList;
  size_t index = 0;
  for (const std::string& server_id : world.rules.ServerIds()) {
    // Servers are matched with types by position, and those past the end of the list use culture
    // 0.
    const size_t region = index < regions.size() ? static_cast<size_t>(regions[index++]) : 0;
    SeedServer(Guilds(world, server_id), GuildRules::Of(world).Cultures.at(region));
  }
}

ON_LOGIN(guilds) {
  // Comes first because opening the guilds may play all the days that have passed, which a player
  // with no application need not wait for here.
  if (ApplicationsOf(player).ApplyGuildList.empty()) return;
  Guilds guilds(player);
  AnswerApplications(guilds, player);
}

// A late account leads a private guild of rivals, with two more waiting at its door.
ON_PREPARE_ACCOUNT(guilds) {
  if (stage != Stage::Late) return;
  Guilds guilds(player);
  std::vector<Guild> offered = guilds.Ranked();
  std::erase_if(offered,
                [&](const Guild& g) { return !g.IsPrivate || g.IsFull() || !world.GetPlayer(g.Id).IsRival(); });

  // The offers are still in order of score. With two or more the second is taken, with one that
  // one, and with none the player founds a guild.
  Guild guild = offered.empty() ? guilds.Found(player, "Beacon Hill") : offered[offered.size() > 1];
  // A guild's id is its master's, so a guild just founded skips this step. Admission precedes the
  // handover, so that the new master is already a member.
  if (guild.Id != player.Id()) {
    guilds.Admit(guild, player);
    guilds.HandOver(guild, player.Id());
  }
  std::vector<Player> rivals = FreeRivals(guilds);
  for (size_t i = 0; i < 2 && i < rivals.size(); ++i) guilds.Apply(guild, rivals[i]);
  // One save covers the admission, the handover and both applications, as they all change the same
  // copy.
  guilds.Save(guild);
  Guilds::EnterArena(player, LoadTeam(player, "character_slot_dungeon"));
}

}  // namespace lk::server
