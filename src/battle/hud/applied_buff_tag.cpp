/*
 * Fills a tag with a stat's icon and the coloured sum of its changes.
 */
#include "battle/hud/applied_buff_tag.h"

#include "base/format.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(AppliedBuffTag, statIcon, sumText, raisedColor, loweredColor);

void AppliedBuffTag::Show(BuffType type, int64_t sum, bool isPhysical) {
  statIcon->SetSrc(Format("Icons/{0}", type != BuffType::ATK ? BuffName(type) : isPhysical ? "PATK" : "MATK"));
  // The pattern holds the sign, hence the absolute value; zero takes the lowered form.
  sumText->SetText(Format(sum > 0 ? "{0} + {1}" : "{0} - {1}", BuffName(type), std::abs(sum)));
  sumText->color = sum > 0 ? raisedColor : loweredColor;
}

}  // namespace lk
