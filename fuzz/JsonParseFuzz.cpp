// Any text either fails to parse with a message, or parses to a value whose compact and
// indented texts both read back to the same value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sup::Json::ParseResult parsed = sup::Json::Parse(text);
    if (!parsed) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    for (const std::string& written : {parsed.value->Dump(), parsed.value->DumpPretty()}) {
        const sup::Json::ParseResult again = sup::Json::Parse(written);
        if (!again || !(*again.value == *parsed.value)) std::abort();
    }
    return 0;
}
