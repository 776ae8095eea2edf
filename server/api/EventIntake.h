#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/Storage.h"

namespace brimvale::server {

inline constexpr std::size_t MaxEventsPerBatch = 500;
inline constexpr std::size_t MaxEventNameLength = 40;
inline constexpr std::size_t MaxParameters = 25;
inline constexpr std::size_t MaxParameterTextBytes = 256;
// Events kept on a device since before the game could report them cannot be older than this.
inline constexpr std::int64_t EarliestEventMs = 1'577'836'800'000; // 2020-01-01T00:00:00Z
// A device's clock may run ahead of the server's by this much.
inline constexpr std::int64_t LatestEventAheadMs = 24LL * 3600 * 1000;

// A batch the game's report poster sent to /v1/analytics ("analytics") or /v1/attribution
// ("attribution"), read whole: the first event that breaks a rule refuses the batch with
// ApiError 400, naming the event and the field, so nothing of it is stored. `now` is the
// server's clock in ms.
EventBatch ReadEventBatch(const std::string& kind, const std::string& body, std::int64_t now);

} // namespace brimvale::server
