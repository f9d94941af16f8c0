#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace lk {

// Logs an error, the node's name and the complaint, when the node carries several behaviours of this one's class.
void ReportIfRepeated(const Behaviour& behaviour, std::string_view complaint);

}  // namespace lk
