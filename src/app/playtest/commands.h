#pragma once

#include "app/playtest/script.h"
#include "app/playtest/session.h"

namespace lk::playtest {

// Both throw with the reason. Validate only looks at the name and the number of arguments.
void Validate(const Command& command);
void Execute(const Command& command, Session& session);

}  // namespace lk::playtest
