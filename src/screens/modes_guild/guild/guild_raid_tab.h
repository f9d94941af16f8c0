#pragma once

#include "engine/render/sprite.h"
#include "screens/modes_guild/guild/guild_shared.h"

namespace lk {

class Button;
class Figure;
class Image;
class Scroll;
class Slider;
class Text;

class ListItemGuildRaidLog : public GuildTallyRow {
  OBJECT(ListItemGuildRaidLog, GuildTallyRow);

  // The stamp is in hours.
  void UpdateEntity(int timeStamp, const std::string& memberName, int damage);
};

// The guild screen's fourth tab: the guild's raid boss, its log of blows, the share waiting to be claimed and the
// day's tries.
class GuildRaidTab : public Widget {
  OBJECT(GuildRaidTab, Widget);

  void Refresh();
  // How long the boss stays; redrawn every second while the tab is in front.
  void RefreshGuildRaidLeftTimteInformation();
  void OnGuildRaidRewardButtonClicked();
  void OnGuildRaidPlayButtonClicked();

 private:
  void RefreshRaidReward();
  void RefreshRaidLog();

  Ref<Image> rewardIcon;
  std::vector<Sprite> rewardIconList, emptyIconList;  // The quarter, the half and the full share.
  Ref<Button> getRewardButton, raidPlayButton;
  Ref<Node> rewardGlow, bossDefeatedMark, guildRaidLogListParentTransform, raidLogEmptyInfo;
  Ref<Text> bossNameText, bossTraitText, bossHpValueText, bossRaidLeftTimeText, availabilityRaidInfoText;
  Ref<Slider> bossHpSlider;
  Ref<Figure> bossPreview;
  Ref<Scroll> raidLogScroll;
  Template<ListItemGuildRaidLog> listItemRaidLogPrefab;
};

}  // namespace lk
