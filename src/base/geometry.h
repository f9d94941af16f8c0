/*
 * Supplies value types for positions, sizes and 2D maps, and Lerp to blend between two values.
 * Rect and Insets hand out their corners and sizes as Vec2, and Transform2 carries a Vec2 or a
 * Rect from one space to another. A Rect may have a negative size, which Empty also counts as
 * empty.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace lk {

inline constexpr float kPi = 3.14159265f;

struct Vec2 {
  float x = 0, y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
  Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  // Axis 0 is x and any other number is y, so layout code can treat both directions alike.
  float& operator[](int axis) { return axis ? y : x; }
  float operator[](int axis) const { return axis ? y : x; }
  bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Interpolates from a to b; t is clamped to 0..1.
template <class T>
T Lerp(T a, T b, float t) {
  // T needs + and - with itself and * with a float, which Color offers as well as the vectors.
  return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
  Vec2 Origin() const { return {x, y}; }
  Vec2 Size() const { return {w, h}; }
  Vec2 Center() const { return {x + w / 2, y + h / 2}; }
  bool Empty() const { return w <= 0 || h <= 0; }
  // The left and top edges belong to the rectangle, the right and bottom ones don't, so neighbours
  // don't both claim a point: with x 0 and w 10, 0 is inside and 10 is outside.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < Right() && p.y < Bottom(); }
  Rect Intersect(const Rect& o) const {
    // Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 make a width of 10 - 20
    // = -10.
    const float left = std::max(x, o.x), top = std::max(y, o.y);
    return {left, top, std::min(Right(), o.Right()) - left, std::min(Bottom(), o.Bottom()) - top};
  }
  bool operator==(const Rect&) const = default;
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Start() const { return {left, top}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

// A 2D affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Transform2 Move(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  // Scales, then turns from +x towards +y, then moves.
  static Transform2 Of(Vec2 position, float degrees, Vec2 scale) {
    // The general form below comes to the same for no turn; this spares the sine and cosine.
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float sin = std::sin(degrees * kPi / 180), cos = std::cos(degrees * kPi / 180);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
  }

  Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The map that applies `o` first.
  Transform2 operator*(const Transform2& o) const {
    // (m * o)(p) equals m(o(p)), so the order matters: Move({5, 0}) times a scale of 2 takes x = 1
    // to 7, and the other way round to 12.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  Transform2 Inverse() const {
    // Must not be 0, as it is when an axis is scaled by 0. For a scale of 2 and a move of 10 on
    // both axes it is 4, and the inverse scales by 2/4 = 0.5 and moves by -20/4 = -5.
    const float det = Determinant();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  Rect Bounds(const Rect& r) const {
    // The mapped centre is also the centre of the upright box around the result. The absolute
    // values make mirrored maps work too: 10 by 4 turned by 90 degrees needs a box of about 4 by
    // 10.
    const Vec2 center = (*this)(r.Center());
    const float w = std::abs(a * r.w) + std::abs(c * r.h), h = std::abs(b * r.w) + std::abs(d * r.h);
    return {center.x - w / 2, center.y - h / 2, w, h};
  }
  bool operator==(const Transform2&) const = default;
};

}  // namespace lk
