// Finding, joining and running a guild, and what its members do for each other.

#include "base/strings.h"
#include "core/balance/mode_levels.h"
#include "server/guilds/calendar.h"
#include "server/guilds/rival_guilds.h"

namespace lk::server {
namespace {

constexpr size_t kMaxApplications = 30;
constexpr size_t kRecommended = 12;
// Written when a member leaves or is removed, and read by RequireFreeToJoin for the cool time.
constexpr std::string_view kLeftKey = "last_guild_leave_timestamp";
constexpr std::string_view kLikes = "guild_like", kDonations = "guild_donate";

void RequireFreeToJoin(const Call& call) {
  RequireOrTell(call.player.Level() >= ModeLevel::kGuild, "level_too_low");
  RequireOrTell(Guilds::IdOf(call.player).empty(), "already_member");
  // A player who has never left a guild has no stored time and so no cool time. Otherwise joining
  // opens at the exact end: left at 1000 with a cool time of 600 means free from 1600 on.
  const auto left = call.player.data.Find<int64_t>(kLeftKey);
  RequireOrTell(!left || *left + call.rules.Setting().GuildReJoinCoolTime <= call.Now(), "cooldown");
}

// Returns a copy of the guild, so the caller has to save whatever it changes.
Guild GuildToJoin(const Call& call, const Guilds& guilds, bool is_private) {
  RequireFreeToJoin(call);
  const auto guild = guilds.Find(call.Text("guildId"));
  RequireOrTell(guild.has_value(), "not_found");
  // The guild may have switched between open and private since the game listed it. Refusing keeps
  // a player from walking into a private guild through the open way, or applying to an open one.
  RequireOrTell(guild->IsPrivate == is_private, "changed");
  RequireOrTell(!guild->IsFull(), "full");
  return *guild;
}

// Names and levels are looked up now and not taken from the application. An empty guild gives an
// empty list.
std::string ApplicantList(World& world, const Guild& guild) {
  ApplicantListModel list;
  for (const Application& application : guild.Applications) {
    const Player player = world.GetPlayer(application.PlayerId);
    list.ApplicantList.push_back({player.Id(), player.Name(), player.Level()});
  }
  return list.ToJson();
}

Player Applicant(const Call& call, const Guild& guild) {
  Require(guild.HasApplicant(call.Text("applicantId")), "no such applicant");
  return call.PlayerAt("applicantId");
}

// Checks the id against the guild's members before the player is fetched, and refuses the caller's
// own id, so that nobody likes, removes or promotes themselves.
Player OtherMember(const Call& call, Guild& guild, std::string_view key) {
  Require(guild.Member(call.Text(key)).Id != call.player.Id(), "it must be another member");
  return call.PlayerAt(key);
}

Json DescribeLevel(const Call& call, const Guild& guild) {
  return {{"guildLevel", guild.Level},
          {"guildExp", guild.Exp},
          {"guildNextExp", GuildRules::Of(call.world).NextExpAt(guild.Level)}};
}

// Also works on a default Guild, which getGuildDataAndReward passes for a player without one. The
// allowances left belong to the calling player, not to the guild.
Json Describe(const Call& call, const Guild& guild) {
  Json answer = DescribeLevel(call, guild);
  guild.Introduce(answer);
  answer["isPrivate"] = guild.IsPrivate;
  answer["notice"] = guild.Notice;
  answer["memberList"] = MemberList(call.world, guild);
  answer["dailyLimitLikeLeft"] = call.player.LeftToday(kLikes, GuildRules::Of(call.world).LikesPerDay);
  answer["dailyLimitDonateLeft"] = call.player.LeftToday(kDonations, call.rules.Setting().LimitGuildDonate);
  answer["serverTimeStamp"] = call.Now();
  return answer;
}

RecommendationGuildModel Advertise(const Guild& guild, int position) {
  return {guild.Id, guild.Notice, guild.Name, position, guild.Score, guild.IsPrivate, int(guild.Members.size())};
}

Json OfferGuilds(const Call& call, std::vector<RecommendationGuildModel> guilds) {
  return {{"guildList", RecommendationGuildListModel{std::move(guilds)}.ToJson()},
          {"applyGuildList", ApplicationsOf(call.player).ToJson()}};
}

Json Chat(const Call& call, const Guild& guild) {
  return {{"messageRecord", ToJsonText(guild.Messages)}, {"serverTimeStamp", call.Now()}};
}

}  // namespace

SERVER_FUNCTION(getGuildRecommendation) {
  Guilds guilds(call.player);
  // Comes first because it may change the player's standing, which the applications and
  // `myGuildId` in the answer then reflect.
  AnswerApplications(guilds, call.player);
  std::vector<RecommendationGuildModel> open;
  for (const auto& [guild, position] : guilds.OpenAtRandom(call.random, kRecommended)) {
    open.push_back(Advertise(guild, position));
  }
  Json answer = OfferGuilds(call, std::move(open));
  answer["myGuildId"] = Guilds::IdOf(call.player);
  return answer;
}

SERVER_FUNCTION(getGuildWithId) {
  const Guilds guilds(call.player);
  // Accepts an id as people type it: " ab12 " is looked up as "AB12".
  const auto guild = guilds.Find(ToUpper(Trim(call.Text("guildId"))));
  Require(guild.has_value(), "no such guild");
  return OfferGuilds(call, {Advertise(*guild, guilds.Position(*guild))});
}

SERVER_FUNCTION(guildCreate) {
  const std::string name = call.Words("guildName", kMaxGuildNameLength);
  Require(IsValidGuildName(name), "the name is not allowed");
  RequireFreeToJoin(call);
  Guilds guilds(call.player);
  Require(!guilds.IsNameTaken(name), "the name is taken");
  // The price is taken only after the name, the player's freedom to join and the name's uniqueness
  // have been checked.
  call.player.Spend(kGem, call.rules.Title<int>("guild_create_price"));

  Guild guild = guilds.Found(call.player, name);
  guild.IsPrivate = call.Bool("isPrivate");
  // Found has already made the guild; this second step is needed to store the private flag set on
  // the local copy.
  guilds.Save(guild);
  Json answer = Describe(call, guild);
  answer["currentGemCount"] = call.player.Amount(kGem);
  return answer;
}

SERVER_FUNCTION(guildJoin) {
  Guilds guilds(call.player);
  Guild guild = GuildToJoin(call, guilds, false);
  guilds.Admit(guild, call.player);
  guilds.Save(guild);
  return Describe(call, guild);
}

SERVER_FUNCTION(privateGuildJoin) {
  Guilds guilds(call.player);
  Guild guild = GuildToJoin(call, guilds, true);
  guilds.Apply(guild, call.player);
  // Checked after Apply, so the count includes the new application: the 30th still passes, and the
  // 31st is refused before the guild is saved.
  RequireOrTell(guild.Applications.size() <= kMaxApplications, "full");
  guilds.Save(guild);
  return {{"applyGuildList", ApplicationsOf(call.player).ToJson()}};
}

SERVER_FUNCTION(guildLeave) {
  Membership my(call);
  // A guild carries its master's player id as its own id, so comparing the two tells whether the
  // caller is the master.
  Require(my.guild.Id != call.player.Id(), "a master must hand over or disband");
  my.guilds.Dismiss(my.guild, call.player);
  my.Save();
  call.player.data.Set(kLeftKey, call.Now());
  return {{"lastGuildLeaveTimeStamp", call.Now()}};
}

SERVER_FUNCTION(getGuildDataAndReward) {
  // Membership is only built once a guild is known to exist; a player without one gets the
  // description of an empty guild.
  const Guild guild = Guilds(call.player).Of(call.player) ? Membership(call).guild : Guild();
  Json answer = Describe(call, guild);
  // Only the master sees who has applied; other members get an empty list.
  answer["applicantList"] = ApplicantList(call.world, guild.Id == call.player.Id() ? guild : Guild());
  answer["lastGuildLeaveTimeStamp"] = call.player.data.Get<int64_t>(kLeftKey);
  PayLastWeek(call.player, answer);
  return answer;
}

SERVER_FUNCTION(guildSendLikeToMember) {
  const GuildRules& rules = GuildRules::Of(call.world);
  Membership my(call);
  // Called for its checks alone; the member returned is not needed, because the feathers go to the
  // sender.
  OtherMember(call, my.guild, "memberId");
  call.player.UseToday(kLikes, rules.LikesPerDay);
  call.player.Grant(kFeather, rules.FeathersPerLike);
  return {{"addedFeather", rules.FeathersPerLike}};
}

SERVER_FUNCTION(guildDonate) {
  const SettingModel& setting = call.rules.Setting();
  const int gold = call.Int("donateAmount", 1, setting.MaxGuildDonateValue);
  Membership my(call);
  Require(my.guild.Level < setting.GuildMaxLevel, "the guild is at its top level");
  call.player.UseToday(kDonations, setting.LimitGuildDonate);
  call.player.Spend(kGold, gold);
  my.guild.AddDonation(call.world, my.Me(), gold);
  // A donation that reaches the top level must land on it exactly. One that would leave 50
  // experience over is refused as a whole, before the guild is saved.
  Require(my.guild.Level < setting.GuildMaxLevel || my.guild.Exp == 0, "the guild does not need that much");
  my.Save();
  return DescribeLevel(call, my.guild);
}

SERVER_FUNCTION(guildMessageRefresh) { return Chat(call, Membership(call).guild); }

SERVER_FUNCTION(guildMessageAdd) {
  Membership my(call);
  my.guild.Say(call.player, call.Words("message", kMaxGuildMessageLength), call.Now());
  my.Save();
  // Answers from the same guild object that was just changed, so the new message is in the record.
  return Chat(call, my.guild);
}

// The master's rights.

SERVER_FUNCTION(getGuildApplicantList) {
  return {{"applicantList", ApplicantList(call.world, Membership::OfMaster(call).guild)}};
}

SERVER_FUNCTION(guildApplicantAccept) {
  Membership my = Membership::OfMaster(call);
  Player applicant = Applicant(call, my.guild);
  // Works on the guild held by `my`, so both lists in the answer show the applicant as already
  // moved.
  my.guilds.Admit(my.guild, applicant);
  my.Save();
  return {{"applicantList", ApplicantList(call.world, my.guild)}, {"memberList", MemberList(call.world, my.guild)}};
}

SERVER_FUNCTION(guildApplicantRefuse) {
  Membership my = Membership::OfMaster(call);
  my.guilds.DropApplication(my.guild, Applicant(call, my.guild));
  my.Save();
  return {{"applicantList", ApplicantList(call.world, my.guild)}};
}

SERVER_FUNCTION(kickGuildMember) {
  Membership my = Membership::OfMaster(call);
  Player removed = OtherMember(call, my.guild, "memberId");
  my.guilds.Dismiss(my.guild, removed);
  // Being removed counts as leaving: the cool time keeps a removed member from applying again at once.
  removed.data.Set(kLeftKey, call.Now());
  my.Save();
  return {{"memberList", MemberList(call.world, my.guild)}};
}

SERVER_FUNCTION(guildNoticeUpdate) {
  Membership my = Membership::OfMaster(call);
  my.guild.Notice = call.Lines("content", kMaxGuildNoticeLength);
  // Tested after the text has been read and before Save, so an empty notice never replaces the
  // stored one.
  Require(!my.guild.Notice.empty(), "the notice is empty");
  my.Save();
  return {};
}

SERVER_FUNCTION(guildPrivateSet) {
  Membership my = Membership::OfMaster(call);
  my.guild.IsPrivate = call.Bool("isPrivate");
  // Nobody could answer them any more, and they would hide the join button.
  while (!my.guild.IsPrivate && !my.guild.Applications.empty()) {
    // The loop ends only because DropApplication takes the application out of this same guild
    // object; the last one goes first.
    my.guilds.DropApplication(my.guild, call.world.GetPlayer(my.guild.Applications.back().PlayerId));
  }
  my.Save();
  return {};
}

SERVER_FUNCTION(guildMasterTransfer) {
  Membership my = Membership::OfMaster(call);
  // The new master must already be a member. Since the guild's id follows its master, the id is
  // answered afterwards, from the changed guild.
  my.guilds.HandOver(my.guild, OtherMember(call, my.guild, "newGuildMasterId").Id());
  my.Save();
  return {{"guildId", my.guild.Id}};
}

SERVER_FUNCTION(guildDelete) {
  Membership my = Membership::OfMaster(call);
  // No Save follows, unlike in the other functions that change a guild, because there is no guild
  // left to store.
  my.guilds.Disband(my.guild);
  return {};
}

}  // namespace lk::server
