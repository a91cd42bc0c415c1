#pragma once
// How a navigation mesh is cut from the store geometry: the voxel size and the body it is
// made for (the walkable area keeps agentRadius away from every obstacle).

namespace sup {

struct NavBakeSettings {
    float cellSize = 0.1f;          // horizontal voxel size, metres
    float cellHeight = 0.1f;        // vertical voxel size, metres
    float agentRadius = 0.35f;      // clearance kept from obstacles, metres
    float agentHeight = 1.8f;       // free height needed above the floor, metres
    float maxClimb = 0.3f;          // highest step an agent walks up, metres
    float maxSlopeDegrees = 45.0f;  // steepest walkable floor, in (0, 90)
};

}  // namespace sup
