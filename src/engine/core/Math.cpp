/*
 * Builds and converts rotations and 4x4 transforms: quaternions from look directions and to Euler
 * angles, blends between them, and matrices for placing, viewing and projecting. Matrices are
 * column-major, so row r of column c is m[c * 4 + r] and a translation sits in m[12] to m[14].
 * Vectors are multiplied on the right, which means that in a * b the transform b acts first.
 * RotateTowards measures with Angle and moves with Slerp, which clamps t and leaves the work to
 * SlerpUnclamped.
 */
#include "platform/core/Math.h"

namespace sup {

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.LengthSquared() < 1e-12f) return Identity();
    Vec3 r = Cross(up, f);
    if (r.LengthSquared() < 1e-12f) r = Cross(Vec3::Forward(), f);  // forward parallel to up
    // Reached when forward lies along Vec3::Forward() and up is parallel to it or zero, where the
    // first fallback is zero as well.
    if (r.LengthSquared() < 1e-12f) r = Vec3::Right();
    r = r.Normalized();
    const Vec3 u = Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times the component it takes from the diagonal, so the cases
    // pick one well away from zero. A half turn about x has diagonal 1, -1, -1 and trace -1, so w
    // is 0 and can't be the divisor; the second case gives s = 4 and x = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    const Quat q = Normalized();
    const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex;
    // Rounding can push the sine just past 1, where asin gives NaN, so the angle is pinned to 90
    // degrees with the sine's sign.
    if (std::fabs(sinX) >= 1.0f)
        ex = std::copysign(90.0f, sinX);
    else
        ex = std::asin(sinX) * maths::Rad2Deg;
    const float ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
                     maths::Rad2Deg;
    const float ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
                     maths::Rad2Deg;
    auto wrap360 = [](float a) {
        a = std::fmod(a, 360.0f);
        // fmod keeps the sign, so -30 comes out as 330.
        return a < 0 ? a + 360.0f : a;
    };
    return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // b and -b are the same rotation; flipping to a non-negative dot takes the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal inputs make sin(theta) close to zero, so they are blended linearly and
    // normalised instead of divided by it.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quat Slerp(Quat a, Quat b, float t) {
    return SlerpUnclamped(a, b, maths::Clamp01(t));
}

float Angle(Quat a, Quat b) {
    // The absolute value makes q and -q zero degrees apart, and the cap keeps rounding from
    // leaving acos's domain. The dot is the cosine of half the angle: a quarter turn from identity
    // gives 0.707, so 45 degrees, doubled to 90.
    const float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    return 2.0f * std::acos(d) * maths::Rad2Deg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Guards the division below. With 90 degrees to go and maxDegrees 30, t is 1/3; a negative
    // maxDegrees is clamped to 0 by Slerp, so nothing turns.
    if (angle < 1e-4f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
    // Each column is a scaled axis after rotation, which equals translation * rotation * scale
    // without two matrix products.
    const Vec3 cx = r * Vec3{s.x, 0, 0};
    const Vec3 cy = r * Vec3{0, s.y, 0};
    const Vec3 cz = r * Vec3{0, 0, s.z};
    Mat4 o;
    o.m[0] = cx.x; o.m[1] = cx.y; o.m[2] = cx.z; o.m[3] = 0;
    o.m[4] = cy.x; o.m[5] = cy.y; o.m[6] = cy.z; o.m[7] = 0;
    o.m[8] = cz.x; o.m[9] = cz.y; o.m[10] = cz.z; o.m[11] = 0;
    o.m[12] = t.x; o.m[13] = t.y; o.m[14] = t.z; o.m[15] = 1;
    return o;
}

// Right-handed view space looking down -z, clip z in [-1, 1] (GL convention).
Mat4 Mat4::Perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
    const float f = 1.0f / std::tan(fovYDeg * maths::Deg2Rad * 0.5f);
    Mat4 o;
    for (float& v : o.m) v = 0;
    o.m[0] = f / aspect;
    o.m[5] = f;
    // Maps z = -nearZ to -1 and z = -farZ to 1 after the divide by w = -z. With near 1 and far 3,
    // m[10] is -2 and m[14] is -3, so z = -3 gives 3 / 3 = 1. The two distances must differ.
    o.m[10] = (farZ + nearZ) / (nearZ - farZ);
    o.m[11] = -1;
    o.m[14] = 2 * farZ * nearZ / (nearZ - farZ);
    return o;
}

Mat4 Mat4::LookAt(Vec3 eye, Vec3 center, Vec3 up) {
    const Vec3 f = (center - eye).Normalized();
    // Needs eye and center apart and up not parallel to the line between them, or the side vector
    // has no direction.
    const Vec3 s = Cross(f, up).Normalized();
    const Vec3 u = Cross(s, f);
    Mat4 o;
    o.m[0] = s.x; o.m[4] = s.y; o.m[8] = s.z;
    o.m[1] = u.x; o.m[5] = u.y; o.m[9] = u.z;
    o.m[2] = -f.x; o.m[6] = -f.y; o.m[10] = -f.z;
    o.m[12] = -Dot(s, eye);
    o.m[13] = -Dot(u, eye);
    o.m[14] = Dot(f, eye);
    o.m[3] = o.m[7] = o.m[11] = 0;
    o.m[15] = 1;
    return o;
}

Mat4 Mat4::operator*(const Mat4& b) const {
    Mat4 o;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k * 4 + r] * b.m[c * 4 + k];
            o.m[c * 4 + r] = s;
        }
    return o;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    float h[4];
    TransformHomogeneous(p, h);
    if (std::fabs(h[3]) > 1e-9f && h[3] != 1.0f) return {h[0] / h[3], h[1] / h[3], h[2] / h[3]};
    return {h[0], h[1], h[2]};
}

Vec3 Mat4::TransformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

void Mat4::TransformHomogeneous(Vec3 p, float out[4]) const {
    for (int r = 0; r < 4; ++r) out[r] = m[r] * p.x + m[4 + r] * p.y + m[8 + r] * p.z + m[12 + r];
}

Mat4 Mat4::Inverse() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Determinant by expansion over the first column, using cofactors already in inv. Below the
    // limit a default-constructed Mat4 is returned, and the limit is absolute: a uniform scale of
    // 0.00005 has determinant 1.25e-13 and counts as singular.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 o;
    if (std::fabs(det) < 1e-12f) return o;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) o.m[i] = inv[i] * det;
    return o;
}

}  // namespace sup
