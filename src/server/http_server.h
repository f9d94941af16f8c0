#pragma once

#include <memory>
#include <string>

namespace lk::server {

class Backend;

// Serves a backend at POST /api, answering the requests of a connection one after another. One thread waits on every
// connection at once, a request takes a worker only once it has arrived whole, and the steps of TLS handshakes run on
// threads of their own, so that idle, slow or new connections hold up nobody else.
class HttpServer {
 public:
  // With a certificate and its key (PEM files) it speaks HTTPS. Port 0 picks a free one. Throws when it cannot listen.
  HttpServer(Backend& backend, const std::string& host, int port, const std::string& certificate_file = "",
             const std::string& key_file = "");
  // Finishes the requests under way.
  ~HttpServer();

  const std::string& Url() const { return url_; }

 private:
  struct State;
  std::unique_ptr<State> state_;
  std::string url_;
};

}  // namespace lk::server
