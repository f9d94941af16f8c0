#include "battle/hud/list_item_buff.h"

#include "base/format.h"
#include "engine/ui/ui.h"

namespace lk {

BIND(ListItemBuff, buffText, icon, iconList);

void ListItemBuff::Init(BuffInfoType buffInfoType, int value) {
  icon->SetSprite(iconList.at(static_cast<int>(buffInfoType) - 1));
  buffText->SetText(Format("Lv.{0}", value));
}

}  // namespace lk
