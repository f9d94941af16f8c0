#pragma once

namespace lk {

// The options of one deployment.
struct DeployPopupAdditionalInfo {
  int MinLevel = 0;
  bool IsHard = false, IsSpecial = false;  // Of a dungeon.
  bool IsDefence = false;                  // In both arenas: the defence team is edited.
};

}  // namespace lk
