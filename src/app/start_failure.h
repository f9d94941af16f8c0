#pragma once

#include <exception>

#include "engine/render/failure_page.h"

namespace lk {

// What the window shows when the game cannot start: the reason in the player's language where the text sheet has it,
// else as it was thrown.
FailurePage DescribeStartFailure(const std::exception& error);

}  // namespace lk
