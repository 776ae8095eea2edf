#pragma once

#include <cstdint>
#include <string>

#include "storage/Storage.h"

namespace brimvale::server {

// Fills `storage` with `count` made-up players of `title` for load tests: each has a unique
// display name "Seed<run>-<n>|<country>", a WORLD value and the same value on its country's
// table, levels 0 to 299 spread at random. Added in batches of one transaction each.
void SeedPlayers(Storage& storage, const std::string& title, std::int64_t count);

} // namespace brimvale::server
