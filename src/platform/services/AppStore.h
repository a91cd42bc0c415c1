#pragma once
// The device's app catalogue as the game reaches it: whether an app is installed (the package
// manager's launch-intent lookup) and the store's details page of an app. The package id is
// passed as data, never as a command line.

#include <string>
#include <vector>

namespace sup {

class AppStore {
public:
    virtual ~AppStore() = default;
    // True when the package manager has a launch intent for the package; false when it has none
    // or the lookup fails.
    virtual bool HasLaunchIntent(const std::string& packageId) const = 0;
    // Opens the store's details page of the package.
    virtual void OpenDetailsPage(const std::string& packageId) = 0;
    // The details pages opened so far in this run, as their deep links, oldest first.
    virtual std::vector<std::string> OpenedPages() const = 0;
};

// The store's deep link of a package: "market://details?id=" and the id, percent-encoded so
// that no character of it can end the id or add a parameter.
inline std::string StoreDetailsLink(const std::string& packageId) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string link = "market://details?id=";
    for (const unsigned char c : packageId) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (plain) {
            link += char(c);
        } else {
            link += '%';
            link += kHex[c >> 4];
            link += kHex[c & 15];
        }
    }
    return link;
}

}  // namespace sup
