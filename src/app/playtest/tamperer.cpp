/*
 * Replays a request on the backend with one argument at a time swapped for a wrong value, and logs
 * an error when a malformed value is neither refused nor without effect. The unspoilt request is
 * rehearsed first, and its answer is the measure for the spoilt ones. A count by request name
 * limits how often a name is tried.
 */
#include "app/playtest/tamperer.h"

#include "base/format.h"
#include "base/json.h"
#include "base/log.h"
#include "server/backend.h"

namespace lk::playtest {
namespace {

constexpr int kTimesForEachName = 2;

// These must be refused, unless the backend makes no use of the argument.
std::vector<Json> Malformed(const Json& value) {
  if (value.IsBool()) return {"yes", 2, Json::Array()};
  if (value.IsNumber()) return {"many", 1.5, 1e300, -2, INT32_MIN, INT64_MIN, true};
  // The length of 3 keeps the zero character inside the text; without it the string would end
  // after the a.
  return {7, true, std::string("a\0b", 3), std::string(9000, 'x')};
}

// These may be accepted, but must raise no exception.
std::vector<Json> Doubtful(const Json& value) {
  if (value.IsBool()) return {Json(), !value.AsBool()};
  if (value.IsNumber()) return {Json(), -1, 0, 1000, INT32_MAX, INT64_MAX};
  return {Json(), "", "' OR 1=1; --", "../../etc/passwd", "{0}%s%n", "{}", "[-1,2147483647]", "character_101"};
}

// A refusal comes in two shapes: an error at the top of the answer, or a function's own Answer
// with error set to true. Text that is not JSON throws here, and TamperWith lets that through.
bool IsRefusal(const std::string& answer_text) {
  const Json answer = Json::ParseOrThrow(answer_text);
  return answer.Has("error") || answer["data"]["Answer"]["error"] == Json(true);
}

}  // namespace

void Tamperer::TamperWith(server::Backend& backend, const std::string& name, const std::string& request) {
  if (name == "login" || seen_[name] >= kTimesForEachName) return;
  const std::string true_answer = backend.Rehearse(request);
  if (IsRefusal(true_answer)) return;
  // Counted after the check above, so a request refused as it stands does not use up one of the
  // two tries.
  ++seen_[name];

  const Json original = Json::ParseOrThrow(request);
  const bool is_function = original["operation"] == Json("function");
  for (const auto& [key, value] : (is_function ? original["body"]["Arguments"] : original["body"]).Members()) {
    const auto answer_to = [&, &key = key](const Json& spoilt) {
      Json copy = original;
      (is_function ? copy["body"]["Arguments"] : copy["body"])[key] = spoilt;
      return backend.Rehearse(copy.Dump());
    };
    for (const Json& spoilt : Doubtful(value)) answer_to(spoilt);
    for (const Json& spoilt : Malformed(value)) {
      const std::string answer = answer_to(spoilt);
      if (IsRefusal(answer) || answer == true_answer) continue;
      LogError(Format("{0} took {1} for {2}", name, spoilt.Dump().substr(0, 40), key));
    }
  }
}

}  // namespace lk::playtest
