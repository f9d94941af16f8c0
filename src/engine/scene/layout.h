#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace lk {

// Says which file and line is at fault.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool HasLayout(std::string_view name);
// Builds the tree and binds its fields; the creation steps run when a node adopts it. A layout is read and checked
// against its classes once.
std::unique_ptr<Node> BuildLayout(std::string_view name);
// Adds a layout that is not part of the content.
void DefineLayout(std::string_view name, std::string xml);

}  // namespace lk
