#pragma once
// The addresses of the outside web services, from the --settings file (docs/automation.md).
// An empty address leaves that service unused.

#include <string>

namespace sup {

struct WebServiceSettings {
    std::string URL_Android;       // the house-ad catalogue on Android
    std::string URL_IOS;           // the house-ad catalogue on iOS
    std::string countryLookupUrl;  // the country lookup service; "/json/?fields=country" is added
};

}  // namespace sup
