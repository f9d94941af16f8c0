#pragma once

#include <cstdint>

namespace lk {

// 0xAARRGGBB with the colour multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = uint32_t;

inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFF, kOpaqueBlack = 0xFF000000;
// Two channels at a time fit into one multiplication.
inline constexpr Pixel kEvenChannels = 0x00FF00FF;

// Shares run from 0 to 256.
inline Pixel ShareOf(Pixel byte) { return byte + (byte >> 7); }

inline Pixel Scale(Pixel pixel, Pixel share) {
  constexpr Pixel kHalves = 0x00800080;  // Without rounding, faint light would darken what it lies on.
  const Pixel even = (pixel & kEvenChannels) * share + kHalves, odd = (pixel >> 8 & kEvenChannels) * share + kHalves;
  return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

inline Pixel Mix(Pixel from, Pixel to, Pixel share) {
  const Pixel even = (from & kEvenChannels) * (256 - share) + (to & kEvenChannels) * share;
  const Pixel odd = (from >> 8 & kEvenChannels) * (256 - share) + (to >> 8 & kEvenChannels) * share;
  return (even >> 8 & kEvenChannels) | (odd & ~kEvenChannels);
}

inline Pixel Over(Pixel front, Pixel back) { return front + Scale(back, 256 - ShareOf(front >> 24)); }

}  // namespace lk
