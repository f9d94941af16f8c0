#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lk {

// Turns the JSON text of a request into that of its answer, or into nothing when the backend cannot be reached.
// It may block.
using RequestHandler = std::function<std::optional<std::string>(const std::string& request)>;

// The road between the backend client and a backend.
class Transport {
 public:
  using Reply = std::function<void(const std::optional<std::string>& answer)>;

  virtual ~Transport() = default;

  // `name` is the server function or, for any other request, the operation. `reply` runs inside a later Poll.
  virtual void Send(std::string name, std::string request, Reply reply) = 0;
  // Delivers the answers that have arrived. Requests sent by a reply wait for the next Poll.
  virtual void Poll() = 0;
  virtual int Outstanding() const = 0;
};

}  // namespace lk
