/*
 * Lists the servers offered to players of the current language and sends the chosen number to the
 * lobby. Refresh rebuilds the rows from the setting's parallel lists, and each row keeps its own
 * server number for its start button.
 */
#include "screens/heroes_shop_account/account/ui_popup_server_selection.h"

#include "lobby/flow.h"

namespace lk {
namespace {

// Korean and Japanese servers go to their own language only. The last line pairs Chinese servers
// with both Chinese scripts and the remaining types with everyone else: a Korean player sees
// KOREAN and general servers, a Chinese player only CHINESE ones.
bool IsOffered(VirtualServerType type) {
  using enum OptionManager::LanguageModeType;
  const auto language = Options().Language();
  if (type == VirtualServerType::KOREAN) return language == ko;
  if (type == VirtualServerType::JAPANESE) return language == ja;
  return (type == VirtualServerType::CHINESE) == (language == zh_chs || language == zh_cht);
}

}  // namespace

BIND(ListItemServer, newIcon, availText, notAvailText, notAvailCover, numberText, nameText, flagIconList,
     OnStartButton);

void ListItemServer::UpdateEntity(int index, const std::string& serverName, bool isNew, bool isAvail,
                                  VirtualServerType type) {
  serverIndex = index;
  // Server 1 is never marked as new, nor is a server that is not available.
  newIcon->SetActive(isNew && isAvail && index != 1);
  numberText->SetNumber(index);
  nameText->SetText(serverName);
  availText->SetActive(isAvail);
  notAvailText->SetActive(!isAvail);
  notAvailCover->SetActive(!isAvail);
  // The type's numeric value is the position of its flag, so flagIconList must follow the order of
  // VirtualServerType.
  for (int flag = 0; Node * icon : flagIconList) icon->SetActive(flag++ == static_cast<int>(type));
}

void ListItemServer::OnStartButton() { Lobby().SelectServer(serverIndex); }

BIND(UIPopupServerSelection, serverListParent, listItemServerSelectionPrefab);

void UIPopupServerSelection::Open() {
  Base::Open();
  Refresh();
}

void UIPopupServerSelection::Refresh() {
  serverListParent->Clear();
  const SettingModel& setting = Gateway().Setting;
  // The shortest list sets the limit, so a count larger than the lists cannot index past their
  // ends.
  const size_t described = std::min({setting.VirtualServerTypeList.size(), setting.VirtualServerNewList.size(),
                                     setting.VirtualServerAvailList.size()});
  for (int i = 0; i < std::min(setting.VirtualServerCount, static_cast<int>(described)); ++i) {
    if (!IsOffered(setting.VirtualServerTypeList[i])) continue;
    // Numbers follow the position in the setting, not in the visible list: index 2 is server 3,
    // "server_03", even if the servers before it were skipped.
    serverListParent->Add(listItemServerSelectionPrefab)
        .UpdateEntity(i + 1, EntityText(Format("server_{0:D2}", i + 1)), setting.VirtualServerNewList[i],
                      setting.VirtualServerAvailList[i], setting.VirtualServerTypeList[i]);
  }
}

}  // namespace lk
