#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/transport.h"

namespace lk {

struct BackendError {
  std::string ErrorMessage;
  // The backend looked at the request and said no. Otherwise no answer came, and the request may or may not have
  // been carried out.
  bool IsRefusal = false;
  // The "reasonOfError" of a refusal that gives one.
  std::string Reason;
};

using TextMap = std::map<std::string, std::string>;
using AmountMap = std::map<std::string, int>;

struct LoginResult {
  std::string PlayerId;
  std::string DisplayName;  // "" until one is set
  std::vector<std::string> Tags;
  TextMap TitleData;
  TextMap ReadOnlyData;
  TextMap PlayerData;
};

struct CatalogItem {
  std::string ItemId;
  std::string DisplayName;
  TextMap CustomData;
  AmountMap VirtualCurrencyPrices;
  std::vector<std::string> BundledItems;
  AmountMap BundledCurrencies;
};

struct ItemInstance {
  std::string ItemId;
  std::string ItemInstanceId;
  std::string DisplayName;
  TextMap CustomData;      // empty when the item has none
  int64_t Expiration = 0;  // epoch seconds; 0 when it never expires
  int RemainingUses = 0;

  // Also the form of the hero items inside a function's answer. Throws when it is not an item.
  static ItemInstance From(const Json& json);
};

struct InventoryResult {
  std::vector<ItemInstance> Inventory;
  AmountMap VirtualCurrency;
  AmountMap SecondsToRecharge;
};

struct NewsItem {
  std::string NewsId;
  int64_t Timestamp = 0;  // epoch seconds
  std::string Title;
  std::string Body;
};

struct LeaderboardEntry {
  std::string PlayerId;
  std::string DisplayName;
  int Position = 0;  // from 0
  int StatValue = 0;

  // Also the form of the board entries inside a function's answer. Throws when it is not an entry.
  static LeaderboardEntry From(const Json& json);
};

struct FunctionRequest {
  std::string FunctionName;
  Json Arguments;  // an object, or null for none
  bool RecordEvent = true;
  std::optional<int> Revision;
  // It changes something, so an answer that does not come is waited for (BackendClient::on_unsettled), rather than
  // told as a failure of what may well have been done. A read, or a request whose failure the player does not hear
  // of, leaves it false.
  bool Settles = false;
};

struct FunctionResult {
  Json Answer;  // an object, or null when it is missing
  std::vector<std::string> Logs;
};

// The game's side of the backend. Every operation returns at once and ends in exactly one of its two callbacks,
// inside a later Poll, but for a request that is given up unsettled (on_unsettled). An absent callback is skipped. The
// protocol is described in docs/backend.md.
class BackendClient {
 public:
  template <class Result>
  using OnResult = std::function<void(const Result&)>;
  using OnDone = std::function<void()>;
  using OnError = std::function<void(const BackendError&)>;
  using Items = std::vector<ItemInstance>;
  using Board = std::vector<LeaderboardEntry>;

  explicit BackendClient(std::unique_ptr<Transport> transport);

  // Call once at the start of every frame. An exception that leaves a callback is logged and ends only that callback.
  void Poll();
  // The number of requests whose callback has not run yet.
  int Outstanding() const;

  std::string TitleId;
  // What became of a request that changes something and tells the player so (a function marked Settles, a purchase, a
  // link, a name, a coupon) whose every try ended without an answer, which may or may not have been carried out. The
  // language, the push token and the player data are written again anyway, and their failures tell the player nothing.
  enum class Settling {
    Waiting,  // not yet answered: it is sent again, with the same id, whenever nothing else is outstanding
    Settled,  // answered at last: its callback runs next
    GivenUp,  // no copy can be answered any more, so its outcome stays unknown and neither callback runs
  };
  // Hears of each such request by name: first that it waits, then that it is settled or given up. It waits a little
  // longer before each copy, with jitter, but not once another request has been answered, and a login sends it first,
  // as the session that a copy must carry ends there. The backend keeps the answer to an id for ten minutes, after
  // which a copy would be carried out anew, so a request still unsettled nine minutes after it was first sent is given
  // up, as is one whose session a login has ended.
  std::function<void(const std::string& name, Settling settling)> on_unsettled;
  bool IsSignedIn() const { return !session_.empty(); }

  // Both create the account when the identity is new.
  void LoginWithCustomId(const std::string& custom_id, OnResult<LoginResult> on_result, OnError on_error);
  void LoginWithAndroidDeviceId(const std::string& device_id, const std::string& device_model, const std::string& os,
                                OnResult<LoginResult> on_result, OnError on_error);
  // Both refuse an identity that belongs to another account.
  void LinkCustomId(const std::string& custom_id, OnDone on_done, OnError on_error);
  void LinkGameCenterAccount(const std::string& game_center_id, OnDone on_done, OnError on_error);
  // Gives back the stored name, which has gained four digits.
  void UpdateDisplayName(const std::string& name, OnResult<std::string> on_result, OnError on_error);
  void SetProfileLanguage(const std::string& language, OnDone on_done, OnError on_error);
  void RegisterAndroidPush(const std::string& token, const std::string& confirmation, OnDone on_done, OnError on_error);

  void GetTitleData(OnResult<TextMap> on_result, OnError on_error);
  // The address of the privacy notice of whoever runs the backend, else "". It needs no sign-in.
  void GetPrivacyPage(OnResult<std::string> on_result, OnError on_error);
  void GetTitleNews(int count, OnResult<std::vector<NewsItem>> on_result, OnError on_error);
  void GetCatalogItems(OnResult<std::vector<CatalogItem>> on_result, OnError on_error);
  void GetUserInventory(OnResult<InventoryResult> on_result, OnError on_error);
  void GetUserReadOnlyData(OnResult<TextMap> on_result, OnError on_error);
  void UpdateUserData(const TextMap& data, OnDone on_done, OnError on_error);

  // The result lists what was granted, the bought item first; it is never empty.
  void PurchaseItem(const std::string& item_id, const std::string& currency, int price, OnResult<Items> on_result,
                    OnError on_error);
  void ValidateIosReceipt(const std::string& receipt, const std::string& currency_code, int price, OnDone on_done,
                          OnError on_error);
  void ValidateGooglePlayPurchase(const std::string& receipt_json, const std::string& signature, OnDone on_done,
                                  OnError on_error);
  // For the stand-in store, which has no server of its own to report a sale from.
  void ReportStoreTransaction(const std::string& receipt, OnDone on_done, OnError on_error);
  void RedeemCoupon(const std::string& code, OnDone on_done, OnError on_error);

  void GetLeaderboard(const std::string& statistic, int start, int count, OnResult<Board> on_result, OnError on_error);
  // Includes the player, at value 0 when they have no entry.
  void GetLeaderboardAroundPlayer(const std::string& statistic, int count, OnResult<Board> on_result, OnError on_error);

  // A function that refuses still ends in `on_result`, with "error" true in its answer.
  void ExecuteFunction(const FunctionRequest& request, OnResult<FunctionResult> on_result, OnError on_error);

 private:
  // Reads an answer's data, throwing when it is malformed, and returns the call that delivers it.
  using Reader = std::function<OnDone(const Json& data)>;

  struct Unsettled {
    std::string name, text, session;
    Transport::Reply deliver;
    double first_sent = 0;    // Unix seconds
    double pause = 0;         // the span of the pause before the next copy; 0 before the first was unanswered
    double next_copy_at = 0;  // Unix seconds
  };

  void Send(const std::string& operation, Json body, Reader read, OnError on_error, bool settles = false);
  void SendUntilSettled(Unsettled request);
  void Settle(Unsettled request, const std::optional<std::string>& text);
  void GiveUp(const Unsettled& request, const std::string& why) const;
  void Answered();
  void Tell(const std::string& name, Settling settling) const;
  void Login(const std::string& operation, Json body, OnResult<LoginResult> on_result, OnError on_error);

  std::unique_ptr<Transport> transport_;
  std::deque<Unsettled> unsettled_;
  std::string session_;
  std::string id_prefix_;
  uint64_t requests_sent_ = 0;
};

}  // namespace lk
