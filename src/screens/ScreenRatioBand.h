#pragma once
// The bands of screen aspect (width / height, as the main camera reads it) the layout rules
// pick by. The aspect is single precision; 2.0 and 1.5 are compared in single precision and the
// other bounds in double, so a ratio just below a double bound that rounds onto it still counts.

namespace sup {

enum class AspectBand {
    Wide,    // a >= 2.0
    Phone,   // 1.7 <= a < 2.0
    Short,   // 1.5 <= a < 1.7
    Tablet,  // tabletFloor <= a < 1.5
    Narrow,  // below the tablet floor
};

inline constexpr double kTabletAspectFloor = 1.33;
inline constexpr double kTabletButtonsAspectFloor = 1.3;  // the gameplay buttons' own bound

constexpr AspectBand BandOf(float aspect, double tabletFloor = kTabletAspectFloor) {
    if (aspect >= 2.0f) return AspectBand::Wide;
    if (static_cast<double>(aspect) >= 1.7) return AspectBand::Phone;
    if (aspect >= 1.5f) return AspectBand::Short;
    if (static_cast<double>(aspect) >= tabletFloor) return AspectBand::Tablet;
    return AspectBand::Narrow;
}

}  // namespace sup
