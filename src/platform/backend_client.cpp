/*
 * Turns each backend operation into a JSON request and its answer into one typed callback. The
 * public methods supply a body and a reader, while Send adds the title, session and request id,
 * and builds the reply that picks the callback. A request that must settle is kept and sent again
 * unchanged until it is answered or given up, with Poll sending the copies while the transport is
 * idle. A login's answer sets the session that later requests carry.
 */
#include "platform/backend_client.h"

#include <array>
#include <random>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "base/record.h"
#include "base/strings.h"

namespace lk {
namespace {

// Within the backend's ten minutes of keeping an answer, with room for the copy's way there.
constexpr double kSettlingSeconds = 9 * 60;
constexpr double kFirstSettlingPause = 2, kLongestSettlingPause = 30;

// A key that is missing or null throws, which Send's reply turns into a "malformed" failure for
// the caller.
template <class T>
T Required(const Json& json, std::string_view key) {
  if (json[key].IsNull()) throw JsonError("\"" + std::string(key) + "\" is missing");
  return FromJsonValue<T>(json[key]);
}

// A key that is missing or null gives the type's empty value, such as 0, false or an empty map. A
// value that is present is still converted like a required one.
template <class T>
T Optional(const Json& json, std::string_view key) {
  return json[key].IsNull() ? T{} : FromJsonValue<T>(json[key]);
}

// One item that cannot be read fails the whole list, so a caller never receives part of it.
template <class Read>
auto ReadList(const Json& json, std::string_view key, Read read) {
  if (!json[key].IsArray()) throw JsonError("\"" + std::string(key) + "\" is not a list");
  std::vector<decltype(read(json))> list;
  JsonExtensions::ForEach(json[key], [&](const Json& item) { list.push_back(read(item)); });
  return list;
}

// Reading and delivering are two separate steps. The outer call parses the data and may throw; the
// inner one only hands over the finished result. Send relies on this to tell a malformed answer
// from a callback that failed.
template <class Result, class Read>
auto Deliver(BackendClient::OnResult<Result> on_result, Read read) {
  return [on_result = std::move(on_result), read](const Json& data) -> BackendClient::OnDone {
    return [on_result, result = Result(read(data))] {
      if (on_result) on_result(result);
    };
  };
}

// For operations whose data is not looked at. Send still demands that the answer has a data object
// before it comes here.
auto Deliver(BackendClient::OnDone on_done) {
  return [on_done = std::move(on_done)](const Json&) { return on_done; };
}

// The values are matched to the fields of LoginResult by position, so the two orders must change
// together. The same holds for the other readers below.
LoginResult ReadLogin(const Json& data) {
  return {Required<std::string>(data, "PlayerId"),          Optional<std::string>(data, "DisplayName"),
          Optional<std::vector<std::string>>(data, "Tags"), Required<TextMap>(data, "TitleData"),
          Required<TextMap>(data, "ReadOnlyData"),          Required<TextMap>(data, "PlayerData")};
}

CatalogItem ReadCatalogItem(const Json& item) {
  // Custom data may come as a plain string instead of a map. That one value is taken as no custom
  // data, not read as a map.
  const bool has_custom_data = item["CustomData"] != Json("");
  return {Required<std::string>(item, "ItemId"),
          Optional<std::string>(item, "DisplayName"),
          has_custom_data ? Optional<TextMap>(item, "CustomData") : TextMap(),
          Optional<AmountMap>(item, "VirtualCurrencyPrices"),
          Optional<std::vector<std::string>>(item["Bundle"], "Items"),
          Optional<AmountMap>(item["Bundle"], "Currencies")};
}

NewsItem ReadNewsItem(const Json& item) {
  return {Required<std::string>(item, "NewsId"), Required<int64_t>(item, "Timestamp"),
          Optional<std::string>(item, "Title"), Optional<std::string>(item, "Body")};
}

TextMap ReadData(const Json& data) { return Required<TextMap>(data, "Data"); }

BackendClient::Board ReadBoard(const Json& data) { return ReadList(data, "Leaderboard", LeaderboardEntry::From); }

}  // namespace

// Only the item id is required. A missing expiration, for instance, becomes 0, which stands for an
// item that does not expire.
ItemInstance ItemInstance::From(const Json& json) {
  return {Required<std::string>(json, "ItemId"),      Optional<std::string>(json, "ItemInstanceId"),
          Optional<std::string>(json, "DisplayName"), Optional<TextMap>(json, "CustomData"),
          Optional<int64_t>(json, "Expiration"),      Optional<int>(json, "RemainingUses")};
}

// An entry without a name or player id is accepted, but one without a position or value fails the
// board that it belongs to.
LeaderboardEntry LeaderboardEntry::From(const Json& json) {
  return {Optional<std::string>(json, "PlayerId"), Optional<std::string>(json, "DisplayName"),
          Required<int>(json, "Position"), Required<int>(json, "StatValue")};
}

namespace {

// Drawn at each start, so that the ids of an installation never meet again, nor meet another's.
std::string DrawIdPrefix() {
  // Four words of 32 bits make a 128-bit prefix, to which Send adds a running number: the first
  // request ends in "-1", the next in "-2".
  std::random_device entropy;
  std::array<uint32_t, 4> bits{};
  for (uint32_t& word : bits) word = entropy();
  return ToHex({reinterpret_cast<const char*>(bits.data()), sizeof bits}) + "-";
}

}  // namespace

namespace {

// The backend could not judge the request (no session, a full disk, a fault of its own), so it did nothing with it.
bool IsUnjudged(const std::string& text) {
  const std::optional<Json> answer = Json::Parse(text);
  // Text that is not JSON does not count as unjudged, and neither does an error marked as refused.
  return answer && answer->IsObject() && answer->Has("error") && !Optional<bool>(*answer, "refused");
}

}  // namespace

BackendClient::BackendClient(std::unique_ptr<Transport> transport)
    : transport_(std::move(transport)), id_prefix_(DrawIdPrefix()) {}

void BackendClient::Poll() {
  // Answers are taken in first, as they may settle a request or bring the next copy forward before
  // the queue is looked at.
  transport_->Poll();
  // At most one copy leaves in each call. Only the front's time is checked, so a request behind it
  // waits its turn even when its own time has come.
  if (unsettled_.empty() || transport_->Outstanding() > 0 || Clock::Now() < unsettled_.front().next_copy_at) return;
  // Taken out of the queue before anything else is called, since the listener told by GiveUp may
  // use this client and change the queue.
  Unsettled request = std::move(unsettled_.front());
  unsettled_.pop_front();
  // A copy must hold the same bytes as the first, its session among them, and the backend keeps the answer for that
  // session alone: once a later login has ended it, no copy can be answered from what was kept.
  if (request.session != session_) return GiveUp(request, "the session that it carries has ended");
  SendUntilSettled(std::move(request));
}

// A settling request is either with the transport or in the queue, never in both, so the sum
// counts it once.
int BackendClient::Outstanding() const { return transport_->Outstanding() + static_cast<int>(unsettled_.size()); }

void BackendClient::Answered() {
  // The backend is back, so what waits to be settled need wait no longer.
  for (Unsettled& request : unsettled_) request.next_copy_at = 0;
}

void BackendClient::Tell(const std::string& name, Settling settling) const {
  if (!on_unsettled) return;
  // Settle still has to deliver the answer or queue the next copy after this call, so an exception
  // from the listener must not get out.
  try {
    on_unsettled(name, settling);
  } catch (const std::exception& error) {
    LogError("BackendClient: hearing of an unsettled " + name + " failed: " + error.what());
  }
}

void BackendClient::GiveUp(const Unsettled& request, const std::string& why) const {
  LogWarning("BackendClient: " + request.name + " was given up unsettled, as " + why);
  Tell(request.name, Settling::GivenUp);
}

void BackendClient::SendUntilSettled(Unsettled request) {
  // Copied beforehand, because the request is moved into the callback within the same call, and
  // the order in which arguments are evaluated is not fixed.
  const std::string name = request.name, text = request.text;
  transport_->Send(name, text, [this, request = std::move(request)](const std::optional<std::string>& answer) {
    Settle(request, answer);
  });
}

// Ends one sending in one of three ways: the answer is delivered, the request is given up, or it
// is queued for another copy. A pause of 0 marks the first sending.
void BackendClient::Settle(Unsettled request, const std::optional<std::string>& text) {
  if (text) Answered();
  // A copy that the backend could not judge says nothing of the first, which may well have been made. Only the first
  // sending's own such answer tells that nothing was done.
  if (text && (request.pause == 0 || !IsUnjudged(*text))) {
    // Told only when Waiting was told before, so the listener hears nothing of a request that was
    // answered at the first try.
    if (request.pause > 0) Tell(request.name, Settling::Settled);
    return request.deliver(text);
  }
  // Measured from the first sending, not from the latest copy. A copy that fails after 530 seconds
  // leads to another wait, and one that fails after 540 or more ends the request.
  if (Clock::Now() - request.first_sent >= kSettlingSeconds) {
    return GiveUp(request, "the backend keeps no answer longer");
  }
  // Not a failure, which would tell the player that what the backend may well have done was not done.
  LogWarning("BackendClient: " + request.name + " is not settled; it is sent again until it is");
  if (request.pause == 0) Tell(request.name, Settling::Waiting);
  // The spans run 2, 4, 8, 16 and then 30, not 32. With a span of 8, the copy is due 4 to 8
  // seconds from now.
  request.pause = request.pause == 0 ? kFirstSettlingPause : std::min(2 * request.pause, kLongestSettlingPause);
  // From the upper half of the span, so that the games that lost their server together do not ask again together.
  request.next_copy_at = Clock::Now() + request.pause * (0.5 + 0.5 * GlobalRandom().NextDouble());
  unsettled_.push_back(std::move(request));
}

// With settles set, silence leads to another copy; without it, silence goes to on_error as a
// failure.
void BackendClient::Send(const std::string& operation, Json body, Reader read, OnError on_error, bool settles) {
  // All functions share one operation, so errors and the listener are given the function's own
  // name. It is copied here because the body is moved away below.
  const Json* function = body.Find("FunctionName");
  std::string name = function ? function->AsString() : operation;
  // Kept with the request until it is answered, however often the transport sends it, so that the server can tell a
  // repeat from a new request.
  Json request{{"operation", operation},
               {"title", TitleId},
               {"session", session_},
               {"requestId", id_prefix_ + std::to_string(++requests_sent_)}};
  request["body"] = std::move(body);

  auto reply = [name, read = std::move(read), on_error = std::move(on_error)](const std::optional<std::string>& text) {
    const auto fail = [&](const std::string& message, bool is_refusal, std::string reason = {}) -> OnDone {
      // An absent error callback gives an empty function, which the call below skips.
      if (!on_error) return nullptr;
      return std::bind(on_error, BackendError{name + ": " + message, is_refusal, std::move(reason)});
    };
    const auto choose_callback = [&]() -> OnDone {
      // Reached only by requests that do not settle, as Settle never delivers a missing answer.
      if (!text) return fail("the backend cannot be reached", false);
      try {
        const Json answer = Json::ParseOrThrow(*text);
        // Checked before the data, so an answer with an error never reaches the reader. Without
        // "refused" the failure is not marked as a refusal.
        if (answer.Has("error")) {
          return fail(answer["error"].AsString(), Optional<bool>(answer, "refused"),
                      Optional<std::string>(answer, "reasonOfError"));
        }
        if (!answer["data"].IsObject()) return fail("the answer is empty", false);
        return read(answer["data"]);
      } catch (const JsonError& error) {
        return fail(std::string("the answer is malformed: ") + error.what(), false);
      }
    };
    // The chosen callback runs outside the inner try. Were it inside, a JsonError thrown by the
    // game's own code would be reported as a malformed answer, and on_error would run after
    // on_result.
    try {
      if (const OnDone callback = choose_callback()) callback();
    } catch (const std::exception& error) {
      LogError("BackendClient: the callback of " + name + " failed: " + error.what());
    }
  };
  // The text is built once, so each copy carries the same id and session. The session is also kept
  // beside it, for Poll and Login to compare with the current one.
  if (settles) return SendUntilSettled({name, request.Dump(), session_, std::move(reply), Clock::Now()});
  transport_->Send(std::move(name), request.Dump(),
                   [this, reply = std::move(reply)](const std::optional<std::string>& text) {
                     // Any answer, even an error, shows that the backend can be reached, so the
                     // waiting copies become due at once.
                     if (text) Answered();
                     reply(text);
                   });
}

void BackendClient::Login(const std::string& operation, Json body, OnResult<LoginResult> on_result, OnError on_error) {
  // Ahead of the login, which ends the session that their copies carry; the transport keeps the order. One whose
  // session has ended already is left for Poll to give up.
  std::deque<Unsettled> waiting;
  // Emptied first, so that the loop can put requests back into the queue without changing the list
  // it walks through.
  waiting.swap(unsettled_);
  for (Unsettled& request : waiting) {
    if (request.session == session_) {
      SendUntilSettled(std::move(request));
    } else {
      unsettled_.push_back(std::move(request));
    }
  }
  const auto read = [this](const Json& data) {
    // Read before the session is replaced, so a malformed login answer leaves the old session in
    // place. The new one is set before on_result runs, so requests made in that callback already
    // carry it.
    LoginResult result = ReadLogin(data);
    session_ = Required<std::string>(data, "Session");
    return result;
  };
  Send(operation, std::move(body), Deliver(std::move(on_result), read), std::move(on_error));
}

void BackendClient::LoginWithCustomId(const std::string& custom_id, OnResult<LoginResult> on_result, OnError on_error) {
  Login("login", {{"Kind", "custom"}, {"Key", custom_id}}, std::move(on_result), std::move(on_error));
}

void BackendClient::LoginWithAndroidDeviceId(const std::string& device_id, const std::string& device_model,
                                             const std::string& os, OnResult<LoginResult> on_result, OnError on_error) {
  Login("login", {{"Kind", "device"}, {"Key", device_id}, {"DeviceModel", device_model}, {"OS", os}},
        std::move(on_result), std::move(on_error));
}

void BackendClient::LinkCustomId(const std::string& custom_id, OnDone on_done, OnError on_error) {
  // The last argument marks the request as settling, here and in the other calls that end in true.
  Send("link", {{"Kind", "custom"}, {"Key", custom_id}}, Deliver(std::move(on_done)), std::move(on_error), true);
}

void BackendClient::LinkGameCenterAccount(const std::string& game_center_id, OnDone on_done, OnError on_error) {
  Send("link", {{"Kind", "gameCenter"}, {"Key", game_center_id}}, Deliver(std::move(on_done)), std::move(on_error),
       true);
}

void BackendClient::UpdateDisplayName(const std::string& name, OnResult<std::string> on_result, OnError on_error) {
  const auto read = [](const Json& data) { return Required<std::string>(data, "DisplayName"); };
  Send("setDisplayName", {{"DisplayName", name}}, Deliver(std::move(on_result), read), std::move(on_error), true);
}

void BackendClient::SetProfileLanguage(const std::string& language, OnDone on_done, OnError on_error) {
  Send("setLanguage", {{"Language", language}}, Deliver(std::move(on_done)), std::move(on_error));
}

void BackendClient::RegisterAndroidPush(const std::string& token, const std::string& confirmation, OnDone on_done,
                                        OnError on_error) {
  Send("registerPush", {{"DeviceToken", token}, {"ConfirmationMessage", confirmation}}, Deliver(std::move(on_done)),
       std::move(on_error));
}

void BackendClient::GetTitleData(OnResult<TextMap> on_result, OnError on_error) {
  Send("getTitleData", {}, Deliver(std::move(on_result), ReadData), std::move(on_error));
}

void BackendClient::GetPrivacyPage(OnResult<std::string> on_result, OnError on_error) {
  const auto read = [](const Json& data) { return Optional<std::string>(data, "Page"); };
  Send("getPrivacyPage", {}, Deliver(std::move(on_result), read), std::move(on_error));
}

void BackendClient::GetTitleNews(int count, OnResult<std::vector<NewsItem>> on_result, OnError on_error) {
  const auto read = [](const Json& data) { return ReadList(data, "News", ReadNewsItem); };
  Send("getNews", {{"Count", count}}, Deliver(std::move(on_result), read), std::move(on_error));
}

void BackendClient::GetCatalogItems(OnResult<std::vector<CatalogItem>> on_result, OnError on_error) {
  const auto read = [](const Json& data) { return ReadList(data, "Catalog", ReadCatalogItem); };
  Send("getCatalog", {}, Deliver(std::move(on_result), read), std::move(on_error));
}

void BackendClient::GetUserInventory(OnResult<InventoryResult> on_result, OnError on_error) {
  const auto read = [](const Json& data) {
    // The balances must be present, while missing recharge times just give an empty map.
    return InventoryResult{ReadList(data, "Inventory", ItemInstance::From),
                           Required<AmountMap>(data, "VirtualCurrency"),
                           Optional<AmountMap>(data, "SecondsToRecharge")};
  };
  Send("getInventory", {}, Deliver(std::move(on_result), read), std::move(on_error));
}

void BackendClient::GetUserReadOnlyData(OnResult<TextMap> on_result, OnError on_error) {
  Send("getReadOnlyData", {}, Deliver(std::move(on_result), ReadData), std::move(on_error));
}

void BackendClient::UpdateUserData(const TextMap& data, OnDone on_done, OnError on_error) {
  Send("updatePlayerData", {{"Data", ToJsonValue(data)}}, Deliver(std::move(on_done)), std::move(on_error));
}

void BackendClient::PurchaseItem(const std::string& item_id, const std::string& currency, int price,
                                 OnResult<Items> on_result, OnError on_error) {
  const auto read = [](const Json& data) {
    Items items = ReadList(data, "Items", ItemInstance::From);
    // An empty grant becomes a failure that is not a refusal, so on_result can take the first item
    // without checking.
    if (items.empty()) throw JsonError("nothing was granted");
    return items;
  };
  Send("purchaseItem", {{"ItemId", item_id}, {"VirtualCurrency", currency}, {"Price", price}},
       Deliver(std::move(on_result), read), std::move(on_error), true);
}

void BackendClient::ValidateIosReceipt(const std::string& receipt, const std::string& currency_code, int price,
                                       OnDone on_done, OnError on_error) {
  // Not marked as settling, unlike PurchaseItem, so a receipt check without an answer reaches
  // on_error at once and is not repeated from here.
  Send("validateIosReceipt", {{"ReceiptData", receipt}, {"CurrencyCode", currency_code}, {"PurchasePrice", price}},
       Deliver(std::move(on_done)), std::move(on_error));
}

void BackendClient::ValidateGooglePlayPurchase(const std::string& receipt_json, const std::string& signature,
                                               OnDone on_done, OnError on_error) {
  Send("validateGooglePlayPurchase", {{"ReceiptJson", receipt_json}, {"Signature", signature}},
       Deliver(std::move(on_done)), std::move(on_error));
}

void BackendClient::ReportStoreTransaction(const std::string& receipt, OnDone on_done, OnError on_error) {
  Send("reportStoreTransaction", {{"Receipt", receipt}}, Deliver(std::move(on_done)), std::move(on_error));
}

void BackendClient::RedeemCoupon(const std::string& code, OnDone on_done, OnError on_error) {
  Send("redeemCoupon", {{"CouponCode", code}}, Deliver(std::move(on_done)), std::move(on_error), true);
}

void BackendClient::GetLeaderboard(const std::string& statistic, int start, int count, OnResult<Board> on_result,
                                   OnError on_error) {
  Send("getLeaderboard", {{"StatisticName", statistic}, {"StartPosition", start}, {"MaxResultsCount", count}},
       Deliver(std::move(on_result), ReadBoard), std::move(on_error));
}

void BackendClient::GetLeaderboardAroundPlayer(const std::string& statistic, int count, OnResult<Board> on_result,
                                               OnError on_error) {
  Send("getLeaderboardAroundPlayer", {{"StatisticName", statistic}, {"MaxResultsCount", count}},
       Deliver(std::move(on_result), ReadBoard), std::move(on_error));
}

void BackendClient::ExecuteFunction(const FunctionRequest& request, OnResult<FunctionResult> on_result,
                                    OnError on_error) {
  Json body{
      {"FunctionName", request.FunctionName}, {"Arguments", request.Arguments}, {"RecordEvent", request.RecordEvent}};
  // The key is left out altogether when no revision was asked for.
  if (request.Revision) body["Revision"] = *request.Revision;
  const auto read = [](const Json& data) {
    // An answer that is not an object is passed on as null and still counts as a success, so
    // callers must check for it.
    return FunctionResult{data["Answer"].IsObject() ? data["Answer"] : Json(),
                          Optional<std::vector<std::string>>(data, "Logs")};
  };
  Send("function", std::move(body), Deliver(std::move(on_result), read), std::move(on_error), request.Settles);
}

}  // namespace lk
