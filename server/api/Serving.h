#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "api/Api.h"
#include "http/HttpLib.h"

namespace brimvale::server {

// The API served on HOST:PORT by a thread of its own and its pool of request threads, from
// construction to Stop(). The program runs one; so can any program that wants the server's code
// inside it on a loopback port.
class Serving {
public:
    // Port 0 takes a free port (Port() names it). Throws std::runtime_error when the address
    // cannot be bound.
    Serving(Storage& storage, ApiSettings settings, const std::string& host, int port, int threads = 16);
    ~Serving();
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;

    int Port() const { return port_; }
    // Stops accepting connections, lets the requests under way finish and returns when they
    // have: every write that was answered is stored.
    void Stop();

private:
    httplib::Server server_;
    Api api_;
    int port_ = -1;
    std::atomic<bool> ended_ = false;
    std::thread loop_;
};

} // namespace brimvale::server
