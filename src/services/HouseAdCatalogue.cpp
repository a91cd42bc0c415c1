/*
 * Turns the catalogue server's text into a list of house ads and checks the parts that later serve
 * as keys and file names. ParseHouseAdCatalogue reads the array element by element, tests the id
 * with IsStoreId and the picture address with PictureFileNameOf, and keeps an entry only if both
 * pass. A text that is no JSON array fails as a whole through `error`, while a bad entry only adds
 * a line to `refused` and the rest are still read. Outside text goes through Quoted before it
 * enters a message about an entry.
 */
#include "services/HouseAdCatalogue.h"

#include <algorithm>

#include "platform/storage/Json.h"

namespace sup {

namespace {

constexpr std::size_t kLongestFileName = 128;
constexpr std::size_t kQuotedBytes = 80;

// A missing member and a JSON null both read as empty. A string gives its content without quotes;
// other values give their JSON text, so a number 1 and the string "1" read alike.
std::string TextOf(const Json* value) {
    if (!value || value->IsNull()) return {};
    if (const std::string* text = value->AsString()) return *text;
    return value->Dump();
}

// An explicit list, so the result does not depend on the locale. Neither slash nor backslash is in
// it, which keeps a name from reaching into another directory.
bool IsFileNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '-' || c == '~' || c == '%' || c == '+';
}

// Enough of outside text to name it in a log line, cut to printable ASCII.
std::string Quoted(std::string_view text) {
    std::string out;
    for (const char c : text.substr(0, kQuotedBytes)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > kQuotedBytes) out += "...";
    return "\"" + out + "\"";
}

// An app's store id: dot-separated names, each a letter then letters, digits or "_". The show
// count is stored under the id among the game's own preferences, none of which holds a dot, so
// a catalogue can never name one of them.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsStoreId(std::string_view id) {
    int names = 0;
    std::size_t start = 0;
    // The "<=" allows one more round when the text ends in a dot: for "com." start reaches 4, the
    // size, and the empty name is refused. For "com.foo" start goes 0, 4, 8 and two names are
    // counted. An empty id fails in the first round.
    while (start <= id.size()) {
        const std::size_t dot = std::min(id.find('.', start), id.size());
        const std::string_view name = id.substr(start, dot - start);
        if (name.empty() || !IsLetter(name.front())) return false;
        for (const char c : name)
            if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
        ++names;
        start = dot + 1;
    }
    return names >= 2;
}

}  // namespace

PictureFileName PictureFileNameOf(std::string_view url) {
    PictureFileName name;
    // The query and fragment go first, because a "/" inside them would otherwise be taken for the
    // last one of the path. "a/pic.en.png?v=b/c" gives the file name "pic.en.png" and the base
    // name "pic".
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = path.find_last_of('/');
    const std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Refusals happen before fileName and baseName are filled, so a failed result carries only its
    // error.
    const auto refuse = [&](std::string why) {
        name.error = "the picture address " + Quoted(url) + " " + why;
        return name;
    };
    if (segment.empty()) return refuse("ends without a file name");
    if (segment.size() > kLongestFileName)
        return refuse("has a file name longer than " + std::to_string(kLongestFileName) + " characters");
    for (const char c : segment)
        if (!IsFileNameCharacter(c))
            return refuse("has a file name with a character other than letters, digits and \"._-~%+\"");
    // A leading dot would also leave the base name empty, since that ends at the first dot.
    if (segment.front() == '.') return refuse("has a file name that starts with \".\"");
    if (segment.find("..") != std::string_view::npos) return refuse("has a file name holding \"..\"");
    name.fileName = std::string(segment);
    name.baseName = name.fileName.substr(0, name.fileName.find('.'));
    return name;
}

HouseAdCatalogue ParseHouseAdCatalogue(std::string_view text) {
    HouseAdCatalogue catalogue;
    const Json::ParseResult parsed = Json::Parse(text);
    if (!parsed) {
        catalogue.error = "the catalogue is not JSON: " + parsed.error;
        return catalogue;
    }
    // Points into `parsed`, which has to outlive the loop. An empty array is a valid catalogue
    // without entries.
    const Json::Array* elements = parsed.value->AsArray();
    if (!elements) {
        catalogue.error = "the catalogue is not a JSON array";
        return catalogue;
    }
    catalogue.elementCount = static_cast<int>(elements->size());
    for (std::size_t i = 0; i < elements->size(); ++i) {
        const Json& element = (*elements)[i];
        // The values follow the order of the struct's fields. All five are strings, so the
        // compiler would not notice two of them swapped.
        AdDateFromServer entry{TextOf(element.Find("id")), TextOf(element.Find("name")),
                               TextOf(element.Find("image_url")), TextOf(element.Find("value")),
                               TextOf(element.Find("desc"))};
        // The id is tested first, so an entry with a bad id and a bad picture is reported once,
        // for its id. Entry numbers in the messages count from 0.
        if (!IsStoreId(entry.id)) {
            catalogue.refused.push_back("entry " + std::to_string(i) + " (id " + Quoted(entry.id) +
                                        ") is left out: the id is not a store id");
            continue;
        }
        const PictureFileName picture = PictureFileNameOf(entry.image_url);
        if (!picture.ok()) {
            catalogue.refused.push_back("entry " + std::to_string(i) + " (id " + Quoted(entry.id) +
                                        ") is left out: " + picture.error);
            continue;
        }
        catalogue.entries.push_back(std::move(entry));
    }
    return catalogue;
}

}  // namespace sup
