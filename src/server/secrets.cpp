/*
 * Makes random tokens, hashes secrets for storage and encrypts text under a secret, all with
 * libsodium. HashSecret and SealingKey derive two different values from one secret, the first to
 * be stored and the second to encrypt with. Seal writes nonce, authentication tag and ciphertext
 * in a row, and Unseal takes them apart in that order.
 */
#include "server/secrets.h"

#include <array>
#include <stdexcept>

#include <sodium.h>

#include "base/strings.h"

namespace lk::server {
namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
  // A repeated call returns 1, which is no failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string Hex(const Bytes& bytes) { return ToHex({reinterpret_cast<const char*>(bytes.data()), bytes.size()}); }

std::optional<std::string> FromHex(std::string_view hex) {
  std::string bytes(hex.size() / 2, '\0');
  // Given no end pointer, sodium_hex2bin fails unless it can read the whole text.
  if (hex.size() % 2 != 0 || sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), hex.data(),
                                            hex.size(), nullptr, nullptr, nullptr) != 0) {
    return std::nullopt;
  }
  return bytes;
}

// Another hash than HashSecret's, so that what is stored to find a secret by never opens what it sealed.
std::array<unsigned char, crypto_secretbox_KEYBYTES> SealingKey(std::string_view secret) {
  // Changing this would make everything sealed before unreadable.
  static constexpr std::string_view kPurpose = "sealing";
  std::array<unsigned char, crypto_secretbox_KEYBYTES> key;
  crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     reinterpret_cast<const unsigned char*>(kPurpose.data()), kPurpose.size());
  return key;
}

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
  // No key or salt goes in, as the same secret must give the same hash to be found again.
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return Hex(hash);
}

std::string Seal(std::string_view secret, std::string_view text) {
  StartSodium();
  const auto key = SealingKey(secret);
  // 10 bytes of text take 24 + 16 + 10 = 50 bytes, so 100 hexadecimal digits.
  std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
  // Fresh for each call, since a nonce used twice under one key would give away how the two texts
  // differ.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(text.data()),
                        text.size(), nonce, key.data());
  return ToHex(sealed);
}

std::optional<std::string> Unseal(std::string_view secret, std::string_view sealed_hex) {
  StartSodium();
  const std::optional<std::string> sealed = FromHex(sealed_hex);
  // Checked first, or the subtraction below would wrap around.
  if (!sealed || sealed->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
  const auto key = SealingKey(secret);
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed->data());
  std::string text(sealed->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()), nonce + crypto_secretbox_NONCEBYTES,
                                 sealed->size() - crypto_secretbox_NONCEBYTES, nonce, key.data()) != 0) {
    return std::nullopt;
  }
  return text;
}

}  // namespace lk::server
