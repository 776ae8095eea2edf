#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Session.h"

namespace brimvale::killstorm {

// Every key of the player store with the value the game reports for it (an integer or a string).
using Snapshot = std::map<std::string, nlohmann::json>;

// The rows of the store file, read without writing. The file only says which keys to ask the
// game about: a snapshot holds what the game answers to `get`, not what a second reader saw.
Snapshot StoredRows(const std::filesystem::path& storeFile);

// Asks the running game for the value of every key of `rows` and of `previous`.
Snapshot Report(Session& game, const Snapshot& rows, const Snapshot& previous);

// As Report, asking only about the keys whose row differs from `previous` (or that the file no
// longer has); the others keep their value in `previous`. What an action wrote costs a few
// commands instead of one per key.
// `always` names keys asked about whatever the file says (with the kind of value each holds, as
// a sample value): the player's main progress, so that a value the game reports but never
// commits is caught even when its row never reaches the file.
Snapshot ReportChanges(Session& game, const Snapshot& rows, const Snapshot& previous, const Snapshot& always);

} // namespace brimvale::killstorm
