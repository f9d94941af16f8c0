#include "server/tls_context.h"

#include <openssl/err.h>

#include <stdexcept>

namespace lk::server {

namespace {
constexpr const char* kKeyExchanges = "X25519:P-256:P-384:P-521";
}  // namespace

SSL_CTX* MakeTls(OSSL_LIB_CTX* library, const std::string& certificate_file, const std::string& key_file,
                 TicketKeys& ticket_keys) {
  SSL_CTX* tls = SSL_CTX_new_ex(library, nullptr, TLS_server_method());
  const bool usable = tls && SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION) == 1 &&
                      SSL_CTX_use_certificate_chain_file(tls, certificate_file.c_str()) == 1 &&
                      SSL_CTX_use_PrivateKey_file(tls, key_file.c_str(), SSL_FILETYPE_PEM) == 1 &&
                      SSL_CTX_check_private_key(tls) == 1 &&
                      SSL_CTX_set_tlsext_ticket_keys(tls, ticket_keys.data(), ticket_keys.size()) == 1;
  ERR_clear_error();
  if (!usable) {
    SSL_CTX_free(tls);
    throw std::runtime_error("The certificate or its key cannot be used.");
  }
  // The chain file is sent as it is, not completed from a store of authorities at every handshake.
  SSL_CTX_set_mode(tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_NO_AUTO_CHAIN);
  // A renegotiation would be a handshake on the thread that waits on every connection.
  SSL_CTX_set_options(tls, SSL_OP_NO_RENEGOTIATION);
  // One ticket a connection is enough for the game, which keeps one connection and resumes it.
  SSL_CTX_set_num_tickets(tls, 1);
  // Sessions are resumed from the tickets that clients keep. A cache of them on this side would be one more lock
  // for every handshake, and one that is now and then held while all of it is swept.
  SSL_CTX_set_session_cache_mode(tls, SSL_SESS_CACHE_OFF);
  // Key exchanges in order of cost, whatever the system's configuration prefers: one on P-384 costs some twenty times
  // as much as on X25519, several times a signature with an ECDSA key.
  SSL_CTX_set1_groups_list(tls, kKeyExchanges);
  static constexpr unsigned char kContext[] = "lanternkeeps";
  SSL_CTX_set_session_id_context(tls, kContext, sizeof kContext - 1);
  return tls;
}

}  // namespace lk::server
