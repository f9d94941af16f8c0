#include "server/secrets.h"

#include <sodium.h>

#include "base/strings.h"

namespace lk::server {
namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string Hex(const Bytes& bytes) { return ToHex({reinterpret_cast<const char*>(bytes.data()), bytes.size()}); }

}  // namespace

std::string MakeToken() {
  StartSodium();
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string HashSecret(std::string_view secret) {
  StartSodium();
  Bytes hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hex(hash);
}

}  // namespace lk::server
