/*
 * Hosts the backend in the game's own process: storage is opened first, then a server is started
 * over it on the loopback address, and the URL is built from the port it reports. The server is
 * given the storage by reference, so the two are taken down in the opposite order.
 */
#include "EmbeddedBackend.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "api/Serving.h"
#include "storage/OpenStorage.h"

namespace brimvale::app {

namespace {

// A game has one player; a few threads answer it and its read-aheads.
constexpr int Threads = 4;

} // namespace

std::filesystem::path EmbeddedBackend::DatabaseFile(const std::filesystem::path& dataDir)
{
    return dataDir / "backend.db";
}

EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& dataDir, const std::string& titleId)
{
    const std::filesystem::path file = DatabaseFile(dataDir);
    try {
        storage_ = server::OpenStorage("sqlite:" + file.string());
    } catch (const std::exception& error) {
        throw std::runtime_error("the embedded backend's database " + file.string() + " cannot be opened: " +
                                 error.what());
    }
    server::ApiSettings settings;
    settings.TitleId = titleId;
    // Port 0 lets the system pick a free port, so the address can only be built afterwards, from
    // Port().
    serving_ = std::make_unique<server::Serving>(*storage_, settings, "127.0.0.1", 0, Threads);
    address_ = "http://127.0.0.1:" + std::to_string(serving_->Port());
    spdlog::info("embedded backend serving title {} on {} with {}", titleId, address_, file.string());
}

EmbeddedBackend::~EmbeddedBackend()
{
    serving_.reset();
    storage_.reset();
}

} // namespace brimvale::app
