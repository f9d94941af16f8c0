#include "lobby/page_open_controller.h"

#include "backend/social_platform_manager.h"
#include "base/strings.h"
#include "engine/device/device.h"
#include "lobby/flow.h"

namespace lk {
namespace {

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
    escaped += plain ? std::string(1, c) : "%" + ToUpper(ToHex({&c, 1}));
  }
  return escaped;
}

}  // namespace

BIND(PageOpenController, cafeURL, marketiOS, marketAndroid, marketOnestore, helpEmailAddress, privacyPage);

const std::string& PageOpenController::MarketPage() const {
  const Device& device = Device::Current();
  if (device.IsIos()) return marketiOS;
  return device.app_identifier == kMainStorePackage ? marketAndroid : marketOnestore;
}

void PageOpenController::OpenReview() const {
  Log("PageOpen.OpenReviewPage");
  if (Device::Current().IsIos()) return iOSReviewRequest::Request();
  Device::Current().OpenUrl(MarketPage());
}

void PageOpenController::OpenMarketPage() const {
  Log("PageOpen.OpenMarketPage");
  Device::Current().OpenUrl(MarketPage());
}

void PageOpenController::OpenCafe() const {
  Log("PageOpen.OpenCafe");
  Device::Current().OpenUrl(cafeURL);
}

void PageOpenController::OpenPrivacy() const { Device::Current().OpenUrl(privacyPage); }

void PageOpenController::OpenHelp() const {
  const std::string body =
      Format("{0}\n\n\n\n________\n\nApp : LANTERNxKEEPS {1}\nID : {2}\nDevice Model : {3}\nDevice OS : {4}",
             UiText("help_mail_body"), Device::AppVersion(), Gateway().User.PlayerId, Device::Model(),
             Device::OperatingSystem());
  Device::Current().OpenUrl(
      Format("mailto:{0}?subject={1}&body={2}", helpEmailAddress, Escape(UiText("help_mail_title")), Escape(body)));
}

}  // namespace lk
