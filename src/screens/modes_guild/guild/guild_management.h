/*
 * One popup fills a row for each applicant; the other edits the notice, which its caller passes
 * in, and the privacy setting, which it reads from the guild record.
 */
#pragma once

#include "core/ui/ui_popup.h"

// The guild master's popups.
namespace lk {

class InputField;
class Text;
class Toggle;

class ListItemGuildApplicant : public Widget {
  OBJECT(ListItemGuildApplicant, Widget);

  void UpdateEntity(const std::string& id, int level, const std::string& name);
  void OnAccpectButtonClicked();
  void OnRefuseButtonClicked();

 private:
  Ref<Text> levelText, nameText;
  // Set by UpdateEntity and used by both button handlers, so it must be filled before either runs.
  std::string applicantId;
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

  // A plain open only warns, as the old notice is needed; use OpenWithValues.
  void Open() override { WarnNeedsValues(); }
  void OpenWithValues(const std::string& oldNotice);
  // Puts the toggle on what the guild is.
  void Refresh() override;
  void OnPrivateToggle();
  void OnConfirmButtonClicked();

 private:
  Ref<InputField> textField;
  Ref<Toggle> privateToggle;
};

}  // namespace lk
