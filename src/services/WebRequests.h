#pragma once
// The web request utility of the house ads: the catalogue's text and the promoted apps'
// pictures, each transfer a routine of this component (stopped with it).
//
// A picture is looked for in three places: a picture shipped as "Textures/" + its base name,
// its file in the picture cache (the folder kCacheFolder of the data folder), and only then the
// web, whose answer is written to the cache. The file name is the address's last path segment,
// checked first (HouseAdCatalogue.h): an address without a safe one reaches no file at all.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/web/Pictures.h"

namespace sup {

class WebRequests : public Component {
  public:
    using OnError = std::function<void(const std::string& error)>;
    using OnText = std::function<void(const std::string& body)>;
    using OnPicture = std::function<void(Picture picture)>;

    // Get waits for the answer one real second at a time, at most this many times.
    static constexpr int kCompletionChecks = 6;
    static constexpr float kCheckSeconds = 1;
    static constexpr float kPictureLimitSeconds = 30;
    static constexpr std::size_t kTextLimitBytes = std::size_t{1} << 20;
    static constexpr std::size_t kPictureLimitBytes = std::size_t{8} << 20;
    static constexpr const char* kCacheFolder = "HouseAdPictures";
    static constexpr const char* kNotDoneError = "the request did not finish in time";

    // The body text, or the error text of a network or HTTP error or of a request not done
    // after kCompletionChecks waits.
    RoutineHandle Get(std::string url, OnError onError, OnText onSuccess);
    // The picture, from the built-in pictures, the cache or the web. Without is_cache only the
    // web is asked and nothing is written.
    RoutineHandle GetTexture(std::string url, OnError onError, OnPicture onSuccess, bool is_cache);
    void StopAllCoroutines() { StopAllRoutines(); }

    // What this run asked the web for, for tests and the automation state.
    int textRequests = 0;
    int pictureDownloads = 0;

  private:
    Routine GetRoutine(std::string url, OnError onError, OnText onSuccess);
    Routine GetTextureRoutine(std::string url, OnError onError, OnPicture onSuccess, bool is_cache);
    void WriteToCache(const std::string& fileName, const std::string& bytes);
};

}  // namespace sup
