#pragma once

#include "game/import/ImportFault.h"
#include "game/picture/Palette.h"

#include <cstddef>
#include <variant>
#include <vector>

namespace game {

// A picture the player made from an image of their own, by its id.
struct MyPicture {
    int id = 0;
    Palette record;
};

// The player's own pictures, kept in the save store and nowhere else: each record as text
// (StoredPicture) under its id, and the list of the ids kept with the id the next picture gets
// (SaveKeys::MyPictureRecord, SaveKeys::MyPictureList). Ids count up from 1 and are never given twice,
// so nothing of a deleted picture (its completion) is ever met by a new one.
class MyPictures {
public:
    static constexpr int MaxPictures = 100;
    // A stored record of the largest picture takes under 4.5 KB; all of them together stay under 1 MB.
    static constexpr std::size_t MaxStoredBytes = 8192;

    // The pictures kept, in the order they were kept. One whose record is missing or does not read is left
    // out with an error naming its key, and stays listed.
    static std::vector<MyPicture> Load();
    // Keeps the record under a new id and returns the id, or the refusal: LimitReached once MaxPictures are
    // kept, TooLarge past MaxStoredBytes, StoreFull when the store does not take it or its list does not
    // read. The record is written first and the list last, each read back: a write the store refuses
    // leaves the list, and so every picture kept before, as it was.
    static std::variant<int, ImportFault> Keep(const Palette& record);
    // Takes the picture off the list, then removes its record and its completion. Its id stays used.
    static void Delete(int id);
    static bool IsCompleted(int id);
    static void MarkCompleted(int id);
};

} // namespace game
