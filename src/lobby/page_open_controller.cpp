/*
 * Hands addresses outside the game to the device: a store page, two other web pages and a mail to
 * support. Most methods log and open one bound address at once. The privacy notice instead waits
 * for the backend's answer and then tries its sources in turn.
 */
#include "lobby/page_open_controller.h"

#include "backend/social_platform_manager.h"
#include "base/files.h"
#include "base/page_address.h"
#include "base/strings.h"
#include "core/managers/option_manager.h"
#include "engine/device/device.h"
#include "lobby/flow.h"

namespace lk {

BIND(PageOpenController, cafeURL, marketiOS, marketAndroid, marketOnestore, helpEmailAddress, privacyPage);

const std::string& PageOpenController::MarketPage() const {
  const Device& device = Device::Current();
  if (device.IsIos()) return marketiOS;
  // Outside iOS the package identifier decides: kMainStorePackage gets marketAndroid, and any
  // other identifier gets marketOnestore.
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

void PageOpenController::OpenPrivacy() const {
  Log("PageOpen.OpenPrivacy");
  const std::string language = OptionManager::LanguageName(OptionManager::Instance()->Language());
  const std::string notice = "pages/privacy_" + language + ".html";
  // Each operator answers for what their own world keeps, so their notice comes first.
  // An address that could show one page and open another, or that the player could not read, is never opened.
  const auto open = [](const std::string& page) {
    if (page.empty()) return false;
    if (IsPageAddress(page)) return Device::Current().OpenUrl(page);
    LogWarning("PageOpen.OpenPrivacy: refused an address that is not a plain http or https page");
    return false;
  };
  // The callback holds copies and not the controller, so it needs nothing from this object when
  // the answer comes. The language is the one set when the player asked.
  Gateway().GetPrivacyPage([open, publisher = privacyPage, notice](const std::string& page) {
    // A source counts only if OpenUrl accepts it, so a failure there also moves on to the next.
    // With an empty page and an ftp address in privacyPage, both return false and the bundled file
    // opens.
    if (open(page) || open(publisher)) return;
    if (const auto file = FindResource(notice)) {
      Device::Current().OpenContentFile(*file);
    } else {
      LogError("PageOpen.OpenPrivacy: the game has no " + notice);
    }
  });
}

void PageOpenController::OpenHelp() const {
  const std::string body =
      Format("{0}\n\n\n\n________\n\nApp : LANTERNxKEEPS {1}\nID : {2}\nDevice Model : {3}\nDevice OS : {4}",
             UiText("help_mail_body"), Device::AppVersion(), Gateway().User.PlayerId, Device::Model(),
             Device::OperatingSystem());
  // Title and body are encoded because a raw line break or ampersand in them would break up the
  // mailto query.
  Device::Current().OpenUrl(Format("mailto:{0}?subject={1}&body={2}", helpEmailAddress,
                                   PercentEncode(UiText("help_mail_title")), PercentEncode(body)));
}

}  // namespace lk
