#pragma once
// How much a renderer spends on a frame's looks; the front ends set it from the command line.

namespace sup {

struct RenderSettings {
    // Samples per pixel of the 3D scene: 1 turns multisampling off; 0 leaves it to the
    // renderer: 4 on graphics hardware, off on a software rasteriser, where a multisampled
    // buffer costs more than the rest of the frame. A renderer that cannot afford the count
    // asked for draws with the most it has.
    int samples = 0;
    // The key light's shadow map; off, the key light lights everything it faces.
    bool shadows = true;
    int shadowMapSize = 1024;
};

}  // namespace sup
