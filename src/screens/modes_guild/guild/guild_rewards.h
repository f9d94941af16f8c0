#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// Tells of a reward that the cache has already; the lobby's counts catch up when it closes.
class GuildRewardNotice : public UIPopup {
  OBJECT(GuildRewardNotice, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void Close() override;

 protected:
  void Present();
};

class UIPopupGuildReward : public GuildRewardNotice {
  OBJECT(UIPopupGuildReward, GuildRewardNotice);

  void OpenWithValues(int score, int rank, int gem, int token);

 private:
  Ref<Text> scoreText, rankText, gemRewardAmountText, tokenRewardAmountText;
};

class UIPopupGuildRaidReward : public GuildRewardNotice {
  OBJECT(UIPopupGuildRaidReward, GuildRewardNotice);

  void OpenWithValues(int gold, int token);

 private:
  Ref<Text> goldRewardAmountText, tokenRewardAmountText;
};

}  // namespace lk
