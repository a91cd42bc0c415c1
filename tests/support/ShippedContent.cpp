// Apart from the layout so that a program with the content code but not the store's links.
#include "content/LoadGameContent.h"
#include "support/ShippedData.h"

namespace sup::test {

const GameContent& ShippedContent() {
    static const GameContent content =
        TakeLoaded(LoadGameContent(ShippedDataDir()), &ContentLoadResult::content);
    return content;
}

}  // namespace sup::test
