#pragma once

#include <cstdint>
#include <type_traits>

namespace lk {

// 0xAARRGGBB with the colour multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = uint32_t;

inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFF, kOpaqueBlack = 0xFF000000;
// Two channels at a time fit into one multiplication.
inline constexpr Pixel kEvenChannels = 0x00FF00FF;

// Eight pixels, for the row loops. Where the processor has only 16-byte registers, GCC does each step in two halves.
using Pixels = Pixel __attribute__((vector_size(32)));
// The same bytes in 16-bit lanes: each holds one channel of a pair, or a share to multiply it by.
using PixelLanes = uint16_t __attribute__((vector_size(32)));

template <class P>
concept OneOrEight = std::is_same_v<P, Pixel> || std::is_same_v<P, Pixels>;

// The blends below serve a pixel and eight alike. They take the channels two at a time, blue with red and green with
// alpha, each in a 16-bit half of a word. A channel times a share, or the sum of the two terms of a mix, is at most
// 255 * 256, so each stays within its half: eight pixels are multiplied, shifted and masked in 16-bit lanes, which
// is cheaper than in whole words and gives the same bits. Every function that takes eight pixels is always inlined,
// so that none is called across code built for different processors, whose ways of passing vectors differ; GCC's
// note on that is therefore silenced.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"

template <OneOrEight P>
[[gnu::always_inline]] inline P EvenPair(P pixel) {
  return pixel & kEvenChannels;
}
[[gnu::always_inline]] inline Pixel OddPair(Pixel pixel) { return pixel >> 8 & kEvenChannels; }
[[gnu::always_inline]] inline Pixels OddPair(Pixels pixels) { return Pixels(PixelLanes(pixels) >> 8); }

// A share as it multiplies both channels of a pair.
[[gnu::always_inline]] inline Pixel PairShare(Pixel share) { return share; }
[[gnu::always_inline]] inline PixelLanes PairShare(Pixels share) { return PixelLanes(share | share << 16); }

template <OneOrEight P>
using PairShareOf = decltype(PairShare(P{}));

[[gnu::always_inline]] inline Pixel TimesPair(Pixel pair, Pixel by) { return pair * by; }
[[gnu::always_inline]] inline Pixels TimesPair(Pixels pair, PixelLanes by) { return Pixels(PixelLanes(pair) * by); }

// The upper bytes of a pair of products, as a pair again.
[[gnu::always_inline]] inline Pixel UpperBytes(Pixel products) { return products >> 8 & kEvenChannels; }
[[gnu::always_inline]] inline Pixels UpperBytes(Pixels products) { return Pixels(PixelLanes(products) >> 8); }

// The pixel made of the upper bytes of the products of both pairs.
[[gnu::always_inline]] inline Pixel JoinPairs(Pixel even, Pixel odd) {
  return UpperBytes(even) | (odd & ~kEvenChannels);
}
[[gnu::always_inline]] inline Pixels JoinPairs(Pixels even, Pixels odd) {
  return Pixels(PixelLanes(even) >> 8 | (PixelLanes(odd) & 0xFF00));
}

// Shares run from 0 to 256.
template <OneOrEight P>
[[gnu::always_inline]] inline P ShareOf(P byte) {
  return byte + (byte >> 7);
}

// Multiplies blue and red by `even`, green and alpha by `odd`, rounding to the nearest.
template <OneOrEight P>
[[gnu::always_inline]] inline P ScalePairs(P pixel, PairShareOf<P> even, PairShareOf<P> odd) {
  constexpr Pixel kHalves = 0x00800080;  // Without rounding, faint light would darken what it lies on.
  return JoinPairs(TimesPair(EvenPair(pixel), even) + kHalves, TimesPair(OddPair(pixel), odd) + kHalves);
}

template <OneOrEight P>
[[gnu::always_inline]] inline P Scale(P pixel, std::type_identity_t<P> share) {
  const auto by = PairShare(share);
  return ScalePairs(pixel, by, by);
}

// The pair of products of a mix of two pairs; `keep` and `take` add up to 256.
template <OneOrEight P>
[[gnu::always_inline]] inline P MixPairs(P from, P to, PairShareOf<P> keep, PairShareOf<P> take) {
  return TimesPair(from, keep) + TimesPair(to, take);
}

template <OneOrEight P>
[[gnu::always_inline]] inline P Mix(P from, P to, std::type_identity_t<P> share) {
  const auto keep = PairShare(256 - share), take = PairShare(share);
  return JoinPairs(MixPairs(EvenPair(from), EvenPair(to), keep, take),
                   MixPairs(OddPair(from), OddPair(to), keep, take));
}

// The same as mixing the mixes of the upper and of the lower neighbours, without making pixels of them in between.
template <OneOrEight P>
[[gnu::always_inline]] inline P Bilinear(P upper_left, P upper_right, P lower_left, P lower_right,
                                         std::type_identity_t<P> across, std::type_identity_t<P> down) {
  const auto left = PairShare(256 - across), right = PairShare(across);
  const auto up = PairShare(256 - down), low = PairShare(down);
  const P even = MixPairs(UpperBytes(MixPairs(EvenPair(upper_left), EvenPair(upper_right), left, right)),
                          UpperBytes(MixPairs(EvenPair(lower_left), EvenPair(lower_right), left, right)), up, low);
  const P odd = MixPairs(UpperBytes(MixPairs(OddPair(upper_left), OddPair(upper_right), left, right)),
                         UpperBytes(MixPairs(OddPair(lower_left), OddPair(lower_right), left, right)), up, low);
  return JoinPairs(even, odd);
}

template <OneOrEight P>
[[gnu::always_inline]] inline P Over(P front, std::type_identity_t<P> back) {
  return front + Scale(back, 256 - ShareOf(front >> 24));
}

// Multiplies each channel by the share of the same channel of `color`.
inline Pixel Tint(Pixel pixel, Pixel color) {
  Pixel tinted = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    tinted |= ((pixel >> shift & 255) * ShareOf(color >> shift & 255) + 128) >> 8 << shift;
  }
  return tinted;
}

// The same for eight pixels, with the colour's shares laid out once for all of them.
class EightTint {
 public:
  explicit EightTint(Pixel color) {
    for (int lane = 0; lane < 16; lane += 2) {
      blue_red_[lane] = uint16_t(ShareOf(color & 255));
      blue_red_[lane + 1] = uint16_t(ShareOf(color >> 16 & 255));
      green_alpha_[lane] = uint16_t(ShareOf(color >> 8 & 255));
      green_alpha_[lane + 1] = uint16_t(ShareOf(color >> 24));
    }
  }
  [[gnu::always_inline]] Pixels operator()(Pixels pixels) const { return ScalePairs(pixels, blue_red_, green_alpha_); }

 private:
  PixelLanes blue_red_, green_alpha_;
};

#pragma GCC diagnostic pop

}  // namespace lk
