/*
 * Paints small flat pictures, product silhouettes and a few interface icons, into a fresh
 * IconCanvas that is returned to the caller. ProductSilhouette turns a shape name into one of the
 * painters and hands it an opaque body colour and a darker edge colour derived from it. The
 * painters place their shapes through Grid, which scales 64-unit coordinates to pixels, with y
 * growing downwards. Later shapes cover earlier ones, so the order of calls within a painter is
 * part of the picture.
 */
#include "engine/scenedraw/SpritePainter.h"

#include <array>

namespace sup::sprites {

namespace {

// Moves each channel the given share of the way to 1, so 0.5 lightened by 0.35 becomes 0.675.
// Unlike Darker it does not clamp, so amount must lie between 0 and 1.
Color Lighter(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

// Shapes are drawn on a 64-unit grid and scaled to the picture.
struct Grid {
    // Held by reference, so a Grid must not outlive its canvas; the const methods still paint on
    // it.
    IconCanvas& canvas;
    // Pixels per grid unit, used for both axes: a canvas 128 pixels wide gives 2.
    float s;
    Rect R(float x, float y, float w, float h) const { return {x * s, y * s, w * s, h * s}; }
    Vec2 P(float x, float y) const { return {x * s, y * s}; }
    void Box(float x, float y, float w, float h, float r, Color c) const {
        canvas.FillRoundedRect(R(x, y, w, h), r * s, c);
    }
    void Oval(float x, float y, float rx, float ry, Color c) const {
        canvas.FillEllipse(P(x, y), {rx * s, ry * s}, c);
    }
    void Poly(std::initializer_list<Vec2> grid, Color c) const {
        // Room for eight corners; further ones are dropped, and only the n filled in are passed
        // on.
        std::array<Vec2, 8> pts{};
        std::size_t n = 0;
        for (Vec2 g : grid)
            if (n < pts.size()) pts[n++] = P(g.x, g.y);
        canvas.FillPolygon(std::span<const Vec2>(pts.data(), n), c);
    }
};

// The outline is the edge shape with the body painted over it, inset by 2 units on each side. The
// other product painters build their outlines in the same way.
void PaintBox(const Grid& g, Color body, Color edge) {
    g.Box(8, 12, 48, 44, 6, edge);
    g.Box(10, 14, 44, 40, 5, body);
    g.Box(10, 14, 44, 7, 3, Lighter(body, 0.35f));  // lid flap
}

void PaintBottle(const Grid& g, Color body, Color edge) {
    g.Box(26, 3, 12, 8, 2, Darker(body, 0.5f));  // cap
    g.Box(27, 9, 10, 12, 3, edge);               // neck
    // Painted after cap and neck, so the body covers the neck's lower end and no seam shows.
    g.Box(17, 18, 30, 43, 9, edge);
    g.Box(19, 20, 26, 39, 8, body);
    g.Box(19, 32, 26, 14, 0, Lighter(body, 0.55f));  // label band
}

void PaintCan(const Grid& g, Color body, Color edge) {
    g.Box(14, 8, 36, 50, 5, edge);
    g.Box(16, 10, 32, 46, 4, body);
    // The rims come last and share the outline's width, top and bottom (8 and 58), so they cover
    // its ends.
    g.Box(14, 8, 36, 5, 2, Lighter(edge, 0.5f));   // top rim
    g.Box(14, 53, 36, 5, 2, Lighter(edge, 0.5f));  // bottom rim
}

void PaintJar(const Grid& g, Color body, Color edge) {
    g.Box(16, 4, 32, 11, 3, Darker(body, 0.45f));  // lid
    g.Box(10, 13, 44, 47, 12, edge);
    g.Box(12, 15, 40, 43, 11, body);
    g.Box(14, 16, 8, 30, 4, Lighter(body, 0.45f));  // glint
}

void PaintBag(const Grid& g, Color body, Color edge) {
    g.Poly({{14, 14}, {50, 14}, {56, 58}, {8, 58}}, edge);
    g.Poly({{16, 16}, {48, 16}, {53, 56}, {11, 56}}, body);
    // Six teeth of 6 units span 14 to 50, exactly the bag's top edge; changing the count or the
    // width means changing both.
    for (int i = 0; i < 6; ++i)  // crimped seal along the top
        g.Poly({{14.0f + i * 6.0f, 14}, {20.0f + i * 6.0f, 14}, {17.0f + i * 6.0f, 8}},
               Darker(body, 0.25f));
}

void PaintCarton(const Grid& g, Color body, Color edge) {
    g.Poly({{14, 20}, {32, 6}, {50, 20}}, Darker(body, 0.2f));  // gable top
    g.Box(29, 4, 6, 5, 1, edge);                                // spout
    g.Box(14, 20, 36, 40, 3, edge);
    g.Box(16, 22, 32, 36, 2, body);
}

void PaintTube(const Grid& g, Color body, Color edge) {
    g.Box(26, 50, 12, 10, 2, Darker(body, 0.5f));          // cap
    // Starts the tube's narrow end 2 units below the cap's top edge, so the two overlap.
    g.Poly({{14, 6}, {50, 6}, {40, 52}, {24, 52}}, edge);  // tapers to the cap
    g.Poly({{16, 8}, {48, 8}, {38.5f, 50}, {25.5f, 50}}, body);
    g.Box(14, 4, 36, 5, 1, Darker(body, 0.3f));  // crimped end
}

void PaintFruit(const Grid& g, Color body, Color edge) {
    g.Oval(32, 38, 24, 22, edge);
    g.Oval(32, 38, 22, 20, body);
    g.Oval(24, 30, 6, 5, Lighter(body, 0.5f));  // shine
    // Stem and leaf have fixed colours, whatever the product's colour is.
    g.Box(30, 6, 4, 12, 2, {0.42f, 0.27f, 0.13f, 1});
    g.Poly({{34, 12}, {48, 6}, {46, 14}}, {0.25f, 0.62f, 0.25f, 1});  // leaf
}

}  // namespace

// Weighs the channels by how bright they look and ignores alpha. Pure green gives 0.587 and
// returns true; yellow gives 0.886 and returns false.
bool LightLetterOn(Color c) {
    const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return luminance < 0.62f;
}

Color Darker(Color c, float amount) {
    // Clamped, so an amount above 1 gives black and a negative one leaves the colour as it was.
    const float k = 1 - maths::Clamp01(amount);
    return {c.r * k, c.g * k, c.b * k, c.a};
}

IconCanvas ProductSilhouette(std::string_view shape, Color color, int pixels) {
    IconCanvas canvas(pixels, pixels);
    const Grid g{canvas, float(canvas.width()) / 64.0f};
    // Alpha is forced to 1, so a see-through product colour still gives a solid picture.
    const Color body{color.r, color.g, color.b, 1};
    const Color edge = Darker(body, 0.35f);
    if (shape == "bottle")
        PaintBottle(g, body, edge);
    else if (shape == "can")
        PaintCan(g, body, edge);
    else if (shape == "jar")
        PaintJar(g, body, edge);
    else if (shape == "bag")
        PaintBag(g, body, edge);
    else if (shape == "carton")
        PaintCarton(g, body, edge);
    else if (shape == "tube")
        PaintTube(g, body, edge);
    else if (shape == "fruit")
        PaintFruit(g, body, edge);
    else
        PaintBox(g, body, edge);
    return canvas;
}

IconCanvas CashCoin(int pixels) {
    IconCanvas canvas(pixels, pixels);
    const Grid g{canvas, float(canvas.width()) / 64.0f};
    const Color gold{0.98f, 0.76f, 0.18f, 1};
    // The darker disc shows as a rim 4 units wide around the gold one.
    g.Oval(32, 32, 30, 30, Darker(gold, 0.3f));
    g.Oval(32, 32, 26, 26, gold);
    // A banknote on the coin, so it reads as money at any size.
    g.Box(17, 23, 30, 18, 3, {0.22f, 0.6f, 0.3f, 1});
    g.Oval(32, 32, 5, 5, {0.7f, 0.9f, 0.7f, 1});
    return canvas;
}

IconCanvas LoadingCart(int pixels) {
    IconCanvas canvas(pixels, pixels);
    const Grid g{canvas, float(canvas.width()) / 64.0f};
    const Color metal{0.96f, 0.96f, 0.98f, 1};
    const Color dark{0.2f, 0.22f, 0.26f, 1};
    g.Box(4, 12, 12, 5, 2, metal);                            // handle
    g.Poly({{13, 16}, {58, 18}, {52, 42}, {19, 42}}, metal);  // basket
    // Lies inside the basket, leaving the metal visible as a frame.
    g.Poly({{18, 22}, {53, 23}, {50, 36}, {21, 36}}, {0.98f, 0.73f, 0.2f, 1});
    g.Box(19, 44, 36, 4, 2, metal);  // chassis
    g.Oval(24, 54, 5, 5, dark);
    g.Oval(48, 54, 5, 5, dark);
    return canvas;
}

IconCanvas RoundedSquare(int pixels) {
    IconCanvas canvas(pixels, pixels);
    // Works in pixels without a Grid; the corner radius is a fifth of the side, 12.8 for 64
    // pixels.
    canvas.FillRoundedRect({0, 0, float(pixels), float(pixels)}, pixels * 0.2f, Color::White());
    return canvas;
}

}  // namespace sup::sprites
