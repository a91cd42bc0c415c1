#pragma once
// The names of the content files inside the data folder.

namespace sup {

struct ContentFiles {
    static constexpr const char* kCatalogue = "catalogue.json";
    static constexpr const char* kCarts = "carts.json";
    static constexpr const char* kLevels = "levels.json";
    static constexpr const char* kTutorial = "tutorial.json";
    static constexpr const char* kDevices = "devices.json";
    static constexpr const char* kTexts = "texts.json";
    static constexpr const char* kEconomy = "economy.json";
    static constexpr const char* kAdPacing = "adpacing.json";
};

}  // namespace sup
