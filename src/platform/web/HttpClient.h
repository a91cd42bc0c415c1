#pragma once
// HTTP GET for the game's outside services. A request runs on a thread of its own; the game
// polls it from the main loop. Every request has a time limit and a body size limit, so no
// answer can hang or flood the game.

#include <cstddef>
#include <memory>
#include <string>

namespace sup {

struct HttpLimits {
    double timeoutSeconds = 10;          // the whole exchange, connecting included
    std::size_t maxBodyBytes = 1 << 20;  // a longer body fails the request
};

struct HttpResponse {
    bool ok = false;    // a complete answer with a 2xx status
    long status = 0;    // the HTTP status, 0 when none arrived
    std::string error;  // why it failed, empty when ok
    std::string body;   // the answer's body when ok
};

class HttpRequest {
public:
    // Dropping a request that has not finished cancels it.
    virtual ~HttpRequest() = default;
    virtual bool Done() const = 0;
    // Valid once Done().
    virtual const HttpResponse& Response() const = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Only http:// and https:// addresses are fetched; anything else fails at once.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits = {}) = 0;
};

}  // namespace sup
