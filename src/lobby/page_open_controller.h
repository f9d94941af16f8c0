#pragma once

#include "engine/scene/world.h"

namespace lk {

// Opens the pages outside the game. Their addresses are set in the lobby's layout; an empty one opens nothing, but for
// the privacy notice.
class PageOpenController : public Behaviour {
  OBJECT(PageOpenController, Behaviour);

  static PageOpenController* Instance() { return Single<PageOpenController>(); }

  void OpenReview() const;
  void OpenMarketPage() const;
  void OpenCafe() const;
  // The notice of whoever runs the backend, else `privacyPage`, else the notice that comes with the game, in the
  // player's language.
  void OpenPrivacy() const;
  // A mail to the support team that says who writes, and from what.
  void OpenHelp() const;

 private:
  const std::string& MarketPage() const;

  std::string cafeURL, marketiOS, marketAndroid, marketOnestore, helpEmailAddress, privacyPage;
};

}  // namespace lk
