/*
 * Plays a conversation from a queue: ShowDialogue loads its lines, and ShowNextDialogue takes one
 * off for each tap. The first line opens the popup if it is closed, and a tap with the queue empty
 * closes it. Each line brings its text, its speaker and perhaps a command that lights tutorial
 * overlays.
 */
#include "screens/common/ui_popup_dialogue.h"

#include "base/strings.h"
#include "core/managers/language_manager.h"
#include "core/managers/scene_change_manager.h"
#include "engine/device/preferences.h"
#include "engine/ui/ui.h"

namespace lk {

// Bounds the search for lines; it is also the highest number that fits the two digits of a key.
constexpr int kMostLines = 99;

BIND(UIPopupDialogue, dialogueText, potraitText, potraitImage, tutorialOverlayList, OnShowNextButtonClicked);

void UIPopupDialogue::ShowDialogueWithChecking(const std::string& dialogueMainKey) {
  const std::string seen = "shown_" + dialogueMainKey;
  if (Preferences::HasKey(seen)) return;
  ShowDialogue(dialogueMainKey);
  // The mark is set once the conversation has started, not when it ends, so one that is cut short
  // does not come back.
  Preferences::SetInt(seen, 1);
}

void UIPopupDialogue::ShowDialogue(const std::string& dialogueMainKey) {
  LanguageManager& texts = *LanguageManager::Instance();
  for (int number = 1; number <= kMostLines; ++number) {
    const std::string key = Format("{0}_{1:D2}", dialogueMainKey, number);
    // The first line without text ends the conversation, whether its row is missing or empty.
    std::string text = texts.GetTextData(LanguageDataType::NARRATIVE, key);
    if (text.empty()) break;
    // The tag holds the speaker and then the command: "knight/overlay_Skill" gives "knight" and
    // "overlay_Skill". Without a slash the command stays empty.
    const std::vector<std::string> tag = Split(texts.GetTextData(LanguageDataType::NARRATIVE, key, true), '/');
    lines_.push_back({std::move(text), tag[0], tag.size() > 1 ? tag[1] : ""});
  }
  // If no line was found and none was waiting, this goes straight to closing and opens nothing.
  ShowNextDialogue();
}

void UIPopupDialogue::ShowNextDialogue() {
  if (lines_.empty()) return HideTutorialGraphic();
  ShowTutorialGraphic();
  // The line is moved out before the pop, since a reference to the front would dangle after it.
  const Line line = std::move(lines_.front());
  lines_.pop_front();
  dialogueText->SetText(line.text);
  potraitImage->SetSprite(Sprite::Find("Faces/face_" + line.speakerId));
  potraitText->SetText(LanguageManager::Instance()->GetTextData(LanguageDataType::ENTITY, line.speakerId + "_name"));
  RunCommand(line.command);
}

void UIPopupDialogue::RunCommand(const std::string& command) {
  const std::vector<std::string> words = Split(command, '_');
  if (!Contains(command, "overlay") || words.size() < 2) return;
  for (const auto& overlay : tutorialOverlayList) {
    // Case does not count: "overlay_Skill" lights a node named "skillPanel". Overlays lit by
    // earlier lines stay on.
    if (Contains(ToLower(overlay->name), ToLower(words[1]))) overlay->SetActive(true);
  }
}

void UIPopupDialogue::ShowTutorialGraphic() {
  if (!IsOpen()) Open();
}

void UIPopupDialogue::HideTutorialGraphic() { Close(); }

void UIPopupDialogue::Close() {
  // A refused close keeps the remaining lines, so the conversation can go on.
  if (!TryClose()) return;
  // A conversation cut short by the back key would otherwise open with its leftover lines the next time.
  lines_.clear();
  if (World::Current().SceneName() != kBattleScene) return;
  for (const auto& overlay : tutorialOverlayList) overlay->SetActive(false);
}

}  // namespace lk
