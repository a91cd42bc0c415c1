#include "content/LoadGameContent.h"

#include <utility>

#include "content/AdPacingReader.h"
#include "content/CartsReader.h"
#include "content/CatalogueReader.h"
#include "content/ContentCrossChecks.h"
#include "content/ContentFile.h"
#include "content/ContentReader.h"
#include "content/DevicesReader.h"
#include "content/EconomyReader.h"
#include "content/LevelsReader.h"
#include "content/TextsReader.h"
#include "content/TutorialPlan.h"
#include "content/TutorialReader.h"

namespace sup {

namespace {

// Reads one file into `target` with `read`; a file that cannot be opened or parsed leaves it
// untouched. Every file is read so that one run reports all broken files.
template <class T, class Read>
void LoadFile(const std::string& dataDir, const char* name, Read read, T& target,
              ContentErrors& errors) {
    const std::optional<Json> root = ReadContentFile(dataDir, name, errors);
    if (!root) return;
    ContentReader in(name, errors);
    target = read(*root, in);
}

}  // namespace

ContentLoadResult LoadGameContent(const std::string& dataDir) {
    ContentLoadResult result;
    GameContent content;
    ContentErrors& errors = result.errors;
    LoadFile(dataDir, ContentFiles::kCatalogue, ReadCatalogue, content.catalogue, errors);
    LoadFile(dataDir, ContentFiles::kCarts, ReadCarts, content.carts, errors);
    LoadFile(dataDir, ContentFiles::kLevels, ReadLevels, content.levels, errors);
    LoadFile(dataDir, ContentFiles::kTutorial, ReadTutorial, content.tutorial, errors);
    LoadFile(dataDir, ContentFiles::kDevices, ReadDevices, content.devices, errors);
    LoadFile(dataDir, ContentFiles::kTexts, ReadTexts, content.texts, errors);
    LoadFile(dataDir, ContentFiles::kEconomy, ReadEconomyDefaults, content.economy, errors);
    LoadFile(dataDir, ContentFiles::kAdPacing, ReadAdPacing, content.adPacing, errors);
    // Cross-file checks index into every file; they need each file whole first.
    if (!errors.empty()) return result;
    CheckCrossReferences(content, errors);
    if (!errors.empty()) return result;
    const TutorialPlan plan(content);
    if (!plan.Problems().empty()) {
        errors = plan.Problems();
        return result;
    }
    result.content = std::move(content);
    return result;
}

}  // namespace sup
