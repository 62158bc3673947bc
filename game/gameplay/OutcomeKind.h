#pragma once

namespace game {

// Where a level was started from, which decides where the game goes once it is over. Stored as a 32-bit
// integer with these values.
enum class OutcomeKind : int { Gallery = 0, PuzzleSet = 1, Tutorial = 2 };

} // namespace game
