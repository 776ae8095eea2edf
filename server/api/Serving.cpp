#include "api/Serving.h"

#include <stdexcept>

namespace brimvale::server {

Serving::Serving(Storage& storage, ApiSettings settings, const std::string& host, int port, int threads)
    : api_(storage, std::move(settings)) {
    api_.Mount(server_);
    // Answers are small and go out in one or two writes: without this the second waits for the
    // client's delayed acknowledgement, some 40 ms on Linux.
    server_.set_tcp_nodelay(true);
    server_.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    port_ = port == 0 ? server_.bind_to_any_port(host) : (server_.bind_to_port(host, port) ? port : -1);
    if (port_ <= 0) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    }
    // Connections made before the accept loop runs wait in the socket's backlog.
    loop_ = std::thread([this] {
        server_.listen_after_bind();
        ended_ = true;
    });
}

Serving::~Serving() {
    Stop();
}

void Serving::Stop() {
    if (!loop_.joinable()) {
        return;
    }
    // httplib's stop() does nothing before its loop has begun, so a stop that comes right after
    // the start waits the few instructions until it has.
    while (!server_.is_running() && !ended_) {
        std::this_thread::yield();
    }
    server_.stop();
    loop_.join();
}

} // namespace brimvale::server
