#pragma once

#include <memory>

#include "platform/transport.h"

namespace lk {

// Posts each request to the server at `url` ("http://host:port" or "https://host:port"). The certificate is checked
// against the system's authorities, or against those in `authority_file` when one is named. Throws
// std::invalid_argument when the address is of neither form.
RequestHandler MakeHttpHandler(const std::string& url, const std::string& authority_file = "");

// The same off the main thread; a dead or silent server fails a request within ten seconds.
std::unique_ptr<Transport> MakeHttpTransport(const std::string& url, const std::string& authority_file = "");

}  // namespace lk
