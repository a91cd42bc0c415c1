/*
 * Takes a content file from disk to a parsed JSON object in stages, stopping at the first stage
 * that fails, so a file adds at most one error here.
 */
#include "content/ContentFile.h"

#include <filesystem>

#include "platform/storage/ReadWholeFile.h"

namespace sup {

std::optional<Json> ReadContentFile(const std::string& dataDir, const std::string& name,
                                    ContentErrors& errors) {
    const std::string path = (std::filesystem::path(dataDir) / name).string();
    const TextRead read = ReadWholeFile(path);
    // Tested before the general failure so that an absent file gets its own wording with the path
    // searched.
    if (read.missing()) {
        errors.push_back({name, "", "missing file (looked for " + path + ")"});
        return std::nullopt;
    }
    if (!read.ok()) {
        errors.push_back({name, "", read.reason + " (" + path + ")"});
        return std::nullopt;
    }
    Json::ParseResult parsed = Json::Parse(read.text);
    if (!parsed) {
        errors.push_back({name, "", "not valid JSON: " + parsed.error});
        return std::nullopt;
    }
    if (!parsed.value->IsObject()) {
        errors.push_back({name, "", "must hold a JSON object"});
        return std::nullopt;
    }
    // The value is a member of a local, which a plain return would copy, so the move is spelled
    // out.
    return std::move(parsed.value);
}

}  // namespace sup
