/*
 * Fetches text and pictures for the house ads in routines that, unless stopped, end by calling one
 * of the caller's two callbacks, either of which may be empty. The public calls only move their
 * arguments into a routine, whose frame keeps them alive across the waits. A text request polls a
 * fixed number of times; a picture goes through built-in, cached and web sources in turn and ends
 * at the first that applies, with success or error.
 */
#include "services/WebRequests.h"

#include <memory>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/storage/FileStore.h"
#include "platform/web/HttpClient.h"
#include "services/HouseAdCatalogue.h"

namespace sup {

namespace {
constexpr const char* kDownloadError = "Error to Download Image";
constexpr const char* kLoadError = "Error to load Image";
constexpr const char* kNoWebError = "no web client";
constexpr const char* kNoPicturesError = "no pictures service";
}  // namespace

RoutineHandle WebRequests::Get(std::string url, OnError onError, OnText onSuccess) {
    return StartRoutine(GetRoutine(std::move(url), std::move(onError), std::move(onSuccess)));
}

RoutineHandle WebRequests::GetTexture(std::string url, OnError onError, OnPicture onSuccess,
                                      bool is_cache) {
    return StartRoutine(
        GetTextureRoutine(std::move(url), std::move(onError), std::move(onSuccess), is_cache));
}

Routine WebRequests::GetRoutine(std::string url, OnError onError, OnText onSuccess) {
    HttpClient* web = world().services().web;
    if (!web) {
        if (onError) onError(kNoWebError);
        co_return;
    }
    ++textRequests;
    // The transfer's own limit lies past the last check, so a slow answer ends here, not in the
    // HTTP client.
    const HttpLimits limits{kCompletionChecks * kCheckSeconds + 4, kTextLimitBytes};
    std::unique_ptr<HttpRequest> request = web->Get(url, limits);
    // An answer landing after 2.3 s is picked up at the 3 s check. Six checks end the wait after 6
    // s, while the client was given 6 * 1 + 4 = 10 s.
    for (int check = 0; check < kCompletionChecks; ++check) {
        co_await WaitRealSeconds(kCheckSeconds);
        if (request->Done()) break;
    }
    if (!request->Done()) {
        request.reset();  // cancels the transfer
        if (onError) onError(kNotDoneError);
        co_return;
    }
    const HttpResponse& answer = request->Response();
    if (!answer.ok) {
        if (onError) onError(answer.error);
        co_return;
    }
    if (onSuccess) onSuccess(answer.body);
}

Routine WebRequests::GetTextureRoutine(std::string url, OnError onError, OnPicture onSuccess,
                                       bool is_cache) {
    // Holding onError by reference works because the parameter lives in the routine's frame, as
    // long as this lambda does.
    const auto fail = [&onError](const std::string& why) {
        if (onError) onError(why);
    };
    PictureService* pictures = world().services().pictures;
    if (!pictures) {
        fail(kNoPicturesError);
        co_return;
    }
    const PictureFileName name = PictureFileNameOf(url);
    // The name check binds only cached requests; without is_cache an address with no usable file
    // name still goes to the web.
    if (is_cache) {
        if (!name.ok()) {
            log::Error("House ads: " + name.error + "; no file is read or written for it");
            fail(name.error);
            co_return;
        }
        if (std::optional<Picture> builtIn = pictures->BuiltIn(name.baseName)) {
            if (onSuccess) onSuccess(std::move(*builtIn));
            co_return;
        }
        if (FileStore* files = world().services().files) {
            const std::string path = std::string(kCacheFolder) + "/" + name.fileName;
            if (files->Exists(path)) {
                const TextRead read = files->ReadText(path);
                PictureDecode decoded = pictures->Decode(read.ok() ? read.text : std::string());
                // A file that is there but cannot be read or decoded ends the request with
                // kLoadError instead of falling through to the download.
                if (!read.ok() || !decoded.ok()) {
                    log::Warning("House ads: the cached picture " + path + " cannot be loaded: " +
                                 (read.ok() ? decoded.error : read.reason));
                    fail(kLoadError);
                    co_return;
                }
                if (onSuccess) onSuccess(std::move(decoded.picture));
                co_return;
            }
        }
    }
    HttpClient* web = world().services().web;
    if (!web) {
        fail(kNoWebError);
        co_return;
    }
    ++pictureDownloads;
    std::unique_ptr<HttpRequest> request =
        web->Get(url, {kPictureLimitSeconds, kPictureLimitBytes});
    // No check count bounds this wait; the only time limit is the one handed to the client above.
    co_await WaitUntil{[&request] { return request->Done(); }};
    const HttpResponse& answer = request->Response();
    if (!answer.ok) {
        fail(answer.error);
        co_return;
    }
    PictureDecode decoded = pictures->Decode(answer.body);
    if (!decoded.ok() || decoded.picture.empty()) {
        log::Warning("House ads: the picture at " + url.substr(0, 200) + " is no picture: " + decoded.error);
        fail(kDownloadError);
        co_return;
    }
    // The body goes to disk only after it decoded to a picture, and as received, because a cached
    // file passes through the same Decode when read back.
    if (is_cache) WriteToCache(name.fileName, answer.body);
    if (onSuccess) onSuccess(std::move(decoded.picture));
}

void WebRequests::WriteToCache(const std::string& fileName, const std::string& bytes) {
    FileStore* files = world().services().files;
    if (!files) return;
    const FileResult folder = files->CreateDirectories(kCacheFolder);
    // A failed folder result stands in for the write's result, so both failures end in the one
    // warning and the caller still gets its picture.
    const FileResult written =
        folder ? files->WriteTextAtomic(std::string(kCacheFolder) + "/" + fileName, bytes) : folder;
    if (!written) log::Warning("House ads: the picture is not kept in the cache: " + written.error);
}

}  // namespace sup
