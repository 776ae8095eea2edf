/*
 * Builds random players a batch at a time and hands each batch to Storage::AddGeneratedPlayers
 * before making the next, so at most one batch of 1000 is held in memory however large the count
 * is.
 */
#include "storage/Seeder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include "api/Entropy.h"

namespace brimvale::server {

namespace {

constexpr std::int64_t Batch = 1000;
constexpr std::array<const char*, 8> Countries{"US", "GB", "DE", "FR", "VN", "BR", "JP", "IN"};

} // namespace

void SeedPlayers(Storage& storage, const std::string& title, std::int64_t count) {
    // A run tag keeps the names and custom ids of a second seeding apart from the first.
    const std::string run = RandomHex(3);
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> level(0, 299);
    std::uniform_int_distribution<std::size_t> country(0, Countries.size() - 1);
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // A count of 2500 gives batches starting at 0, 1000 and 2000, with min cutting the last to 500
    // players; a count of zero or less stores nothing. The batches before a failing one stay
    // stored.
    for (std::int64_t first = 0; first < count; first += Batch) {
        std::vector<GeneratedPlayer> players;
        for (std::int64_t n = first; n < std::min(count, first + Batch); ++n) {
            const std::string code = Countries[country(random)];
            const int value = level(random);
            players.push_back({NewPlayerId(), "seed-" + run + "-" + std::to_string(n),
                               "Seed" + run + "-" + std::to_string(n) + "|" + code,
                               {{"WORLD", value}, {code, value}}});
        }
        storage.AddGeneratedPlayers(title, players, now);
    }
}

} // namespace brimvale::server
