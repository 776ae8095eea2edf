#pragma once

#include <string>

namespace brimvale::platform {

// A new random identifier in the canonical 36-character form (8-4-4-4-12 lowercase hex digits,
// version 4). Drawn from the operating system's entropy, not from the game's seeded generator:
// two devices started with the same seed must still get different identities.
std::string NewUuid();

} // namespace brimvale::platform
