/*
 * Fetches other players' teams from the backend and hands them to the caller as heroes in team
 * order. The four requests share one path: RequestThen sends the function, ReadTeams or BuildTeams
 * pairs the item records with a parallel list of sub stars, and the callback gets the finished
 * heroes together with group level and temples. A team is taken whole or not at all, so one
 * unusable hero turns an answered request into a failure. The results go to the callbacks and are
 * not written to the manager's cached data.
 */
#include "backend/server_network_manager.h"
#include "base/log.h"

namespace lk {
namespace {

using SubStars = std::vector<int>;

HeroPtr BuildHero(const Json& json) {
  const ItemInstance item = ItemInstance::From(json);
  // A record without custom data stands for the hero as the defaults have it; otherwise the growth
  // comes from the record itself.
  HeroPtr hero = item.CustomData.empty() ? ServerNetworkManager::GetDefaultCharacterInstance(item.ItemId)
                                         : std::make_shared<CharacterInstanceModel>(item.ItemId, item.CustomData);
  if (!hero) throw JsonError("there is no hero " + item.ItemId);
  return hero;
}

// Each four are a team, and come in team order. Nothing when a hero is missing or has no place in our tables.
std::optional<HeroList> BuildTeams(const std::vector<Json>& items, const SubStars& subStars, size_t teamCount) {
  // The count must match exactly, so an empty list fails too: one team needs 4 records, and 0 is
  // not 4. It also means that the loop below never ends on a half-filled team.
  if (items.size() != teamCount * kTeamSize) return std::nullopt;
  try {
    HeroList heroes, team;
    for (size_t i = 0; i < items.size(); ++i) {
      const HeroPtr hero = team.emplace_back(BuildHero(items[i]));
      // The index runs through the whole flat list, so subStars[5] belongs to the second hero of
      // the second team. A missing or out-of-range value leaves the hero as it was built. The hero
      // is shared with the entry in team, so the change shows there as well.
      if (i < subStars.size() && subStars[i] >= 0 && subStars[i] <= kMaxSubStar) hero->GrowthInfo.SubStar = subStars[i];
      hero->CurrentPower();  // Throws here, and not later on a screen, for growth outside the tables.
      if (team.size() < kTeamSize) continue;
      // Sorting has to wait until the four have their sub stars, because those are matched by the
      // order of the answer. The exchange leaves team empty for the next four.
      for (const HeroPtr& member : InTeamOrder(std::exchange(team, {}))) heroes.push_back(member);
    }
    return heroes;
  } catch (const std::exception& error) {
    LogWarning(std::string("ServerNetworkManager: An opponent's team cannot be used: ") + error.what());
    return std::nullopt;
  }
}

// The backend sends "" for a list or record that it does not have.
template <class T>
T GetUnlessEmpty(const Answer& answer, std::string_view key) {
  // Without sub stars the heroes keep the ones they have, while an empty item list goes on to fail
  // the count in BuildTeams.
  return answer[key] == Json("") ? T() : answer.Get<T>(key);
}

std::optional<HeroList> ReadTeams(const Answer& answer, size_t teamCount) {
  return BuildTeams(GetUnlessEmpty<std::vector<Json>>(answer, "slotItemList"),
                    GetUnlessEmpty<SubStars>(answer, "subStars"), teamCount);
}

int GroupLevel(const Answer& answer) { return answer.Get("adventureGroupLevel", 0); }

ServerNetworkManager::Temples ReadTemples(const Answer& answer) {
  return GetUnlessEmpty<ServerNetworkManager::Temples>(answer, "templeData");
}

}  // namespace

// The index comes back unchanged, so that the caller can tell which opponent an answer belongs to.
void ServerNetworkManager::GetArenaDefenceSlotCharacters(const std::string& playerId, int index,
                                                         Callback<int, HeroList, int, Temples> onSuccess,
                                                         FailureCallback onFailure) {
  const auto function = ServerFunction("getArenaDefenceTeam", "GetOpponentSlotCharacters", "Get Arena Slot Characters");
  RequestThen(function, {{"opponentId", playerId}}, onFailure, [=](const Answer& answer) {
    const auto team = ReadTeams(answer, 1);
    if (!team) return onFailure();
    onSuccess(index, *team, GroupLevel(answer), ReadTemples(answer));
  });
}

void ServerNetworkManager::GetChampionArenaDefenceSlotCharacters(
    const std::string& playerId, int index, Callback<int, HeroList, int, Temples, std::string> onSuccess,
    FailureCallback onFailure) {
  const auto function = ServerFunction("getChampionArenaDefenceTeam", "GetChampionArenaDefenceSlotCharacters",
                                       "Get Champion Arena Defence Slot Characters");
  RequestThen(function, {{"opponentId", playerId}}, onFailure, [=](const Answer& answer) {
    // All champion teams arrive in one flat list and leave in one: the first four heroes are the
    // first team.
    const auto teams = ReadTeams(answer, kChampionTeamCount);
    if (!teams) return onFailure();
    onSuccess(index, *teams, GroupLevel(answer), ReadTemples(answer), answer.Get<std::string>("serverId"));
  });
}

void ServerNetworkManager::GetGuildArenaDefenceSlotCharacters(int index, const std::string& playerId,
                                                              GuildTeamCallback onSuccess, FailureCallback onFailure) {
  const auto function =
      ServerFunction("getGuildArenaTeam", "GetGuildArenaDefenceSlotCharacters", "Get Guild Arena Slot Characters");
  RequestThen(function, {{"opponentId", playerId}}, onFailure, [=](const Answer& answer) {
    const auto team = ReadTeams(answer, 1);
    if (!team) return onFailure();
    // The position is counted from 0 in the answer and from 1 for the caller: 0 becomes 1, and a
    // missing one becomes -1 + 1 = 0, which is no place at all.
    onSuccess(index, answer.Get<std::string>("guildId"), answer.Get<std::string>("guildName"),
              answer.Get("guildPosition", -1) + 1, answer.Get("guildScore", 0), answer.Get("guildLevel", 0),
              GroupLevel(answer), ReadTemples(answer), *team);
  });
}

void ServerNetworkManager::GetMineTeam(int index, const std::string& playerId, int floor, const std::string& nickName,
                                       Callback<int, std::vector<MineBattleOpponentModel>> onSuccess,
                                       FailureCallback onFailure) {
  RequestThen(
      {"getMineTeam", "GetMineTeam", "Get Mine Team Result"}, {{"opponentId", playerId}, {"targetFloor", floor}},
      onFailure, [=](const Answer& answer) {
        const auto numbers = GetUnlessEmpty<std::vector<int>>(answer, "teamNumbers");
        auto items = GetUnlessEmpty<std::vector<std::vector<Json>>>(answer, "slotItemsList");
        auto subStars = GetUnlessEmpty<std::vector<SubStars>>(answer, "subStarsList");
        // The team numbers decide how many teams there are, and the resizing makes the indexing
        // below valid. A team left without items gets an empty list and fails the request; one
        // left without sub stars is still built. Surplus entries are dropped.
        items.resize(numbers.size());
        subStars.resize(numbers.size());

        std::vector<MineBattleOpponentModel> opponents;
        for (size_t i = 0; i < numbers.size(); ++i) {
          const auto team = BuildTeams(items[i], subStars[i], 1);
          // One bad team ends the whole request, so the caller never gets a partial list.
          if (!team) return onFailure();
          opponents.push_back({playerId, nickName, floor, numbers[i], GroupLevel(answer), ReadTemples(answer), *team});
        }
        // With no team numbers the loop does not run, and an empty list is a success.
        onSuccess(index, opponents);
      });
}

}  // namespace lk
