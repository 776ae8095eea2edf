#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace brimvale::server {
class Storage;
class Serving;
} // namespace brimvale::server

namespace brimvale::app {

// The backend server's own code inside the game, for a desktop run with no backend address
// set: it serves `titleId` on 127.0.0.1 on a free port, its SQLite file in the data directory,
// so login and leaderboards work with no setup. Destroying it stops it once the requests under
// way are answered.
class EmbeddedBackend {
public:
    // Throws std::runtime_error naming the file when its database cannot be opened.
    EmbeddedBackend(const std::filesystem::path& dataDir, const std::string& titleId);
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;
    ~EmbeddedBackend();

    // "http://127.0.0.1:PORT"
    const std::string& Address() const { return address_; }

    static std::filesystem::path DatabaseFile(const std::filesystem::path& dataDir);

private:
    std::unique_ptr<server::Storage> storage_;
    std::unique_ptr<server::Serving> serving_;
    std::string address_;
};

} // namespace brimvale::app
