/*
 * Keeps the player's inbox: mail arrives for new players and at login, expired mail is dropped at
 * login, and the player collects or deletes the rest. The inbox is one stored list, which the
 * requests read, change and write back whole. HoldsReward decides both what can be collected and
 * what may be deleted, so the two cannot disagree.
 */
#include <algorithm>

#include "server/call.h"
#include "server/daily_rules.h"

namespace lk::server {
namespace {

constexpr std::string_view kInbox = "inbox";
constexpr int kSkipTicketMailDays = 7;

// An expired mail counts as holding nothing: its item can no longer be collected, and the mail may
// be deleted.
bool HoldsReward(const Call& call, const PostModel& mail) {
  return !mail.AttachedItem.ItemId.empty() && !mail.IsExpired(static_cast<double>(call.Now()));
}

// The iterator points into the caller's inbox, so it is good only until that list changes.
std::vector<PostModel>::iterator NamedMail(const Call& call, PostListModel& inbox) {
  const int id = call.Int("mailId");
  auto& mails = inbox.MailList;
  const auto mail = std::find_if(mails.begin(), mails.end(), [&](const PostModel& each) { return each.Id == id; });
  Require(mail != mails.end(), "no such mail");
  return mail;
}

// False when the feathers do not fit.
bool Receive(Player& player, const PostRewardModel& reward) {
  if (PassesFeatherLimit(player, reward.ItemId, reward.Count)) return false;
  player.GrantReward(reward.ItemId, reward.ItemCode, reward.Count);
  return true;
}

}  // namespace

ON_NEW_PLAYER(welcome_mail) {
  for (const auto& mail : DailyRules::Of(player).WelcomeMails) player.SendMail(mail.Message, mail.ItemId, mail.Count);
}

ON_LOGIN(expired_mail) {
  player.data.Edit<PostListModel>(kInbox, [&](PostListModel& inbox) {
    std::erase_if(inbox.MailList,
                  [&](const PostModel& mail) { return mail.IsExpired(static_cast<double>(world.Now())); });
  });
}

ON_LOGIN(summon_level_skip_tickets) {
  const auto& benefits = world.rules.Title<SummonLevelBenefitModel>("balance_gacha_bonus_json");
  // Summon levels count from 1 and the table from 0, so level 1 reads entry 0.
  const int tickets = benefits.DailySkipTicket.at(player.SummonLevel() - 1);
  if (tickets == 0 || player.UsedToday("skip_ticket_mail") > 0) return;
  player.UseToday("skip_ticket_mail", 1);
  player.SendMail("mail_daily_skip_tickets", "skip", tickets, kSkipTicketMailDays);
}

SERVER_FUNCTION(requestAttachedItem) {
  auto inbox = call.player.data.Get<PostListModel>(kInbox);
  const auto mail = NamedMail(call, inbox);
  Require(HoldsReward(call, *mail), "the mail holds nothing");
  // Copied, because the erase below ends the life of the mail while the answer still needs its
  // reward.
  const PostRewardModel reward = mail->AttachedItem;
  // Returns before the inbox is written, so the mail stays for a later try.
  if (!Receive(call.player, reward)) return {{"isFeatherLimit", true}};
  inbox.MailList.erase(mail);
  call.player.data.Set(kInbox, inbox);
  return {{"isFeatherLimit", false}, {"itemId", reward.ItemId}, {"count", reward.Count}};
}

SERVER_FUNCTION(requestAttachedItemAll) {
  const auto inbox = call.player.data.Get<PostListModel>(kInbox);
  PostListModel kept;
  PostRewardListModel received;
  bool is_feather_limit = false;
  for (const PostModel& mail : inbox.MailList) {
    // A mail whose feathers do not fit does not stop the loop; later mails are still tried.
    if (HoldsReward(call, mail) && Receive(call.player, mail.AttachedItem)) {
      received.ItemList.push_back(mail.AttachedItem);
    } else {
      // A mail that still holds a reward here was held back by the feather limit. Mail without a
      // reward is kept too, but does not raise the flag.
      is_feather_limit |= HoldsReward(call, mail);
      kept.MailList.push_back(mail);
    }
  }
  call.player.data.Set(kInbox, kept);
  return {{"isFeatherLimit", is_feather_limit}, {"receiveItemList", received.ToJson()}};
}

SERVER_FUNCTION(requestDeleteMail) {
  call.player.data.Edit<PostListModel>(kInbox, [&](PostListModel& inbox) {
    const auto mail = NamedMail(call, inbox);
    Require(!HoldsReward(call, *mail), "the mail still holds its reward");
    inbox.MailList.erase(mail);
  });
  return {};
}

}  // namespace lk::server
