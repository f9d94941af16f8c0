#pragma once

#include <openssl/ssl.h>

#include <array>
#include <string>

namespace lk::server {

// What the TLS contexts of one server share: the session tickets' key, so that a session resumes whichever of them its
// reconnection lands on.
using TicketKeys = std::array<unsigned char, 80>;

// The server's side of TLS in the given library context: the certificate chain and its key (PEM files), tickets and
// key exchanges as the game's connections want them. Throws when the certificate or the key cannot be used.
SSL_CTX* MakeTls(OSSL_LIB_CTX* library, const std::string& certificate_file, const std::string& key_file,
                 TicketKeys& ticket_keys);

}  // namespace lk::server
