#pragma once
// GLSL ES 3.00 sources of the renderer's programs. Meshes are lit per pixel in linear light
// (key light with its shadow map, hemisphere fill, a few point lights), pass a filmic tone
// curve and are written gamma-encoded; the rest is kept cheap for the software rasteriser.

namespace sup::shaders {

// Attribute locations shared by the mesh programs and the mesh vertex layout.
enum MeshAttrib : unsigned {
    kPosition = 0,
    kNormal = 1,
    kColor = 2,
    kOutlineNormal = 3,
    kBlendTarget = 4,
    kModel0 = 5,  // 5..8: model matrix columns
    kTint = 9,
    kExtra = 10,  // x: blend weight, y: outline width in pixels
    kUv = 11,
    kTintWeight = 12,  // 1: the vertex takes the instance tint, 0: it keeps its own colour
};

inline constexpr const char* kVersion = "#version 300 es\n";
inline constexpr const char* kTexturedDefine = "#define TEXTURED 1\n";
// The key light's shadow map is sampled. A program of its own rather than a uniform test: a
// software rasteriser runs both sides of a branch, so only leaving the taps out spares them.
inline constexpr const char* kShadowedDefine = "#define SHADOWED 1\n";

inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec3 aBlendTarget;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aExtra;
layout(location = 11) in vec2 aUv;
layout(location = 12) in float aTintWeight;
uniform mat4 uViewProj;
uniform float uBlendEnabled;
// Few outputs: the software rasteriser sets up every one of them per triangle on the calling
// thread, while the pixels are shaded on all cores.
out vec3 vWorld;
out vec3 vNormal;
// Flat: a triangle's paint is the same at its three corners (parts are painted whole), and a
// flat output costs the rasteriser's set-up no slopes.
flat out vec4 vAlbedo;  // a: glow
#ifdef TEXTURED
out vec2 vUv;
#endif
void main() {
    vec3 p = mix(aPosition, aBlendTarget, aExtra.x * uBlendEnabled);
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    mat3 m = mat3(model);
    // Cofactor matrix: the normal transform that survives non-uniform scale.
    mat3 cof = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float flip = dot(m[0], cof[0]) < 0.0 ? -1.0 : 1.0;
    vec3 n = normalize(cof * aNormal) * flip;
    vec4 world = model * vec4(p, 1.0);
    vWorld = world.xyz;
    vNormal = n;
    // Paint is given gamma-encoded; light adds up in linear terms.
    vec3 paint = aColor.rgb * mix(vec3(1.0), aTint.rgb, aTintWeight);
    // Decoded with the same gamma 2 the output is encoded with.
    vAlbedo = vec4(paint * paint, 1.0 - aColor.a);
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vAlbedo;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform mat4 uShadowMatrix;
uniform vec3 uAmbient;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uEye;
uniform float uExposure;
// All four always lit: one missing is far away and black. A loop without a break the
// compiler unrolls, where a software rasteriser would run a masked loop per pixel.
uniform vec4 uPoints[4];      // position, 1 / range^2
uniform vec3 uPointColors[4];
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float KeyVisibility(vec3 n) {
#ifndef SHADOWED
    return 1.0;
#else
    // Pushed off the surface along its normal so a face does not shadow itself.
    vec3 s = (uShadowMatrix * vec4(vWorld + n * 0.04, 1.0)).xyz;
    if (s.x <= 0.0 || s.y <= 0.0 || s.x >= 1.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    // Two filtered taps (each a 2x2 blend of tests): a soft edge, cheap on a software rasteriser.
    vec2 o = uShadowTexel * 0.6;
    float v = texture(uShadowMap, vec3(s.xy - o, s.z));
    v += texture(uShadowMap, vec3(s.xy + o, s.z));
    return v * 0.5;
#endif
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 albedo = vAlbedo.rgb;
#ifdef TEXTURED
    vec3 t = texture(uTexture, vUv).rgb;
    albedo *= t * t;
#endif
    float key = dot(n, uToSun);
    // Ambient and a sky/ground hemisphere fill; panels, screens and the sky shine by themselves.
    vec3 light = uAmbient + mix(uGround, uSky, n.y * 0.5 + 0.5) + vec3(vAlbedo.a * 3.0);
    vec3 shine = vec3(0.0);
    // A real branch: faces turned from the key light skip its shadow taps and highlight.
    if (key > 0.0) {
        float lit = key * KeyVisibility(n);
        vec3 h = normalize(uToSun + normalize(uEye - vWorld));
        // The highlight's power 48 as squarings (x^32 * x^16): pow is dear per pixel.
        float s2 = max(dot(n, h), 0.0);
        s2 *= s2;
        float s4 = s2 * s2;
        float s16 = s4 * s4;
        s16 *= s16;
        float highlight = s16 * s16 * s16;
        light += uSunColor * lit;
        shine = uSunColor * (highlight * lit * 0.12);
    }
    for (int i = 0; i < 4; ++i) {
        vec3 l = uPoints[i].xyz - vWorld;
        float d2 = dot(l, l);
        float fall = max(1.0 - d2 * uPoints[i].w, 0.0);
        light += uPointColors[i] * (fall * fall * max(dot(n, l), 0.0) * inversesqrt(d2));
    }
    vec3 c = (albedo * light + shine) * uExposure;
    // Filmic tone curve, then gamma encoding for the display.
    c = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
    fragColor = vec4(sqrt(c), 1.0);  // gamma 2, near enough to the display's and far cheaper
}
)";

// The key light's depth: positions only.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec3 aBlendTarget;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
layout(location = 10) in vec4 aExtra;
uniform mat4 uViewProj;
uniform float uBlendEnabled;
void main() {
    vec3 p = mix(aPosition, aBlendTarget, aExtra.x * uBlendEnabled);
    gl_Position = uViewProj * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(p, 1.0));
}
)";

inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Contact shadows: a disc on the ground that multiplies what is under it.
inline constexpr const char* kContactVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;  // alpha: the darkening at the centre
uniform mat4 uViewProj;
out vec3 vCorner;
void main() {
    vCorner = vec3(aCorner, aColor.a);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kContactFragment = R"(#version 300 es
precision mediump float;
in vec3 vCorner;
out vec4 fragColor;
void main() {
    float d2 = dot(vCorner.xy, vCorner.xy);
    if (d2 >= 1.0) discard;
    float a = vCorner.z * (1.0 - d2) * (1.0 - d2);
    fragColor = vec4(vec3(1.0 - a), 1.0);
}
)";

// The outline shell: the mesh pushed out along its smoothed normals, in screen space so the band
// has the same width in pixels at any distance.
inline constexpr const char* kOutlineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aOutlineNormal;
layout(location = 4) in vec3 aBlendTarget;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
layout(location = 9) in vec4 aTint;
layout(location = 10) in vec4 aExtra;
uniform mat4 uViewProj;
uniform float uBlendEnabled;
uniform vec2 uViewport;
out vec4 vColor;
void main() {
    vec3 p = mix(aPosition, aBlendTarget, aExtra.x * uBlendEnabled);
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    mat3 m = mat3(model);
    mat3 cof = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float flip = dot(m[0], cof[0]) < 0.0 ? -1.0 : 1.0;
    vec3 n = cof * aOutlineNormal * flip;
    vec4 clip = uViewProj * (model * vec4(p, 1.0));
    vec4 clipN = uViewProj * vec4(n, 0.0);
    vec2 dir = clipN.xy;
    float len = length(dir);
    if (len > 1e-6) clip.xy += dir / len * aExtra.y * 2.0 / uViewport * clip.w;
    gl_Position = clip;
    vColor = aTint;
}
)";

inline constexpr const char* kFlatFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

inline constexpr const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    if (d > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * smoothstep(1.0, 0.75, d));
}
)";

inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vParams;
void main() {
    vUv = aPosUv.zw;
    vColor = aColor;
    vShape = aShape;
    vParams = aParams;
    vec2 ndc = aPosUv.xy / uScreen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// The UI fragment programs, cheapest first; each batch uses the cheapest its quads allow.
// vShape: position from the shape's centre and its half size (zero: no shape).
// vParams: corner radius, mode (0 solid, 1 texture, 2 coverage), radial fill amount.
// Inside a square-cornered quad the rounded-box distance is the larger axis distance, so the
// plain programs keep the same edge coverage without a length.

// Solid fills whose edges lie on pixel boundaries: every pixel they cover is wholly inside.
inline constexpr const char* kUiSolidFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The start of the textured programs: the tint times the texture, or times the glyph coverage.
inline constexpr const char* kUiTexturedHead = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vParams;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    int mode = int(vParams.y + 0.5);
    if (mode == 1) c *= texture(uTexture, vUv);
    else if (mode == 2) c.a *= texture(uTexture, vUv).r;
)";

// Square-cornered images and glyphs.
inline constexpr const char* kUiPlainTail = R"(    if (vShape.z > 0.0) {
        vec2 q = abs(vShape.xy) - vShape.zw;
        c.a *= clamp(0.5 - max(q.x, q.y), 0.0, 1.0);
    }
    fragColor = c;
}
)";

// Rounded corners and radial fills.
inline constexpr const char* kUiShapedTail = R"(    if (vShape.z > 0.0) {
        float r = vParams.x;
        vec2 q = abs(vShape.xy) - (vShape.zw - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
        if (vParams.z < 1.0) {
            // Clockwise from 12 o'clock, with y pointing down the screen.
            float a = atan(vShape.x, -vShape.y);
            if (a < 0.0) a += 6.28318530718;
            if (a > vParams.z * 6.28318530718) discard;
        }
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

}  // namespace sup::shaders
