#pragma once
// The house-ad catalogue as the catalogue server sends it: a JSON array of objects with the
// string members "id", "name", "image_url", "value" and "desc", read in order. Every value is
// taken as its text form; a missing member reads as empty.
//
// A picture's cache file name comes from its downloaded address, so it is checked before it
// names any file: the address's last path segment (query and fragment dropped) must be 1 to 128
// characters of letters, digits and "._-~%+", must not start with "." and must not hold "..".

#include <string>
#include <string_view>
#include <vector>

namespace sup {

struct AdDateFromServer {
    std::string id;         // package id, store id and the key of its show count
    std::string name;
    std::string image_url;
    std::string value;      // "1" when enabled
    std::string desc;
};

struct HouseAdCatalogue {
    std::vector<AdDateFromServer> entries;
    int elementCount = 0;           // elements of the array, refused entries included
    std::vector<std::string> refused;  // why each refused entry was left out
    std::string error;              // why the text is no catalogue; empty when it is one
    bool ok() const { return error.empty(); }
};

// Entries whose picture has no safe file name are left out, each with its reason.
HouseAdCatalogue ParseHouseAdCatalogue(std::string_view text);

struct PictureFileName {
    std::string fileName;  // the last path segment of the address
    std::string baseName;  // its part before the first "."
    std::string error;     // why the address gives no safe file name; empty when it does
    bool ok() const { return error.empty(); }
};

PictureFileName PictureFileNameOf(std::string_view url);

}  // namespace sup
