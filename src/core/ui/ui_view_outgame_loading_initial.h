#pragma once

#include "engine/ui/widget.h"

namespace lk {

class Canvas;
class Image;
class Text;

// The title picture behind the login, with how far the login has come.
class UIViewOutgameLoadingInitial : public Behaviour {
  OBJECT(UIViewOutgameLoadingInitial, Behaviour);

  void Show();
  void Hide();

 private:
  void OnStart() override;
  void Update() override;

  Ref<Canvas> canvas;
  Ref<Node> loadingMenu;
  Ref<Text> loadingText, stateText;
  std::vector<Sprite> logoList;  // Japanese, Chinese, all others.
  Ref<Image> logo;
  std::string stateString;
};

}  // namespace lk
