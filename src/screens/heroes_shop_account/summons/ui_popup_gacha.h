/*
 * Declares a shared summon popup and its normal and special forms. The base owns the common
 * widgets and the button handlers, and both summon buttons meet in Summon with a count of one or
 * ten. The derived classes differ in the value of isPickUp and in what their Refresh adds after
 * the base's.
 */
#pragma once

#include "core/ui/ui_popup.h"

namespace lk {

class Figure;
class Slider;
class Text;

// What the two summon screens share: the prices, the summon level and the points towards the pick-up hero.
class UIPopupGacha : public UIPopup {
  OBJECT(UIPopupGacha, UIPopup);

  void Open() override;
  void Refresh() override;
  void OnNormalGachaButtonClicked() { Summon(1); }
  void OnContinuityGachaButtonClicked() { Summon(kTenFold); }
  void OnTableButtonClicked();
  void OnSummonLevelInfoButtonClicked();
  void OnGainButtonClicked();

 protected:
  // Serves both as the number of draws and as the factor for the special popup's undiscounted
  // price.
  static constexpr int kTenFold = 10;

  // Chooses prices, rate pages and bundle names, so it has to be settled before the first Refresh.
  bool isPickUp = false;

 private:
  void Summon(int times);
  void RefreshPrices();
  void RefreshSummonLevel();
  void RefreshPoints();

  Ref<Text> normalGachaTimes, continuityGachaTimes, normalGachaPrice, continuityGachaPrice, gachaCountText;
  Ref<Node> gemPriceInfo, gachaTicketPriceInfo;
  Ref<Text> summonLevelText, expText, pointText;
  Ref<Slider> expSlider, pointSlider;
  Ref<Image> pickupCharacterThumbnail;
  std::vector<Color> sliderColorList;  // By the level of the points.
  // RefreshPoints shows one of the three buttons at a time; alreadyGainText goes with
  // gainedButton.
  Ref<Node> alreadyGainText, gainButton, unavailableGainButton, gainedButton;
};

class UIPopupNormalGacha : public UIPopupGacha {
  OBJECT(UIPopupNormalGacha, UIPopupGacha);

  void Refresh() override;

 private:
  std::vector<Ref<Figure>> previewList;
};

class UIPopupSpecialGacha : public UIPopupGacha {
  OBJECT(UIPopupSpecialGacha, UIPopupGacha);

  // Set at construction, ahead of any Open or Refresh that reads it.
  UIPopupSpecialGacha() { isPickUp = true; }
  void Refresh() override;

 private:
  Ref<Text> pickupGachaInfo, continuityGachaPriceOriginal;
  Ref<Figure> pickupPreview;
  std::vector<Ref<Node>> pickupStarList;
};

}  // namespace lk
