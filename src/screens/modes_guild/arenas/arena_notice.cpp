/*
 * Shows the gems with a sound if there are any, and refreshes the main view on closing.
 */
#include "screens/modes_guild/arenas/arena_notice.h"

#include "lobby/flow.h"

namespace lk {

BIND(ArenaNotice, gemText);

void ArenaNotice::OpenWithGems(int gems) {
  UIPopup::Open();
  gemText->SetNumber(gems);
  if (gems > 0) SoundManager::PlayEffect("Reward");
}

void ArenaNotice::Close() {
  if (TryClose()) Lobby().RefreshMainView();
}

}  // namespace lk
