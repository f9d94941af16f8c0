/*
 * Builds the growth ids from package number and level, and looks a reward up among those received.
 */
#include "screens/heroes_shop_account/shop/growth_support_ids.h"

#include "backend/server_network_manager.h"
#include "base/format.h"
#include "base/lists.h"
#include "base/strings.h"

namespace lk {

std::string GrowthPackageId(int packageNumber) { return Format("bundle_package_growth_{0}", packageNumber); }

std::string GrowthRewardId(int packageNumber, int level) {
  // Package 1 at level 5 gives "growth_support_01_05"; the level is padded to two digits.
  return Format("growth_support_0{0}_{1:D2}", packageNumber, level);
}

bool IsGrowthRewardTaken(int packageNumber, int level) {
  // Any number other than 1 reads the second list.
  return Holds(packageNumber == 1 ? Gateway().ReceivedGrowthSupportFristRewardList
                                  : Gateway().ReceivedGrowthSupportSecondRewardList,
               GrowthRewardId(packageNumber, level));
}

}  // namespace lk
