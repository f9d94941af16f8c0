#pragma once

#include "base/record.h"

namespace lk {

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
