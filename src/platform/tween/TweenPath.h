#pragma once
// A curve from a start point through waypoints, walked by arc length so that equal fractions of
// the path are equal distances along it (uniform speed for a linear tween).
//
// Waypoint conventions:
// - CatmullRom: the points passed through, in order, after the start.
// - CubicBezier: groups of three (point, controlIn, controlOut). Each group is the segment that
//   ends at `point`: the curve leaves the previous point towards controlIn and arrives at `point`
//   from controlOut, i.e. B(previous, controlIn, controlOut, point).
// Catmull-Rom points that repeat the previous one are merged (they would only make a small
// loop); WaypointFraction counts the merged points.
// A closed path adds a segment back to the start (for CubicBezier its controls mirror the
// neighbouring handles, so the curve stays smooth through the last point and the start).

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/tween/TweenTypes.h"

namespace sup {

class TweenPath {
  public:
    // Fails on no waypoints, a Bezier list that is not made of triplets, a resolution below 1
    // or a non-finite point.
    static Result<TweenPath> Build(Vec3 start, std::span<const Vec3> waypoints, PathType type,
                                   bool closed, int resolution);

    // Turns plain points to pass through into Bezier triplets whose handles follow the
    // Catmull-Rom tangents, for callers that only have positions.
    static std::vector<Vec3> SmoothBezierWaypoints(Vec3 start, std::span<const Vec3> points,
                                                   bool closed);

    // Point at a fraction [0, 1] of the path's length; 1 is exactly the last point (the start for
    // a closed path).
    Vec3 PointAt(float fraction) const;
    // Unit direction of travel at a fraction of the length (zero on a path of no length).
    Vec3 TangentAt(float fraction) const;
    float Length() const { return length_; }
    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    // Fraction of the length at which the path passes its i-th point: 0 is the start, i the end
    // of segment i.
    float WaypointFraction(int i) const;
    Vec3 EndPoint() const;

  private:
    struct Segment {
        Vec3 p[4];  // Catmull-Rom: previous, from, to, next; Bezier: from, c1, c2, to
    };
    struct Location {
        int segment;
        float t;
    };

    TweenPath() = default;
    Vec3 Evaluate(const Segment& s, float t) const;
    Vec3 Derivative(const Segment& s, float t) const;
    float ArcLength(const Segment& s, float t0, float t1) const;
    Location Locate(float fraction) const;
    void BuildTable();

    PathType type_ = PathType::CatmullRom;
    int resolution_ = 10;
    std::vector<Segment> segments_;
    std::vector<float> cumulative_;  // arc length at each sample, resolution_ per segment
    float length_ = 0;
};

}  // namespace sup
