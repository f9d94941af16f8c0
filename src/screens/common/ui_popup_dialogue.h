#pragma once

#include <deque>

#include "core/ui/dialogue_view.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Text;

// Plays a conversation of the story or the tutorial, one line for each tap.
class UIPopupDialogue : public UIPopup, public DialogueView {
  OBJECT(UIPopupDialogue, UIPopup);

  // Only the first time on this device.
  void ShowDialogueWithChecking(const std::string& dialogueMainKey);
  // The lines are the narrative texts <key>_01, <key>_02 and so on.
  void ShowDialogue(const std::string& dialogueMainKey) override;
  void ShowNextDialogue();
  void OnShowNextButtonClicked() { ShowNextDialogue(); }
  // "overlay_Skill" switches on the overlays with that word in their names.
  void RunCommand(const std::string& command);
  void ShowTutorialGraphic();
  void HideTutorialGraphic();
  // Skips the rest of the conversation.
  void Close() override;

 private:
  struct Line {
    std::string text, speakerId, command;
  };

  Ref<Text> dialogueText, potraitText;
  Ref<Image> potraitImage;
  std::vector<Ref<Node>> tutorialOverlayList;
  std::deque<Line> lines_;
};

}  // namespace lk
