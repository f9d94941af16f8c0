#pragma once

#include "core/records/enums.h"
#include "core/ui/ui_popup.h"

namespace lk {

class Text;

class ListItemServer : public Widget {
  OBJECT(ListItemServer, Widget);

  void UpdateEntity(int index, const std::string& serverName, bool isNew, bool isAvail, VirtualServerType type);
  void OnStartButton();

 private:
  Ref<Node> newIcon, availText, notAvailText, notAvailCover;
  Ref<Text> numberText, nameText;
  std::vector<Ref<Node>> flagIconList;
  int serverIndex = 1;
};

// Where a new player picks a server. It stays until one has been joined.
class UIPopupServerSelection : public UIPopup {
  OBJECT(UIPopupServerSelection, UIPopup);

  void Open() override;
  void Refresh() override;
  void Close() override {}
  void ForceClose() { Base::Close(); }

 private:
  Ref<Node> serverListParent;
  Template<ListItemServer> listItemServerSelectionPrefab;
};

}  // namespace lk
