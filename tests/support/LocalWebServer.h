#pragma once
// A cpp-httplib server on loopback at a free port, serving on a thread of its own for the
// lifetime of the object. Routes are added before Start().

#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

namespace sup {

class LocalWebServer {
public:
    httplib::Server server;

    ~LocalWebServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    void Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // Connections queue from the bind on; waiting for the loop keeps stop() from racing it.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace sup
