/*
 * Converts the device JSON into layout records and checks rules that span several entries. Each
 * profile is read field by field through the shared reader, which records bad fields and supplies
 * zeros, so the later checks treat a zero dimension as already reported. Sizes are compared for
 * duplicates while each list is read. The aspect-ratio check runs last, because it needs the
 * finished profile list with its positions intact.
 */
#include "content/DevicesReader.h"

#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <utility>

namespace sup {

namespace {

// Margins cannot be negative, while offsets, spacings and positions may be, so they get separate
// ranges.
constexpr IntRange kMargin{0, 10000};
constexpr IntRange kOffset{-10000, 10000};
// Zero is excluded and 179 is allowed, keeping the angle below a half turn.
constexpr FloatRange kFov{0, 179, true};
constexpr FloatRange kSize{0, 10000};
constexpr FloatRange kPosition{-10000, 10000};
// The fallback profiles sit at the device numbers the layout rules pick by aspect ratio.
constexpr std::size_t kMinProfiles = DeviceProfiles::kWidePhoneFallback + 1;

// An absent size comes back as 0 x 0, and a bad component as 0. Both are impossible in accepted
// data, where each side is at least 1.
PixelSize ReadPixelSize(const Json& json, const std::string& path, std::string_view key,
                        ContentReader& in) {
    const Json* size = in.Object(json, path, key);
    if (size == nullptr) return {};
    const std::string field = ContentReader::Field(path, key);
    return {in.Int(*size, field, "width", IntRange{1, 100000}),
            in.Int(*size, field, "height", IntRange{1, 100000})};
}

// When the block is absent, the defaults of the record are returned and the single error names the
// block, not each of its fields.
Padding ReadPadding(const Json& profile, const std::string& path, ContentReader& in) {
    Padding p;
    const Json* json = in.Object(profile, path, "padding");
    if (json == nullptr) return p;
    const std::string f = ContentReader::Field(path, "padding");
    p.top = in.Int(*json, f, "top", kMargin);
    p.bottom = in.Int(*json, f, "bottom", kMargin);
    p.left = in.Int(*json, f, "left", kMargin);
    p.right = in.Int(*json, f, "right", kMargin);
    p.cellSize = in.Int(*json, f, "cellSize", kMargin);
    p.spacing = in.Int(*json, f, "spacing", kOffset);
    p.cellSpacing = in.Vector2(*json, f, "cellSpacing", kPosition);
    p.cardPriceWidthHeight = in.Vector2(*json, f, "cardPriceWidthHeight", kSize);
    p.cardQuantityWidthHeight = in.Vector2(*json, f, "cardQuantityWidthHeight", kSize);
    p.cardPricePosition = in.Vector2(*json, f, "cardPricePosition", kPosition);
    p.cardQuantityPosition = in.Vector2(*json, f, "cardQuantityPosition", kPosition);
    return p;
}

CartsPadding ReadCartsPadding(const Json& profile, const std::string& path, ContentReader& in) {
    CartsPadding p;
    const Json* json = in.Object(profile, path, "cartsPadding");
    if (json == nullptr) return p;
    const std::string f = ContentReader::Field(path, "cartsPadding");
    p.top = in.Int(*json, f, "top", kMargin);
    p.bottom = in.Int(*json, f, "bottom", kMargin);
    p.left = in.Int(*json, f, "left", kMargin);
    p.right = in.Int(*json, f, "right", kMargin);
    p.spacing = in.Int(*json, f, "spacing", kOffset);
    return p;
}

// The cell size here is a width and height pair, unlike the single whole number in the marketplace
// padding.
ShelvesPadding ReadShelvesPadding(const Json& profile, const std::string& path, ContentReader& in) {
    ShelvesPadding p;
    const Json* json = in.Object(profile, path, "shelvesPadding");
    if (json == nullptr) return p;
    const std::string f = ContentReader::Field(path, "shelvesPadding");
    p.top = in.Int(*json, f, "top", kMargin);
    p.bottom = in.Int(*json, f, "bottom", kMargin);
    p.left = in.Int(*json, f, "left", kMargin);
    p.right = in.Int(*json, f, "right", kMargin);
    p.cellSize = in.Vector2(*json, f, "cellSize", kSize);
    p.spacing = in.Int(*json, f, "spacing", kOffset);
    p.moveRequiredTextUpOffset = in.Int(*json, f, "moveRequiredTextUpOffset", kOffset);
    p.movePurchaseTextUpOffset = in.Int(*json, f, "movePurchaseTextUpOffset", kOffset);
    p.contentYAxisDeltaSize = in.Int(*json, f, "contentYAxisDeltaSize", kOffset);
    p.shelfScreenBottomBGSize = in.Vector2(*json, f, "shelfScreenBottomBGSize", kSize);
    return p;
}

// Reading does not stop at a bad field, so one profile can add several errors, all under its own
// item path.
ScreenResolution ReadProfile(const Json& json, const std::string& path, ContentReader& in) {
    ScreenResolution profile;
    profile.deviceName = in.String(json, path, "deviceName");
    profile.width = in.Int(json, path, "width", IntRange{1, 100000});
    profile.height = in.Int(json, path, "height", IntRange{1, 100000});
    profile.fov = in.Float(json, path, "fov", kFov);
    profile.padding = ReadPadding(json, path, in);
    profile.cartsPadding = ReadCartsPadding(json, path, in);
    profile.shelvesPadding = ReadShelvesPadding(json, path, in);
    return profile;
}

// Precision counts significant digits, not decimals: 1920 / 1080 is written as 1.78 and 2.0 as 2.
std::string Decimal(double v) {
    std::ostringstream out;
    out << std::setprecision(3) << v;
    return out.str();
}

// Ties a fixed device number to the aspect ratios its profile must have; the lower bound is
// inclusive.
struct Fallback {
    std::size_t deviceNumber;
    const char* role;
    double minAspect;
    double maxAspect;  // exclusive
};

// The position in the list must equal the device number, so the caller runs this only when no
// entry was skipped.
void CheckFallbacks(const std::vector<ScreenResolution>& profiles, ContentReader& in) {
    // The ranges meet without overlapping: 1.5 belongs to the phone and 2.0 to the wide phone. The
    // limit of 100 is described in the message as no upper limit, though a ratio of 100 or more is
    // still rejected.
    const Fallback fallbacks[] = {
        {DeviceProfiles::kPhoneFallback, "phone", 1.5, 2.0},
        {DeviceProfiles::kTabletFallback, "tablet", 1.33, 1.5},
        {DeviceProfiles::kWidePhoneFallback, "wide phone", 2.0, 100.0},
    };
    for (const Fallback& fallback : fallbacks) {
        // A list too short to hold this profile has already been reported by its length.
        if (fallback.deviceNumber >= profiles.size()) continue;
        const ScreenResolution& profile = profiles[fallback.deviceNumber];
        // A zero side means the read failed and was recorded; going on would add a misleading
        // second error or divide by zero.
        if (profile.width <= 0 || profile.height <= 0) continue;
        // The cast comes before the division, since whole-number division would turn 1920 / 1080
        // into 1.
        const double aspect = static_cast<double>(profile.width) / profile.height;
        if (aspect >= fallback.minAspect && aspect < fallback.maxAspect) continue;
        const std::string range = fallback.maxAspect >= 100.0
                                      ? "of at least " + Decimal(fallback.minAspect)
                                      : "from " + Decimal(fallback.minAspect) + " to below " +
                                            Decimal(fallback.maxAspect);
        in.Fail(ContentReader::Item("screenResolutions", fallback.deviceNumber),
                std::string("is the ") + fallback.role + " fallback and needs an aspect ratio " +
                    range + ", found " + Decimal(aspect));
    }
}

// An exact size listed twice: only the first entry could ever be chosen.
void CheckUnique(const std::string& field, std::size_t index, int width, int height,
                 std::map<std::pair<int, int>, std::size_t>& seen, ContentReader& in) {
    // Two entries whose sizes both failed to read must not be reported as duplicates of each
    // other.
    if (width <= 0 || height <= 0) return;
    // An existing key keeps its first index, so a third copy also points to the first. Width and
    // height are ordered, so 1920 x 1080 and 1080 x 1920 count as different sizes.
    const auto [it, fresh] = seen.emplace(std::make_pair(width, height), index);
    if (fresh) return;
    in.Fail(field, std::to_string(width) + " x " + std::to_string(height) +
                       " is already listed at index " + std::to_string(it->second));
}

}  // namespace

// The three parts are read independently, so a missing list does not keep the others from being
// checked. The result may be partly filled when the reader is no longer ok().
DeviceProfiles ReadDevices(const Json& root, ContentReader& in) {
    DeviceProfiles devices;
    devices.referenceResolution = ReadPixelSize(root, "", "referenceResolution", in);
    if (const Json::Array* profiles = in.Array(root, "", "screenResolutions")) {
        // Too few profiles is recorded without stopping, so that the ones present are still
        // checked.
        if (profiles->size() < kMinProfiles) {
            in.Fail(
                "screenResolutions",
                "at least " + std::to_string(kMinProfiles) +
                    " profiles expected (device number 11 is the wide-screen fallback), found " +
                    std::to_string(profiles->size()));
        }
        std::map<std::pair<int, int>, std::size_t> seen;
        for (std::size_t i = 0; i < profiles->size(); ++i) {
            const std::string item = ContentReader::Item("screenResolutions", i);
            // An entry that is not an object is left out, which moves the later profiles down one
            // place.
            if (!in.ExpectObject((*profiles)[i], item)) continue;
            devices.screenResolutions.push_back(ReadProfile((*profiles)[i], item, in));
            // The reference is used only within this round, because the next push_back may move
            // the elements.
            const ScreenResolution& p = devices.screenResolutions.back();
            CheckUnique(item, i, p.width, p.height, seen, in);
        }
        // Equal sizes prove that nothing was skipped, so indices are still device numbers.
        // Otherwise the wrong profiles would be tested.
        if (devices.screenResolutions.size() == profiles->size()) {
            CheckFallbacks(devices.screenResolutions, in);
        }
    }
    if (const Json::Array* screens = in.Array(root, "", "predefinedScreenResolutions")) {
        // A fresh map, because a size may appear once in each list; only repeats within one list
        // are errors.
        std::map<std::pair<int, int>, std::size_t> seen;
        for (std::size_t i = 0; i < screens->size(); ++i) {
            const std::string item = ContentReader::Item("predefinedScreenResolutions", i);
            if (!in.ExpectObject((*screens)[i], item)) continue;
            ScreenResolutions screen;
            screen.screenResolution = ReadPixelSize((*screens)[i], item, "screenResolution", in);
            screen.fov = in.Float((*screens)[i], item, "fov", kFov);
            CheckUnique(item, i, screen.screenResolution.width, screen.screenResolution.height,
                        seen, in);
            // The entry is kept even after a failed field, so positions match the file unless a
            // non-object was skipped.
            devices.predefinedScreenResolutions.push_back(screen);
        }
    }
    return devices;
}

}  // namespace sup
