#pragma once

#include "core/records/guild.h"
#include "server/teams.h"

namespace lk::server {

inline constexpr int kGuildBattlesPerDay = 3;  // in the war, and as many in the raid
inline constexpr std::string_view kGuildTeamKey = "character_slot_arena_guild";

// server_rules/guilds.py
struct GuildRules {
  struct Seed {
    int Members = 1, Level = 1, BossTier = 1;
    bool IsPrivate = false;
    RECORD(Seed, Members, Level, BossTier, IsPrivate);
  };
  struct Culture {
    std::vector<std::string> Names, Notices, Chat;
    RECORD(Culture, Names, Notices, Chat);
  };

  std::vector<int> NextExp, RewardPlaces, RivalDamage;
  int LikesPerDay = 0, FeathersPerLike = 0, TokensPerGem = 1;
  std::vector<std::string> Bosses;
  int Traits = 1, BossHp = 1, BossToken = 0, BossGold = 0, BossHours = 0;
  std::vector<Seed> Seeds;
  std::vector<Culture> Cultures;  // by VirtualServerType
  RECORD(GuildRules, NextExp, RewardPlaces, RivalDamage, LikesPerDay, FeathersPerLike, TokensPerGem, Bosses, Traits,
         BossHp, BossToken, BossGold, BossHours, Seeds, Cultures);

  static const GuildRules& Of(const World& world) { return world.rules.Server<GuildRules>("guilds"); }
  int NextExpAt(int level) const { return NextExp.at(std::min<size_t>(level, NextExp.size()) - 1); }
};

struct Raid {
  int Season = 0;  // counts the guild's bosses
  std::string BossId;
  int Trait = 1, Tier = 1, Hp = 0, MaxHp = 0, Token = 0, Gold = 0;
  int64_t End = 0;
  bool Voted = false, Upgrade = false;
  std::vector<GuildRaidLogModel> Log;
  RECORD(Raid, Season, BossId, Trait, Tier, Hp, MaxHp, Token, Gold, End, Voted, Upgrade, Log);
};

struct Application {
  std::string PlayerId;
  int64_t Since = 0;
  RECORD(Application, PlayerId, Since);
};

// A copy of a stored guild. Changes last once it is given to Guilds::Save.
struct Guild {
  std::string Id;  // its master's
  std::string Name, Notice;
  bool IsPrivate = false;
  int Level = 1, Exp = 0;
  int Score = 0;  // of this week; it keeps what former members scored
  std::vector<GuildMemberModel> Members;
  std::vector<Application> Applications;
  std::vector<GuildMessageModel> Messages;
  Raid Boss;
  RECORD(Guild, Id, Name, Notice, IsPrivate, Level, Exp, Score, Members, Applications, Messages, Boss);

  bool IsFull() const { return Members.size() >= kGuildSize; }
  bool HasApplicant(std::string_view player_id) const;
  // Refuses the request when they are not one.
  GuildMemberModel& Member(std::string_view player_id);
  // Adds its id, name and level to an answer.
  void Introduce(Json& answer) const;
  void Say(const Player& sender, std::string message, int64_t time);
  // Counts a war battle of that day.
  void AddScore(GuildMemberModel& member, int score, int day);
  void AddDonation(const World& world, GuildMemberModel& member, int gold);
};

// The guilds of one virtual server, and all that keeps them and their players' data in step. Their scores are also
// kept on a board and their names in an index, so that ranking and finding one reads no other guild.
class Guilds {
 public:
  // Opening them first plays the days that have passed since the last time.
  Guilds(World& world, const std::string& server_id);
  explicit Guilds(const Player& player) : Guilds(player.GetWorld(), player.ServerId()) {}

  std::optional<Guild> Find(std::string_view id) const { return stored_.Find<Guild>(id); }
  std::optional<Guild> Of(const Player& player) const { return Find(IdOf(player)); }
  static std::string IdOf(const Player& player) { return player.data.Get<std::string>("guild_id"); }
  // Highest score first: every guild, or so many of the first.
  std::vector<Guild> Ranked(int count = Board::kAll) const;
  // From 0; -1 for a guild that has not scored.
  int Position(const Guild& guild) const;
  // Up to `count` guilds with room, each with its place among all guilds, drawn at random.
  std::vector<std::pair<Guild, int>> OpenAtRandom(Random& random, size_t count) const;
  // Whether another guild has that name, blanks around it and ASCII letter case aside.
  bool IsNameTaken(std::string_view name) const;
  void Save(const Guild& guild);

  // These change the given guild, which is then still to be saved.
  Guild Found(Player& master, std::string name, int boss_tier = 1);
  void Admit(Guild& guild, Player& player);
  void Dismiss(Guild& guild, Player player);
  void Apply(Guild& guild, Player& player);
  void DropApplication(Guild& guild, Player player);
  void HandOver(Guild& guild, const std::string& member_id);
  // This one is not.
  void Disband(Guild guild);

  // Makes the team one that other guilds can meet in the guild arena.
  static void EnterArena(Player& player, const Team& team);

  World& world;
  const std::string server_id;

 private:
  // Worlds made before the board and the index were kept get them on their first guild request.
  void IndexOnce();
  void Forget(const std::string& id);

  Collection stored_;
  Board scores_;
  Collection names_;
};

// The caller's guild, for the length of a request.
struct Membership {
  // Refuses a player without a guild.
  explicit Membership(Call& call);
  // Refuses anyone but a master.
  static Membership OfMaster(Call& call);

  GuildMemberModel& Me() { return guild.Member(player_id); }
  void Save() { guilds.Save(guild); }

  Guilds guilds;
  Guild guild;
  std::string player_id;
};

ApplyGuildListModel ApplicationsOf(const Player& player);
// The text of "memberList": best score first, with today's names and levels.
std::string MemberList(World& world, const Guild& guild);

// Heroes fight once a day in each of these modes. A team with one who has fought is refused.
std::vector<std::string> TiredHeroes(const Player& player, const std::string& mode);
void TireHeroes(Player& player, const std::string& mode, const Team& team);

}  // namespace lk::server
