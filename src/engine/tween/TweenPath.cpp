/*
 * Builds a smooth path from waypoints and answers where a given fraction of its length lies. Build
 * checks the input, turns the points into four-point cubic segments and has BuildTable add up arc
 * lengths at evenly spaced parameters. PointAt and TangentAt pass the fraction to Locate, which
 * searches that table for a segment and parameter and then evaluates the curve there. Equal steps
 * in fraction therefore cover equal distances, however unevenly the waypoints are spaced. The
 * table and the segments must match, so the table is built last.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace sup {
namespace {

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Catmull-Rom points that repeat the one before only make little loops: merge them.
std::vector<Vec3> WithoutRepeats(std::vector<Vec3> pts, bool closed) {
    // Compared with a squared length, so points within about 0.001 units count as the same.
    constexpr float kSame = 1e-6f;
    std::vector<Vec3> out;
    out.reserve(pts.size());
    for (const Vec3& p : pts) {
        // Compares with the last point kept, not the last one read, so a run of tiny steps is kept
        // again once it has moved far enough.
        if (out.empty() || (p - out.back()).LengthSquared() > kSame) out.push_back(p);
    }
    // A closed path adds its own segment back to the first point, so an explicit return to the
    // start would leave a segment of almost no length.
    if (closed && out.size() > 1 && (out.back() - out.front()).LengthSquared() <= kSame) {
        out.pop_back();
    }
    return out;
}

// Catmull-Rom tangent at point i of a pass-through list, with mirrored ends on an open path.
Vec3 Tangent(const std::vector<Vec3>& p, std::size_t i, bool closed) {
    const std::size_t n = p.size();
    if (closed) return (p[(i + 1) % n] - p[(i + n - 1) % n]) * 0.5f;
    // The missing neighbour is the next point mirrored through the end. At i = 0 the tangent then
    // works out as p[1] - p[0], so the curve leaves straight towards the second point. This needs
    // at least two points.
    const Vec3 prev = i > 0 ? p[i - 1] : p[0] * 2.0f - p[1];
    const Vec3 next = i + 1 < n ? p[i + 1] : p[n - 1] * 2.0f - p[n - 2];
    return (next - prev) * 0.5f;
}

}  // namespace

Result<TweenPath> TweenPath::Build(Vec3 start, std::span<const Vec3> waypoints, PathType type,
                                   bool closed, int resolution) {
    using Built = Result<TweenPath>;
    if (waypoints.empty()) return Built::Failed("path has no waypoints");
    if (resolution < 1)
        return Built::Failed("path resolution must be at least 1, got " +
                             std::to_string(resolution));
    if (type == PathType::CubicBezier && waypoints.size() % 3 != 0)
        return Built::Failed(
            "cubic Bezier waypoints come in (point, controlIn, controlOut) triplets, got " +
            std::to_string(waypoints.size()) + " points");
    // A single NaN or infinity would spread through the running total and spoil every later table
    // entry, so such points are refused before anything is built.
    if (!IsFinite(start) || !std::all_of(waypoints.begin(), waypoints.end(), IsFinite))
        return Built::Failed("path has a non-finite point");

    TweenPath path;
    path.type_ = type;
    path.resolution_ = resolution;
    if (type == PathType::CatmullRom) {
        std::vector<Vec3> pts;
        pts.reserve(waypoints.size() + 1);
        pts.push_back(start);
        pts.insert(pts.end(), waypoints.begin(), waypoints.end());
        pts = WithoutRepeats(std::move(pts), closed);
        const std::size_t n = pts.size();
        // A path that never leaves its start is one segment of no length.
        if (n == 1) path.segments_.push_back({{start, start, start, start}});
        // An open path has one segment fewer than points, and a closed one adds the way back: 4
        // points give 3 or 4 segments. A single point gets 0 here because its segment was added
        // above.
        const std::size_t count = n == 1 ? 0 : (closed ? n : n - 1);
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3 from = pts[i];
            const Vec3 to = pts[(i + 1) % n];
            Vec3 prev;
            Vec3 next;
            if (closed) {
                prev = pts[(i + n - 1) % n];
                next = pts[(i + 2) % n];
            } else {
                // A segment runs from its second point to its third; the outer two only shape the
                // bend. At an open end the missing one is mirrored: from 0 to 10 gives a prev of
                // -10.
                prev = i > 0 ? pts[i - 1] : from * 2.0f - to;
                next = i + 2 < n ? pts[i + 2] : to * 2.0f - from;
            }
            path.segments_.push_back({{prev, from, to, next}});
        }
    } else {
        Vec3 from = start;
        for (std::size_t k = 0; k < waypoints.size(); k += 3) {
            // Waypoints list the destination first, then its two controls, while a segment stores
            // them in curve order, so the destination moves to the end.
            path.segments_.push_back({{from, waypoints[k + 1], waypoints[k + 2], waypoints[k]}});
            from = waypoints[k];
        }
        if (closed) {
            const Segment& last = path.segments_.back();
            const Segment& first = path.segments_.front();
            // The closing handles mirror the neighbouring ones through the joints, so direction
            // and speed carry on across both. With the last point at 10 and its incoming control
            // at 8, the outgoing control is 12.
            const Vec3 leave = from * 2.0f - last.p[2];
            const Vec3 arrive = start * 2.0f - first.p[1];
            path.segments_.push_back({{from, leave, arrive, start}});
        }
    }
    path.BuildTable();
    return Built::Ok(std::move(path));
}

// Returns triplets in the order Build expects for CubicBezier. For a closed path the segment back
// to the start is not included, since Build adds it; closed only affects the tangents here.
std::vector<Vec3> TweenPath::SmoothBezierWaypoints(Vec3 start, std::span<const Vec3> points,
                                                   bool closed) {
    std::vector<Vec3> pts;
    pts.reserve(points.size() + 1);
    pts.push_back(start);
    pts.insert(pts.end(), points.begin(), points.end());
    std::vector<Vec3> out;
    if (pts.size() < 2) return out;
    out.reserve(points.size() * 3);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // A cubic Bezier's end derivative is three times the distance to its control point, so a
        // third of the tangent gives the wanted speed.
        const Vec3 c1 = pts[i] + Tangent(pts, i, closed) / 3.0f;
        const Vec3 c2 = pts[i + 1] - Tangent(pts, i + 1, closed) / 3.0f;
        out.push_back(pts[i + 1]);
        out.push_back(c1);
        out.push_back(c2);
    }
    return out;
}

void TweenPath::BuildTable() {
    // The leading 0 makes entry i * resolution_ the distance at which segment i starts. With 3
    // segments at resolution 10 there are 31 entries, and segment 2 starts at entry 20.
    cumulative_.assign(1, 0.0f);
    cumulative_.reserve(segments_.size() * resolution_ + 1);
    float total = 0;
    for (const Segment& s : segments_) {
        for (int k = 1; k <= resolution_; ++k) {
            total += ArcLength(s, static_cast<float>(k - 1) / resolution_,
                               static_cast<float>(k) / resolution_);
            cumulative_.push_back(total);
        }
    }
    length_ = total;
}

float TweenPath::ArcLength(const Segment& s, float t0, float t1) const {
    // Five-point Gauss-Legendre: exact for the speed of a straight cubic, close on curves.
    static constexpr float kNodes[5] = {0.0f, -0.5384693f, 0.5384693f, -0.9061798f, 0.9061798f};
    static constexpr float kWeights[5] = {0.5688889f, 0.4786287f, 0.4786287f, 0.2369269f,
                                          0.2369269f};
    // The nodes are given for the range -1 to 1; half and mid map them onto t0 to t1, and the
    // final factor of half scales the sum back.
    const float half = (t1 - t0) * 0.5f;
    const float mid = (t0 + t1) * 0.5f;
    float sum = 0;
    for (int i = 0; i < 5; ++i) sum += kWeights[i] * Derivative(s, mid + half * kNodes[i]).Length();
    return sum * half;
}

Vec3 TweenPath::Evaluate(const Segment& s, float t) const {
    const bool bezier = type_ == PathType::CubicBezier;
    // Exact ends, so the path passes precisely through its points.
    if (t <= 0.0f) return bezier ? s.p[0] : s.p[1];
    if (t >= 1.0f) return bezier ? s.p[3] : s.p[2];
    if (bezier) {
        const float u = 1.0f - t;
        return s.p[0] * (u * u * u) + s.p[1] * (3.0f * u * u * t) + s.p[2] * (3.0f * u * t * t) +
               s.p[3] * (t * t * t);
    }
    // Uniform Catmull-Rom: it passes through p1 at t = 0 and p2 at t = 1, with p0 and p3 setting
    // the slopes there.
    const Vec3 &p0 = s.p[0], &p1 = s.p[1], &p2 = s.p[2], &p3 = s.p[3];
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vec3 TweenPath::Derivative(const Segment& s, float t) const {
    // Newton steps and rounding can push t slightly past the ends, where the cubic would run on
    // beyond its segment.
    t = std::clamp(t, 0.0f, 1.0f);
    if (type_ == PathType::CubicBezier) {
        const float u = 1.0f - t;
        return (s.p[1] - s.p[0]) * (3.0f * u * u) + (s.p[2] - s.p[1]) * (6.0f * u * t) +
               (s.p[3] - s.p[2]) * (3.0f * t * t);
    }
    const Vec3 &p0 = s.p[0], &p1 = s.p[1], &p2 = s.p[2], &p3 = s.p[3];
    return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * t) +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * t * t)) *
           0.5f;
}

TweenPath::Location TweenPath::Locate(float fraction) const {
    // A path of no length has nothing to divide by, so every fraction maps to its start.
    if (length_ <= 0.0f) return {0, 0.0f};
    const float d = std::clamp(fraction, 0.0f, 1.0f) * length_;
    // Finds the first entry beyond d, so samples of no length are skipped. At the full length
    // there is none, and the clamp below picks the last sample.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    std::size_t j = static_cast<std::size_t>(it - cumulative_.begin());
    j = std::clamp<std::size_t>(j, 1, cumulative_.size() - 1);
    const float a = cumulative_[j - 1];
    const float b = cumulative_[j];
    const float local = b > a ? std::clamp((d - a) / (b - a), 0.0f, 1.0f) : 0.0f;
    // Splits the sample number into segment and position: at resolution 10, j = 24 is sample 23,
    // so segment 2 with t0 = 0.3.
    const std::size_t sample = j - 1;
    const int segment = static_cast<int>(sample / resolution_);
    const float step = 1.0f / resolution_;
    const float t0 = static_cast<float>(sample % resolution_) * step;
    // At either end of a sample the distance matches a table entry, so the parameter is already
    // known and needs no refining.
    if (local <= 0.0f || local >= 1.0f) return {segment, t0 + local * step};
    // The speed along a sample interval is not constant: Newton steps on the arc length put the
    // point at the asked distance, not at a proportional parameter.
    const Segment& s = segments_[segment];
    const float target = d - a;
    // The proportional guess starts close to the answer, so a few steps are enough.
    float t = t0 + local * step;
    for (int i = 0; i < 4; ++i) {
        const float speed = Derivative(s, t).Length();
        // Where the curve almost stands still the division would blow up, so the current estimate
        // is kept.
        if (speed < 1e-9f) break;
        // The error in length divided by the speed is the correction to t; the clamp stops a wild
        // step from leaving this sample.
        t = std::clamp(t - (ArcLength(s, t0, t) - target) / speed, t0, t0 + step);
    }
    return {segment, t};
}

Vec3 TweenPath::PointAt(float fraction) const {
    // Written as a negated test so that NaN also gives the end point. From 1 on the table is
    // bypassed, so the path finishes exactly on its last point.
    if (!(fraction < 1.0f)) return EndPoint();
    const Location loc = Locate(fraction);
    return Evaluate(segments_[loc.segment], loc.t);
}

Vec3 TweenPath::TangentAt(float fraction) const {
    if (length_ <= 0.0f) return {};
    const Location loc = Locate(fraction);
    const Vec3 d = Derivative(segments_[loc.segment], loc.t);
    if (d.LengthSquared() > 1e-12f) return d.Normalized();
    // A cusp (zero-length handle): fall back on the chord around this point.
    const Segment& s = segments_[loc.segment];
    // Steps one sample to each side but stays inside the segment, so at a joint the chord is
    // one-sided.
    const float step = 1.0f / resolution_;
    return (Evaluate(s, std::min(loc.t + step, 1.0f)) - Evaluate(s, std::max(loc.t - step, 0.0f)))
        .Normalized();
}

// Turns a waypoint number into the fraction at which PointAt reaches it, 0 being the start.
// Segment ends fall on table entries, so a lookup is enough: with entries 0, 2, 6 and 8 at
// resolution 1, waypoint 2 lies at 6 / 8 = 0.75.
float TweenPath::WaypointFraction(int i) const {
    if (i <= 0) return 0.0f;
    if (i >= SegmentCount()) return 1.0f;
    if (length_ <= 0.0f) return 0.0f;
    return cumulative_[static_cast<std::size_t>(i) * resolution_] / length_;
}

Vec3 TweenPath::EndPoint() const {
    const Segment& s = segments_.back();
    // The two curve types store their destination in different slots: a Catmull-Rom segment ends
    // at its third point, because the fourth only shapes it.
    return type_ == PathType::CubicBezier ? s.p[3] : s.p[2];
}

}  // namespace sup
