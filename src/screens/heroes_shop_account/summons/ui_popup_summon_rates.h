/*
 * Declares the popup of summon chances and its row widget; the popup needs a table to open, and
 * the row receives its rate as finished text.
 */
#pragma once

#include "core/records/summon_rates.h"
#include "core/ui/ui_popup.h"

namespace lk {

class HeroPortrait;
class Text;

class ListItemSummonRate : public Widget {
  OBJECT(ListItemSummonRate, Widget);

  void UpdateEntity(const std::string& characterId, int star, std::string rate);

 private:
  Ref<HeroPortrait> portrait;
  Ref<Text> nameText, rateText;
};

// Every hero's chance in a summon, the rarest first.
class UIPopupSummonRates : public UIPopup {
  OBJECT(UIPopupSummonRates, UIPopup);

  void Open() override { WarnNeedsValues(); }
  // Takes the table by value because it sorts it in place.
  void OpenWithValues(SummonTable table);

 private:
  // The first label is for one star, the next for two, and so on.
  std::vector<Ref<Text>> starRateList;
  Ref<Widget> listParentTransform;
  Template<ListItemSummonRate> listItemSummonRatePrefab;
};

}  // namespace lk
