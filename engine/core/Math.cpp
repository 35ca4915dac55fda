/*
 * Rotation and transform math on quaternions and 4x4 matrices. Angles are degrees at the interface
 * and radians inside. Matrices are indexed m[column][row] and act on column vectors, with the
 * translation in m[3]. In products of either kind the right-hand operand is applied first, which
 * fixes the order used by Euler and TRS.
 */
#include "engine/core/Math.h"

namespace engine {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / 3.14159265358979323846f;

// The axis must have unit length. A quaternion holds half the angle: 90 degrees about Y gives (0,
// 0.7071, 0, 0.7071).
Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    const float half = degrees * DEG_TO_RAD * 0.5f;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// Wraps into [0, 360); tiny negative results of rounding become 0 rather than 360.
float WrapDegrees(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below; 725 becomes 5.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    if (wrapped >= 360.0f || std::fabs(wrapped) < 1e-5f) wrapped = 0;
    return wrapped;
}
} // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Applied Z first, then X, then Y: q = qY * qX * qZ.
    return AxisAngle(0, 1, 0, degrees.y) * AxisAngle(1, 0, 0, degrees.x) * AxisAngle(0, 0, 1, degrees.z);
}

// Expects a unit quaternion. X comes from asin and so lies within 90 degrees of zero before
// wrapping; other inputs return as an equal rotation with different angles, as Euler(120, 0, 0)
// gives (60, 180, 180).
Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of the Y * X * Z composition.
    const float m02 = 2 * (x * z + w * y);
    const float m12 = 2 * (y * z - w * x);
    const float m22 = 1 - 2 * (x * x + y * y);
    const float m10 = 2 * (x * y + w * z);
    const float m11 = 1 - 2 * (x * x + z * z);
    const float m00 = 1 - 2 * (y * y + z * z);
    const float m20 = 2 * (x * z - w * y);
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sinX = -m12 < -1 ? -1 : (-m12 > 1 ? 1 : -m12);
    const float ex = std::asin(sinX);
    float ey, ez;
    // The limit is reached at about 89.74 degrees. Beyond it the entries used for Y and Z all
    // shrink towards zero with cos X, and their ratios lose meaning.
    if (std::fabs(sinX) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else { // gimbal lock: Z folds into Y
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return {WrapDegrees(ex * RAD_TO_DEG), WrapDegrees(ey * RAD_TO_DEG), WrapDegrees(ez * RAD_TO_DEG)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates without building a matrix; the quaternion must have unit length. For 90 degrees about Z
// and v = (1, 0, 0), t is (0, 1.4142, 0) and the result (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + w t + q x t with t = 2 (q x v)
    const float tx = 2 * (y * v.z - z * v.y);
    const float ty = 2 * (z * v.x - x * v.z);
    const float tz = 2 * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
            v.z + w * tz + (x * ty - y * tx)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
    Matrix4x4 result;
    // Each column is where a scaled axis lands after rotation, so scale applies first, then
    // rotation, then translation.
    const Vector3 axes[3] = {r * Vector3(s.x, 0, 0), r * Vector3(0, s.y, 0), r * Vector3(0, 0, s.z)};
    for (int c = 0; c < 3; ++c) {
        result.m[c][0] = axes[c].x;
        result.m[c][1] = axes[c].y;
        result.m[c][2] = axes[c].z;
        result.m[c][3] = 0;
    }
    result.m[3][0] = t.x;
    result.m[3][1] = t.y;
    result.m[3][2] = t.z;
    result.m[3][3] = 1;
    return result;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 result;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[k][r] * o.m[c][k];
            result.m[c][r] = sum;
        }
    return result;
}

// Takes the bottom row as 0, 0, 0, 1: it is not read and there is no perspective divide.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves the translation out, as a direction or offset has no position.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// Valid for affine matrices only, since the bottom row is not read.
Matrix4x4 Matrix4x4::Inverse() const {
    // Inverse of the 3x3 linear part by cofactors, then the translation moved through it.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // For a TRS matrix the determinant is the product of the scales, so a uniform scale below
    // about 0.0001 already counts as collapsed.
    if (std::fabs(det) < 1e-12f) return {}; // a collapsed scale has no inverse; identity keeps callers finite
    const float inv = 1.0f / det;
    Matrix4x4 result;
    result.m[0][0] = (e * i - f * h) * inv;
    result.m[1][0] = (c * h - b * i) * inv;
    result.m[2][0] = (b * f - c * e) * inv;
    result.m[0][1] = (f * g - d * i) * inv;
    result.m[1][1] = (a * i - c * g) * inv;
    result.m[2][1] = (c * d - a * f) * inv;
    result.m[0][2] = (d * h - e * g) * inv;
    result.m[1][2] = (b * g - a * h) * inv;
    result.m[2][2] = (a * e - b * d) * inv;
    // Undoing p' = A p + t gives p = A⁻¹ p' - A⁻¹ t. With scale 2 and translation 4 on X, the
    // inverse has scale 0.5 and translation -2.
    const Vector3 t = result.MultiplyVector({m[3][0], m[3][1], m[3][2]});
    result.m[3][0] = -t.x;
    result.m[3][1] = -t.y;
    result.m[3][2] = -t.z;
    return result;
}

} // namespace engine
