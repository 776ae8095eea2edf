#pragma once

namespace brimvale::game {

// How the attempt now on screen stands.
enum class LevelResult { Playing, Won, Lost };

} // namespace brimvale::game
