/*
 * Fills one bonus chip with its level and the picture for its type.
 */
#include "battle/hud/list_item_buff.h"

#include "base/format.h"
#include "base/lists.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(ListItemBuff, buffText, icon, iconList);

void ListItemBuff::Init(BuffInfoType buffInfoType, int value) {
  // ADVENTURE_GROUP has the value 1 and takes entry 0; NONE would ask for entry -1.
  if (const Sprite* picture = EntryAt(iconList, static_cast<int>(buffInfoType) - 1, "the buff chips' iconList")) {
    icon->SetSprite(*picture);
  }
  buffText->SetText(Format("Lv.{0}", value));
}

}  // namespace lk
