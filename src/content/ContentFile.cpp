#include "content/ContentFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace sup {

std::optional<Json> ReadContentFile(const std::string& dataDir, const std::string& name,
                                    ContentErrors& errors) {
    const std::filesystem::path path = std::filesystem::path(dataDir) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        errors.push_back({name, "", "missing file (looked for " + path.string() + ")"});
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file.good() && !file.eof()) {
        errors.push_back({name, "", "cannot be read (" + path.string() + ")"});
        return std::nullopt;
    }
    Json::ParseResult parsed = Json::Parse(text.str());
    if (!parsed) {
        errors.push_back({name, "", "not valid JSON: " + parsed.error});
        return std::nullopt;
    }
    if (!parsed.value->IsObject()) {
        errors.push_back({name, "", "must hold a JSON object"});
        return std::nullopt;
    }
    return std::move(parsed.value);
}

}  // namespace sup
