// Walks the whole function table. It learns each function's arguments from its refusals, so a new function is covered
// without a line here.
#include "base/strings.h"
#include "server/server_test.h"
#include "server/storage.h"

namespace lk::server {
namespace {

// An argument that a function asked for: its name and the kind of value it must have.
struct Wanted {
  std::string key;
  std::string kind;
};

// Reads the line of Arguments::RefuseArgument.
std::optional<Wanted> WantedArgument(const std::string& why) {
  // Of the seven words the second is the key and the last the kind. Any other text, the empty one
  // included, names no argument. A new wording of that refusal must be followed here, or the walk
  // learns nothing.
  const auto words = Split(why, ' ');
  if (words.size() != 7 || words[0] != "argument") return std::nullopt;
  return Wanted{words[1], words[6]};
}

// Values that must be refused for their kind alone, whatever the function does with it. Kinds not
// named here get the last list.
std::vector<Json> NeverValid(const std::string& kind) {
  if (kind == "boolean") return {Json(), 1, "yes", Json::Array()};
  if (kind == "number") return {Json(), "many", 1.5, 1e300, INT64_MIN, true, Json::Object()};
  // The length 3 is needed: without it the string would end at the zero byte and be a plain "a".
  if (kind == "text") return {Json(), 7, Json::Array(), std::string(9000, 'x'), std::string("a\0b", 3), "\x1b[2J"};
  return {Json(), 7, "{", true};
}

// The variable sets the number of rounds per function; a text that is no number gives 0, and then
// nothing is sent.
int Rounds() {
  const char* rounds = getenv("LANTERN_HOSTILE_ROUNDS");
  return rounds ? ParseInt(rounds).value_or(0) : 60;
}

// Walk sends a request, reads from the refusal which argument is wanted, first proves that
// malformed values for it are refused without a trace, and then fills in a candidate and goes on.
// Accepted requests change the account, so later functions meet the state that earlier ones left.
class HostileTest : public WorldTest {
 protected:
  // Values of the right type: some plausible, so that the walk gets deep into a function, and some hostile.
  std::vector<Json> Candidates(const Wanted& wanted, const Client& client) {
    if (wanted.kind == "boolean") return {true, false};
    if (wanted.kind == "number") {
      // The repeated 1 is drawn more often, as the value most likely to be accepted. The last ones
      // lie at or past the edges of 32 bits; 1 << 32 would become 0 if cut to them.
      return {0, 1, 1, 1, 2, 3, 4, 5, 6, 16, 26, 1000, -1, INT32_MIN, INT32_MAX, int64_t{1} << 32, INT64_MAX};
    }
    if (wanted.kind == "record") return Records();
    const std::string key = ToLower(wanted.key);
    std::vector<Json> texts = {"", "' OR 1=1; --", "../../etc/passwd", "{0}%s%n", "character_101", "ticket_skip"};
    // Adds the values three times when the key contains one of the hints, so that fitting values
    // outweigh the hostile ones. For "characterId" two values become six beside the six common
    // texts, half of all draws. A key may match several calls and gets the values of each.
    const auto add_for = [&](std::initializer_list<const char*> hints, std::initializer_list<Json> values) {
      if (std::any_of(hints.begin(), hints.end(), [&](const char* hint) { return Contains(key, hint); })) {
        for (int weight = 0; weight < 3; ++weight) texts.insert(texts.end(), values);
      }
    };
    add_for({"character", "item"}, {"character_001", "character_020"});
    add_for({"opponent", "member", "guild", "applicant"}, {client.Id(), me.Id(), world.Rivals("").back().Id()});
    add_for({"kind"}, {"device", "custom"});
    add_for({"token"}, {"Arena", "Gacha", "Guild", "Trade", "FP", "GE"});
    // This draw happens for each text argument, even if the key does not match, and so moves the
    // random sequence on.
    add_for({"item", "gacha", "purchased", "potion"}, {random_.Pick(world.rules.Catalog()).ItemId, "exp_potion_big"});
    add_for({"gacha"}, {"bundle_gacha_normal_10"});
    add_for({"quest", "temple", "region"}, {"quest_001", "temple_01", "trade_01"});
    return texts;
  }

  std::vector<Json> Records() {
    const Team twelve(world.rules.HeroIds().begin(), world.rules.HeroIds().begin() + kChampionTeamSize);
    const auto ingredients = [](int count) {
      return Json::Array({Json{{"Id", "ingredient_01_01"}, {"Count", count}}, Json{{"Id", "gold"}, {"Count", count}}});
    };
    // A proper team is listed twice to be drawn more often. The others break one rule at a time,
    // such as one hero in all places, items that are no heroes, or negative and huge counts.
    return {Starters(),
            Slots(twelve),
            Slots(twelve),
            Slots(Team(kChampionTeamSize, "character_001")),
            Slots({"character_101", "ticket_skip"}),
            "{}",
            "[]",
            "[-1,99999,2147483647]",
            ingredients(-5),
            Json{{"IngredientList", ingredients(INT32_MAX)}}};
  }

  // Returns why the request was refused, or nothing when it was accepted.
  static std::optional<std::string> Try(const Client& client, const std::string& name, bool is_function,
                                        const Json& arguments) {
    SCOPED_TRACE(name + " " + arguments.Dump().substr(0, 400));
    const Json reply = is_function ? client.Operation("function", {{"FunctionName", name}, {"Arguments", arguments}})
                                   : client.Operation(name, arguments);
    // An error at the top level must be marked as a refusal; one without the mark fails the test.
    if (reply.Has("error")) {
      EXPECT_EQ(reply["refused"], Json(true)) << reply.Dump();
      return reply["error"].AsString();
    }
    // A function's refusal comes inside a successful reply, with its reason in the first log line.
    // Without logs the empty text still counts as refused, since only nothing means accepted.
    if (reply["data"]["Answer"]["error"] != Json(true)) return std::nullopt;
    return reply["data"]["Logs"].Size() > 0 ? reply["data"]["Logs"].At(0).AsString() : "";
  }

  void Walk(const Client& client, const std::string& name, bool is_function) {
    std::vector<Wanted> known;
    Json arguments;
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
      auto wanted = WantedArgument(Try(client, name, is_function, arguments).value_or(""));
      if (wanted && !arguments.Has(wanted->key)) {
        known.push_back(*wanted);
        ExpectMalformedRefused(client, name, is_function, arguments, *wanted);
      }
      // Three tries without arguments that name none end the walk: there is nothing to vary.
      if (known.empty() && round > 1) return;
      if (known.empty()) continue;
      // Accepted, or refused for another reason: one known argument gets a new value. Otherwise
      // the one complained about is replaced.
      if (!wanted) wanted = random_.Pick(known);
      arguments[wanted->key] = Json(random_.Pick(Candidates(*wanted, client)));
    }
  }

  // Takes the arguments by value, so the malformed ones do not stay in the walk.
  void ExpectMalformedRefused(const Client& client, const std::string& name, bool is_function, Json arguments,
                              const Wanted& wanted) {
    const std::string before = world.storage.Dump();
    for (const Json& value : NeverValid(wanted.kind)) {
      arguments[wanted.key] = value;
      EXPECT_TRUE(Try(client, name, is_function, arguments)) << name << " took " << arguments.Dump().substr(0, 400);
    }
    // Compared inside EXPECT_TRUE so that a failure does not print two dumps of the whole storage.
    EXPECT_TRUE(before == world.storage.Dump()) << name << " refused but changed the world";
  }

  void WalkEverything(const Client& client) {
    for (const auto& [name, function] : Registry::Instance().functions) Walk(client, name, true);
    for (const auto& [name, operation] : Registry::Instance().operations) Walk(client, name, false);
    Walk(client, "login", false);

    // The schema keeps currencies and stacks from going below 0; the rest is in the player's data.
    for (const auto& [key, text] : client.data.Texts()) {
      EXPECT_FALSE(key.starts_with("token_") && text.starts_with('-')) << key;
      EXPECT_FALSE(Contains(text, "\"Count\":-")) << key;
    }
    EXPECT_NO_THROW(client.TotalPower());
  }

 private:
  // The fixed seed gives each test the same sequence on every run, so a failure can be repeated.
  Random random_{1};
};

TEST_F(HostileTest, AnAccountThatWasNeverSetUp) { WalkEverything(LogIn("bare")); }

TEST_F(HostileTest, ANewAccount) { WalkEverything(me); }

TEST_F(HostileTest, ALateAccount) { WalkEverything(PreparedPlayer(Stage::Late)); }

TEST_F(ServerTest, MalformedRequestsGetAnErrorAnswer) {
  // The deep nesting tests the parser; the last text is a well-formed login that only its padding
  // makes too large.
  const std::string requests[] = {"",
                                  "[]",
                                  "{",
                                  std::string(10'000, '['),
                                  R"({"operation":7,"session":{},"body":[]})",
                                  R"({"operation":"login","body":{"Kind":"device","Key":""}})",
                                  R"({"operation":"login","body":{"Kind":"device","Key":"k"},"pad":")" +
                                      std::string(Backend::kMaxRequestBytes, ' ') + "\"}"};
  for (const std::string& request : requests) {
    // Parsing throws if the answer itself is not JSON, so that fails the test too.
    EXPECT_TRUE(Json::ParseOrThrow(backend.Handle(request)).Has("error")) << request.substr(0, 80);
  }
  EXPECT_TRUE(me.Operation("function", {{"FunctionName", "noSuchFunction"}}).Has("error"));
}

}  // namespace
}  // namespace lk::server
