#pragma once
// One problem found in a content file of data/: the file, the field and why it is wrong.

#include <string>
#include <vector>

namespace sup {

struct ContentError {
    std::string file;    // "catalogue.json"
    std::string field;   // "shelves[3].products[7].buyingPrice"; empty when the whole file is wrong
    std::string reason;  // "missing", "must be a whole number ≥ 0", ...

    // "catalogue.json: shelves[3].products[7].buyingPrice: missing"
    std::string Message() const;
};

using ContentErrors = std::vector<ContentError>;

// All messages, one a line.
std::string JoinMessages(const ContentErrors& errors);

}  // namespace sup
