/*
 * Gives leaderboard entries and mine opponents their shown name, both through the same tail cut
 * from player.h.
 */
#include "core/records/rivals.h"

#include "core/records/mine_trade.h"
#include "core/records/player.h"

namespace lk {

std::string LeaderboardParticipantModel::NickNameWithoutTail() const { return WithoutNickNameTail(NickName); }

std::string MineBattleOpponentModel::NickNameWithoutTail() const { return WithoutNickNameTail(NickName); }

}  // namespace lk
