/*
 * Fetches web addresses with libcurl, one thread per request. Get returns at once with a
 * CurlRequest whose thread runs Fetch, stores the response and then sets done_; the caller polls
 * Done and reads Response only once it is true. Destroying the request cancels the transfer and
 * waits for its thread.
 */
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "platform/web/CreateCurlHttpClient.h"

namespace sup {
namespace {

struct Transfer {
    std::string body;
    std::size_t maxBody = 0;
    bool tooLong = false;
    const std::atomic<bool>* cancelled = nullptr;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Counts what has really arrived, so the limit holds even when the server announces no length;
    // a body of exactly maxBody bytes still passes.
    if (t.body.size() + bytes > t.maxBody) {
        t.tooLong = true;
        return 0;  // aborts the transfer
    }
    t.body.append(data, bytes);
    return bytes;
}

// libcurl calls this repeatedly during a transfer, also while no data flows; a nonzero result
// aborts it, which is how the destructor's flag reaches a stalled request.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

HttpResponse Fetch(const std::string& url, const HttpLimits& limits,
                   const std::atomic<bool>& cancelled) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a web request";
        return response;
    }
    Transfer transfer;
    transfer.maxBody = limits.maxBodyBytes;
    transfer.cancelled = &cancelled;
    char errorText[CURL_ERROR_SIZE] = {};
    const long timeoutMs = static_cast<long>(limits.timeoutSeconds * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so their targets are held to the same two schemes that IsWebAddress
    // asks of the first address.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for timeouts, which does not go with transfers on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress is called only with this switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    // Checked first: when Receive stops the transfer, code is only a general write error, which
    // would hide the reason.
    if (transfer.tooLong || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is longer than " + std::to_string(limits.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

class CurlRequest final : public HttpRequest {
public:
    CurlRequest(std::string url, HttpLimits limits) {
        // A refused address starts no thread; the request is done from the start and carries the
        // error.
        if (!IsWebAddress(url)) {
            response_.error = "not a web address: " + url;
            done_ = true;
            return;
        }
        thread_ = std::thread([this, url = std::move(url), limits] {
            HttpResponse answer = Fetch(url, limits, cancelled_);
            response_ = std::move(answer);
            // Must follow the write to response_: the release pairs with the acquire in Done, so a
            // caller who sees true also sees the whole response.
            done_.store(true, std::memory_order_release);
        });
    }
    ~CurlRequest() override {
        cancelled_ = true;
        // The thread uses this object's members, so it has to end before they go.
        if (thread_.joinable()) thread_.join();
    }
    bool Done() const override { return done_.load(std::memory_order_acquire); }
    const HttpResponse& Response() const override { return response_; }

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> done_{false};
    HttpResponse response_;
    std::thread thread_;
};

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    }
    std::unique_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits) override {
        return std::make_unique<CurlRequest>(url, limits);
    }
};

}  // namespace

std::unique_ptr<HttpClient> CreateCurlHttpClient() { return std::make_unique<CurlHttpClient>(); }

}  // namespace sup
