/*
 * Builds, composes and inverts 2D affine transforms and folds angles; in a product l * r, r acts
 * on the point first.
 */
#include "platform/core/math.hpp"

#include <numbers>

namespace platform {

Affine2 Affine2::TranslateRotateScale(Vector2 t, float degrees, Vector2 s) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // A scale of 0 on one axis has no inverse; the all-zero result sends finite points to the
    // origin.
    if (det == 0.0f) {
        return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    }
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 operator*(const Affine2& l, const Affine2& r) {
    return {l.a * r.a + l.c * r.b, l.b * r.a + l.d * r.b,          l.a * r.c + l.c * r.d,
            l.b * r.c + l.d * r.d, l.a * r.tx + l.c * r.ty + l.tx, l.b * r.tx + l.d * r.ty + l.ty};
}

float NormalizeDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) {
        r += 360.0f;
    }
    // Adding 360 to a tiny negative remainder such as -0.000001 rounds to exactly 360, which the
    // range excludes.
    return r >= 360.0f ? 0.0f : r;
}

} // namespace platform
