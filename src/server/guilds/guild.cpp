/*
 * Stores the guilds of one server and keeps their links to players in step. `Save` writes the
 * record, its score and its name together, while members and applicants hold the guild's id in
 * their own data. Constructing `Guilds` indexes old records and replays missed days, so later
 * calls work on the current day. Guilds are handed out as copies: methods that change the guild
 * passed to them leave saving it to the caller.
 */
#include "server/guilds/guild.h"

#include "base/lists.h"
#include "base/strings.h"
#include "server/guilds/calendar.h"
#include "server/guilds/raid.h"

namespace lk::server {
namespace {

constexpr size_t kMessagesKept = 50;
// Below this many guilds, every open one is a candidate; above it, random ids are tried this many times over.
constexpr size_t kTriesPerRecommendation = 4;
constexpr int kIdDigits = 16;
constexpr std::string_view kArenaBoard = "arena_guild_player";

// The ids count only on `Day`.
struct HeroesOfDay {
  int Day = 0;
  std::vector<std::string> Ids;
  RECORD(HeroesOfDay, Day, Ids);
};

// Names that differ only in case or outer spaces count as the same.
std::string NameKey(std::string_view name) { return ToLower(Trim(name)); }

template <class Change>
void EditApplications(Player player, Change change) {
  player.data.Edit<ApplyGuildListModel>("apply_guild_list", [&](auto& list) { change(list.ApplyGuildList); });
}

}  // namespace

bool Guild::HasApplicant(std::string_view player_id) const {
  return std::any_of(Applications.begin(), Applications.end(),
                     [&](const Application& application) { return application.PlayerId == player_id; });
}

// The reference points into `Members` and does not survive adding or removing a member.
GuildMemberModel& Guild::Member(std::string_view player_id) {
  for (GuildMemberModel& member : Members) {
    if (member.Id == player_id) return member;
  }
  Refuse("no such member");
}

void Guild::Introduce(Json& answer) const {
  answer["guildId"] = Id;
  answer["guildName"] = Name;
  answer["guildLevel"] = Level;
}

void Guild::Say(const Player& sender, std::string message, int64_t time) {
  Messages.push_back({sender.Id(), sender.Name(), std::move(message), static_cast<int>(time)});
  if (Messages.size() > kMessagesKept) Messages.erase(Messages.begin());
}

// The day's count is read before the time stamp moves to `day`. Two amounts within `kMaxAmount`
// add up to less than 2^31, so the sum can be taken before it is capped.
void Guild::AddScore(GuildMemberModel& member, int score, int day) {
  member.ScoreCount = member.ScoreCountOn(day) + 1;
  member.ScoreTimeStamp = day;
  member.Score = std::min(member.Score + score, kMaxAmount);
  Score = std::min(Score + score, kMaxAmount);
}

// `Exp` holds only what goes beyond the current level. With 900 held, 300 given and 1000 needed,
// the guild rises one level and keeps 200. At the highest level it just keeps growing.
void Guild::AddDonation(const World& world, GuildMemberModel& member, int gold) {
  const GuildRules& rules = GuildRules::Of(world);
  member.TotalDonate += gold;
  Exp += gold;
  while (Level < world.rules.Setting().GuildMaxLevel && Exp >= rules.NextExpAt(Level)) Exp -= rules.NextExpAt(Level++);
}

Guilds::Guilds(World& world, const std::string& server_id)
    : world(world),
      server_id(server_id),
      stored_(world.Shared("guilds/" + server_id)),
      scores_(world.GetBoard("guild_score", server_id)),
      names_(world.Shared("guild_names/" + server_id)) {
  // Indexing comes first because `CatchUp` finds guilds through the score board and would miss any
  // not yet on it.
  IndexOnce();
  CatchUp(*this);
}

void Guilds::IndexOnce() {
  Collection indexed = world.Shared("guild_index");
  if (indexed.Has(server_id)) return;
  for (const Guild& guild : stored_.All<Guild>()) Save(guild);
  indexed.Set(server_id, true);
}

void Guilds::Save(const Guild& guild) {
  stored_.Set(guild.Id, guild);
  scores_.Set(guild.Id, guild.Score);
  names_.Set(NameKey(guild.Name), guild.Id);
}

// The name entry stays, since `HandOver` keeps the name for the new id; `Disband` erases it
// itself.
void Guilds::Forget(const std::string& id) {
  stored_.Erase(id);
  scores_.Remove(id);
}

std::vector<Guild> Guilds::Ranked(int count) const {
  std::vector<Guild> guilds;
  for (const BoardEntry& entry : scores_.Top(count)) {
    if (auto guild = Find(entry.PlayerId)) guilds.push_back(std::move(*guild));
  }
  return guilds;
}

// A guild without a score has no rank, shown as -1.
int Guilds::Position(const Guild& guild) const { return guild.Score == 0 ? -1 : scores_.Position(guild.Id); }

std::vector<std::pair<Guild, int>> Guilds::OpenAtRandom(Random& random, size_t count) const {
  std::vector<std::pair<Guild, int>> open;
  const int size = scores_.Size();
  // For 5 recommendations, up to 20 guilds are read in full; beyond that, at most 20 random ids
  // are tried and fewer than 5 guilds may come back.
  if (size_t(size) <= count * kTriesPerRecommendation) {
    int position = 0;
    for (Guild& guild : Ranked()) {
      if (!guild.IsFull()) open.emplace_back(std::move(guild), position);
      // Full guilds are counted too, so that the position stays the guild's rank on the board.
      ++position;
    }
    open = random.Shuffled(std::move(open));
    open.resize(std::min(open.size(), count));
    return open;
  }
  // A guild's id is its master's, drawn at random, so the first after a random id is a fair draw.
  for (size_t tries = count * kTriesPerRecommendation; tries > 0 && open.size() < count; --tries) {
    std::string from;
    for (int i = 0; i < kIdDigits; ++i) from += "0123456789ABCDEF"[random.Range(0, 16)];
    const auto id = stored_.KeyFrom(from);
    if (!id || std::any_of(open.begin(), open.end(), [&](const auto& o) { return o.first.Id == *id; })) continue;
    if (auto guild = Find(*id); guild && !guild->IsFull()) {
      const int position = scores_.Position(guild->Id);
      open.emplace_back(std::move(*guild), position);
    }
  }
  return open;
}

bool Guilds::IsNameTaken(std::string_view name) const {
  const auto id = names_.Find<std::string>(NameKey(name));
  const auto guild = id ? Find(*id) : std::nullopt;
  // An entry can outlive a guild's old name, so the guild it points to must still bear the name.
  return guild && NameKey(guild->Name) == NameKey(name);
}

// The guild takes its master's id, which `OfMaster` relies on to tell who the master is.
Guild Guilds::Found(Player& master, std::string name, int boss_tier) {
  Guild guild;
  guild.Id = master.Id();
  guild.Name = std::move(name);
  Admit(guild, master);
  SummonBoss(world, guild, boss_tier, world.Day());
  return guild;
}

void Guilds::Admit(Guild& guild, Player& player) {
  RequireOrTell(IdOf(player).empty(), "already_member");
  RequireOrTell(!guild.IsFull(), "full");
  // This guild's application goes first, so the loop below does not meet its id, load a second
  // copy of it and save that.
  DropApplication(guild, player);
  for (const std::string& id : ApplicationsOf(player).ApplyGuildList) {
    if (auto other = Find(id)) {
      DropApplication(*other, player);
      Save(*other);
    }
  }
  GuildMemberModel& member = guild.Members.emplace_back();
  member.Id = player.Id();
  member.LastTimeStamp = world.Hour();
  player.data.Set("guild_id", guild.Id);
}

void Guilds::Dismiss(Guild& guild, Player player) {
  std::erase_if(guild.Members, [&](const GuildMemberModel& member) { return member.Id == player.Id(); });
  player.data.Erase("guild_id");
  player.ServerBoard(kArenaBoard).Remove(player.Id());
}

// An application is kept on both sides, in the guild and in the player's list; asking again adds
// nothing.
void Guilds::Apply(Guild& guild, Player& player) {
  if (guild.HasApplicant(player.Id())) return;
  guild.Applications.push_back({player.Id(), world.Now()});
  EditApplications(player, [&](auto& ids) { ids.push_back(guild.Id); });
}

void Guilds::DropApplication(Guild& guild, Player player) {
  if (std::erase_if(guild.Applications, [&](const Application& a) { return a.PlayerId == player.Id(); }) > 0) {
    EditApplications(player, [&](auto& ids) { std::erase(ids, guild.Id); });
  }
}

// A new master means a new id, so the old record goes and the members and applicants are pointed
// to the new one. The guild is stored under that id only when the caller saves it.
void Guilds::HandOver(Guild& guild, const std::string& member_id) {
  const std::string old_id = std::exchange(guild.Id, guild.Member(member_id).Id);
  Forget(old_id);
  for (const GuildMemberModel& member : guild.Members) world.GetPlayer(member.Id).data.Set("guild_id", guild.Id);
  for (const Application& application : guild.Applications) {
    EditApplications(world.GetPlayer(application.PlayerId),
                     [&](auto& ids) { std::replace(ids.begin(), ids.end(), old_id, guild.Id); });
  }
}

void Guilds::Disband(Guild guild) {
  while (!guild.Members.empty()) Dismiss(guild, world.GetPlayer(guild.Members.back().Id));
  while (!guild.Applications.empty()) DropApplication(guild, world.GetPlayer(guild.Applications.back().PlayerId));
  Forget(guild.Id);
  // The name is freed only if its entry still belongs to this guild.
  if (names_.Get<std::string>(NameKey(guild.Name)) == guild.Id) names_.Erase(NameKey(guild.Name));
}

// The board is ordered by power, so that its neighbours are fair opponents.
void Guilds::EnterArena(Player& player, const Team& team) {
  std::vector<CharacterInstanceModel> heroes;
  for (const std::string& id : team) heroes.push_back(player.Hero(id));
  StoreTeam(player, kGuildTeamKey, team);
  player.ServerBoard(kArenaBoard).Set(player.Id(), player.PowerOf(heroes));
}

Membership::Membership(Call& call) : guilds(call.player), player_id(call.player.Id()) {
  auto found = guilds.Of(call.player);
  RequireOrTell(found.has_value(), "no_guild");
  guild = std::move(*found);
  // The stamp is in hours, so a member's repeated requests within one hour do not write the guild
  // again.
  if (std::exchange(Me().LastTimeStamp, call.world.Hour()) != call.world.Hour()) Save();
}

Membership Membership::OfMaster(Call& call) {
  Membership membership(call);
  Require(membership.guild.Id == call.player.Id(), "only the master may do this");
  return membership;
}

ApplyGuildListModel ApplicationsOf(const Player& player) {
  return player.data.Get<ApplyGuildListModel>("apply_guild_list");
}

// Names, levels and times are filled into a copy and are not stored with the guild. Members with
// equal scores keep their order in the guild.
std::string MemberList(World& world, const Guild& guild) {
  std::vector<GuildMemberModel> members = guild.Members;
  for (GuildMemberModel& member : members) {
    const Player player = world.GetPlayer(member.Id);
    member.Name = player.Name();
    member.Level = player.Level();
    if (!player.IsRival()) {
      member.LastTimeStamp = std::max<int>(member.LastTimeStamp, player.LastSeen() / kSecondsPerHour);
    }
  }
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
  return GuildMemberListModel{members}.ToJson();
}

// A list from another day reads as empty, so nothing has to clear it at midnight.
std::vector<std::string> TiredHeroes(const Player& player, const std::string& mode) {
  const auto heroes = player.notes.Get<HeroesOfDay>("tired/" + mode);
  return heroes.Day == player.GetWorld().Day() ? heroes.Ids : std::vector<std::string>();
}

// Ids are added as they are checked, so a hero placed twice in one team is refused too. Empty
// places are skipped, and the note is written only when the whole team passes.
void TireHeroes(Player& player, const std::string& mode, const Team& team) {
  std::vector<std::string> ids = TiredHeroes(player, mode);
  for (const std::string& id : team) {
    if (id.empty()) continue;
    Require(!Holds(ids, id), "a hero has fought today");
    ids.push_back(id);
  }
  player.notes.Set("tired/" + mode, HeroesOfDay{player.GetWorld().Day(), ids});
}

}  // namespace lk::server
