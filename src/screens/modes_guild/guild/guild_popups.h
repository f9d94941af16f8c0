/*
 * Declares the guild's dialogs, which come in two kinds. Those that override Open or leave it
 * alone are opened plainly, while those whose Open only warns need data from the caller and take
 * it through OpenWithValues. The two reward popups share their opening and closing through
 * GuildRewardNotice, and each adds just its own numbers.
 */
#pragma once

#include "core/ui/ui_popup.h"

// The small popups around the guild screen.
namespace lk {

// Named only inside Ref and Template in this header, so the definitions are left to the sources
// that use them.
class Button;
class GuildCrest;
class InputField;
class ListItemGuildApplicant;
class ListItemGuildDonator;
class Slider;
class Text;
class Toggle;

class UIPopupCreateGuild : public UIPopup {
  OBJECT(UIPopupCreateGuild, UIPopup);

  void Open() override;
  void Refresh() override;
  void OnCreateButtonClicked();

 private:
  Ref<GuildCrest> crest;
  Ref<InputField> textField;
  Ref<Toggle> privateToggle;
  Ref<Text> priceText;
};

class UIPopupSearchGuild : public UIPopup {
  OBJECT(UIPopupSearchGuild, UIPopup);

  void OnSearchButtonClicked();

 private:
  Ref<InputField> textField;
};

class UIPopupGuildApplicantList : public UIPopup {
  OBJECT(UIPopupGuildApplicantList, UIPopup);

  void Open() override;
  void Refresh() override;

 private:
  Ref<Node> listParentTransform, guildApplicantEmptyText;
  Template<ListItemGuildApplicant> listItemPrefab;
};

class UIPopupGuildNoticeEdit : public UIPopup {
  OBJECT(UIPopupGuildNoticeEdit, UIPopup);

  void Open() override { WarnNeedsValues(); }
  // The way in for this popup, which cannot start without the notice as it stands.
  void OpenWithValues(const std::string& oldNotice);
  // Puts the toggle on what the guild is.
  void Refresh() override;
  void OnPrivateToggle();
  void OnConfirmButtonClicked();

 private:
  Ref<InputField> textField;
  Ref<Toggle> privateToggle;
};

class UIPopupDonateGuild : public UIPopup {
  OBJECT(UIPopupDonateGuild, UIPopup);

  void Open() override;
  void OnDonateGoldSlider(float value);
  void OnDonateButtonClicked();

 private:
  Ref<Text> contentText, donateGoldMaxValueText, donateGoldValueText;
  Ref<Slider> donateValueSlider;
  Ref<Button> donateButton;
};

class UIPopupGuildDonator : public UIPopup {
  OBJECT(UIPopupGuildDonator, UIPopup);

  void Open() override;
  void Refresh() override;

 private:
  Ref<Node> listParentTransform;
  Template<ListItemGuildDonator> listItemPrefab;
};

// Tells of a reward that the cache has already; the lobby's counts catch up when it closes.
class GuildRewardNotice : public UIPopup {
  OBJECT(GuildRewardNotice, UIPopup);

  void Open() override { WarnNeedsValues(); }
  void Close() override;

 protected:
  // For subclasses to call from OpenWithValues. It opens the popup through the base, since Open
  // here only warns.
  void Present();
};

class UIPopupGuildReward : public GuildRewardNotice {
  OBJECT(UIPopupGuildReward, GuildRewardNotice);

  // Four plain ints, so the compiler will not notice a swap: score and rank come first, then gem
  // before token.
  void OpenWithValues(int score, int rank, int gem, int token);

 private:
  Ref<Text> scoreText, rankText, gemRewardAmountText, tokenRewardAmountText;
};

class UIPopupGuildRaidReward : public GuildRewardNotice {
  OBJECT(UIPopupGuildRaidReward, GuildRewardNotice);

  // Gold comes before token, as in the raid's info text.
  void OpenWithValues(int gold, int token);

 private:
  Ref<Text> goldRewardAmountText, tokenRewardAmountText;
};

}  // namespace lk
