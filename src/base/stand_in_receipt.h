#pragma once

#include "base/record.h"

namespace lk {

// The reason that the backend gives when a receipt itself is no good: unreadable, forged, of a product that the store
// does not sell, or used by someone else. The store may then forget the purchase. After any other failure it is still
// owed, and handed over again.
inline constexpr const char* kReceiptRefused = "receipt_refused";

// What the desktop's store issues and the backend reads. It is the same for all three store builds.
struct StandInReceipt {
  std::string ProductId, TransactionId;
  RECORD(StandInReceipt, ProductId, TransactionId);

  // Only a checksum: the stand-in has no secret to sign with.
  static std::string Signature(std::string_view text) {
    uint64_t sum = 0;
    for (const unsigned char letter : text) sum = sum * 131 + letter;
    return std::to_string(sum);
  }
};

}  // namespace lk
