// Any answer of the catalogue server gives a catalogue or a clear error, never a crash; every
// entry kept has a picture whose file name is plain (no separator, no "..", no leading dot),
// every id kept is a store id, and the entries kept and refused add up to the array's elements.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/HouseAdCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sup::HouseAdCatalogue catalogue = sup::ParseHouseAdCatalogue(text);
    if (!catalogue.ok()) {
        if (!catalogue.entries.empty()) std::abort();
        return 0;
    }
    if (catalogue.entries.size() + catalogue.refused.size() != std::size_t(catalogue.elementCount))
        std::abort();
    for (const sup::AdDateFromServer& entry : catalogue.entries) {
        // Kept ids are store ids: never one of the game's own preference keys, which hold no dot.
        if (entry.id.find('.') == std::string::npos || entry.id.find_first_of("/\\ ") != std::string::npos)
            std::abort();
        const sup::PictureFileName name = sup::PictureFileNameOf(entry.image_url);
        if (!name.ok() || name.fileName.empty() || name.baseName.empty()) std::abort();
        if (name.fileName.find_first_of("/\\") != std::string_view::npos) std::abort();
        if (name.fileName.find("..") != std::string_view::npos || name.fileName.front() == '.')
            std::abort();
    }
    // The file name of any text at all is plain or refused.
    const sup::PictureFileName any = sup::PictureFileNameOf(text);
    if (any.ok() && (any.fileName.empty() || any.fileName.find_first_of("/\\") != std::string_view::npos ||
                     any.fileName.find("..") != std::string_view::npos))
        std::abort();
    return 0;
}
