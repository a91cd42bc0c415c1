/*
 * Gives the data folder's path, fixed at build time by SUP_DATA_DIR.
 */
#include "support/ShippedData.h"

namespace sup::test {

std::string ShippedDataDir() {
    return SUP_DATA_DIR;
}

}  // namespace sup::test
