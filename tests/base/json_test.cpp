#include <gtest/gtest.h>

#include "base/json.h"

#include <memory>

#include "base/record.h"

namespace lk {
namespace {

enum class Shape { Round, Square };

struct Leaf {
  std::string Id;
  float Weight = 1;
  RECORD(Leaf, Id, Weight);
};

struct Tree {
  int Age = 7;
  Shape Crown = Shape::Round;
  Leaf Top;
  std::vector<Leaf> Leaves;
  std::vector<std::vector<int>> Rings;
  std::vector<bool> Seasons;
  std::optional<std::string> Name;
  std::map<std::string, std::string> Tags;
  RECORD(Tree, Age, Crown, Top, Leaves, Rings, Seasons, Name, Tags);
};

TEST(Json, WritesLiteralsInOrderAndReadsThemBack) {
  Json json{{"z", 1}, {"a", "x\"\n\x01"}, {"in", {{"f", 0.1f}}}, {"list", Json::Array({true, nullptr, 2.5})}};
  json["z"] = int64_t{1} << 40;
  EXPECT_EQ(json.Dump(), R"({"z":1099511627776,"a":"x\"\n\u0001","in":{"f":0.1},"list":[true,null,2.5]})");
  EXPECT_TRUE(Json::Parse(json.Dump()) == json);
  EXPECT_TRUE(Json::Parse(Json("cut \xE4\xB8").Dump()));
}

TEST(Json, RefusesMalformedAndBottomlessTexts) {
  for (const std::string text : {"", "{", "[1,]", "{} x", "1e999", "\"\xFF\""}) EXPECT_FALSE(Json::Parse(text)) << text;
  EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Json, ConvertsLeniently) {
  EXPECT_EQ(Json(2.5).AsInt(), 2);
  EXPECT_EQ(Json(3.5).AsInt(), 4);
  EXPECT_EQ(Json("-12").AsInt(), -12);
  EXPECT_EQ(Json("1.5").AsDouble(), 1.5);
  EXPECT_TRUE(Json("True").AsBool() && Json(1).AsBool() && !Json(0).AsBool());
  EXPECT_EQ(Json::Array({1, 2}).AsString(), "[1,2]");
  for (const Json& bad : {Json("12x"), Json(3e10), Json(1e300), Json(), Json::Object()}) {
    EXPECT_THROW(bad.AsInt(), JsonError) << bad.Dump();
  }
  EXPECT_THROW(Json("yes").AsBool(), JsonError);
}

TEST(Json, IndentsOutsideQuotesOnly) {
  EXPECT_EQ(JsonFormatter::FormatJson(R"({"a,\"[":"\\","b":[1]})"),
            "{\n    \"a,\\\"[\": \"\\\\\",\n    \"b\": [\n        1\n    ]\n}");
}

// The walk stops at the element whose action throws, the exception reaches the caller, and a sequence that the call
// made is gone by then; one that the argument's expression only reached into is held as long.
TEST(Json, ForEachWalksInOrderAndLetsAFailureThrough) {
  std::vector<int> seen;
  std::weak_ptr<int> watched;
  const auto sequence = [&] {
    auto first = std::make_shared<int>(1);
    watched = first;
    return std::vector{first, std::make_shared<int>(2), std::make_shared<int>(3)};
  };
  const auto visit = [&](const std::shared_ptr<int>& item) {
    if (*item == 3) throw JsonError("the third");
    seen.push_back(*item);
  };
  try {
    JsonExtensions::ForEach(sequence(), visit);
    ADD_FAILURE() << "the failure was swallowed";
  } catch (const JsonError& error) {
    EXPECT_STREQ(error.what(), "the third");
    EXPECT_TRUE(watched.expired());
  }
  EXPECT_EQ(seen, (std::vector{1, 2}));

  std::string ids;
  JsonExtensions::ForEach(Json::ParseOrThrow(R"([{"Id":"a"},{"Id":"b"}])").Items(),
                          [&](const Json& item) { ids += item["Id"].AsString(); });
  EXPECT_EQ(ids, "ab");
}

TEST(Record, RoundTripsEveryKindOfField) {
  const std::string text = R"({"Age":3,"Crown":1,"Top":{"Id":"t","Weight":0.3},"Leaves":[{"Id":"a","Weight":2}],)"
                           R"("Rings":[[1,2],[]],"Seasons":[true,false],"Name":"","Tags":{"k":"v"}})";
  EXPECT_EQ(Tree().FromJson(text).ToJson(), text);
}

TEST(Record, OverwritesOnlyTheKeysGiven) {
  Tree tree{.Top = {"kept", 2}, .Leaves = {{"old"}}};
  tree.FromJson(R"({"Other":1,"Age":null,"Top":{"Weight":5},"Leaves":[{"Id":"new"}]})");
  EXPECT_EQ(tree.Age, 7);
  EXPECT_EQ(tree.Top.ToJson(), R"({"Id":"kept","Weight":5})");
  EXPECT_EQ(ToJsonText(tree.Leaves), R"([{"Id":"new","Weight":1}])");
  EXPECT_FALSE(tree.Name);
}

TEST(Record, ReadsNestedTextAndRefusesWrongShapes) {
  EXPECT_EQ(FromJsonValue<std::vector<Leaf>>(Json(R"([{"Id":"a"}])")).at(0).Id, "a");
  for (const char* bad : {"", "[]", R"({"Leaves":{}})", R"({"Top":{"Weight":"heavy"}})"}) {
    EXPECT_THROW(Tree().FromJson(bad), JsonError) << bad;
  }
}

}  // namespace
}  // namespace lk
