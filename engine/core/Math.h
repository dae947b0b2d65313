/*
 * Provides the plain value types and float helpers that the engine's geometry is built on. The
 * types are small, are passed by value and hold no shared state, so their operations can be used
 * from any thread. Their == compares the floats exactly; Mathf::approximately is the tolerant test
 * for single values. The lerp of the vectors and of Color lets t run outside 0..1, while
 * Mathf::lerp clamps it.
 */
#pragma once
// Small value types shared by every module: vectors, colours, rectangles and float helpers.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const {
        const float m = magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8). A vector too short to give a reliable
        // direction becomes zero, which also avoids dividing by zero, so callers can't count on a
        // length of 1.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // t is not clamped: 1.5 goes half the distance past b.
    static constexpr Vector2 lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 moveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        const Vector2 d = target - cur;
        const float m = d.magnitude();
        // Returns the target itself when it is within reach, so repeated steps end exactly on it
        // and don't overshoot. From (0, 0) towards (3, 4) with maxDelta 1, the step gives (0.6,
        // 0.8).
        if (m <= maxDelta || m < 1e-6f) return target;
        return cur + d / m * maxDelta;
    }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the usual engines
    // z is dropped without a cast, so a Vector3 handed to a Vector2 parameter loses its depth
    // silently.
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0..255 to 0..1: 255, 128, 0 becomes 1, about 0.502, 0. Values outside that range are
    // not clamped.
    static constexpr Color rgb(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Multiplies alpha as well, so two half-transparent colours give an alpha of 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle; y grows upwards in world and UI space.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    constexpr bool contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only touch, such as x 0..10 and x 10..20, do not
        // overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// If lo is greater than hi, lo wins; std::clamp would be undefined there.
inline float clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
inline float clamp01(float v) { return clamp(v, 0.f, 1.f); }
inline int clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Tells how far v lies from a to b: 15 between 10 and 20 gives 0.5. It also works when a is the
// larger end, and equal ends give 0 instead of dividing by zero.
inline float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.f; }
inline float moveTowards(float cur, float target, float maxDelta) {
    // Landing on the target when it is within one step keeps the value from swinging around it.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
inline bool approximately(float a, float b) {
    // The tolerance grows with the larger value: at 1000 it is about 0.001, so 1000 and 1000.0005
    // match. The tiny constant keeps two zeros equal, since 0 < 0 would fail.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-30f * 8);
}
// Rounds to the nearest integer, halves to even, like the usual engines' RoundToInt.
inline int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Rounds towards minus infinity: -1.5 gives -2, where a bare cast would give -1.
inline int floorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int ceilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// floor makes negative input wrap upwards: repeat(-1, 3) is -1 + 3 = 2. The clamp catches results
// that rounding pushes just outside the range. length must be above 0.
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.f, length); }
// Climbs to length and comes back down over a period of twice the length: with length 3, t = 4
// gives 3 - |4 - 3| = 2.
inline float pingPong(float t, float length) { t = repeat(t, length * 2.f); return length - std::fabs(t - length); }
}  // namespace Mathf

}  // namespace engine
