/*
 * Keeps pictures as separate save entries tied together by one list entry, which decides what
 * exists. Adding and removing both read the list, change the copy and write it back. Keep writes
 * the record before the list and Delete writes the list before removing the record, so a refused
 * list write leaves the listed pictures with their records. A list that does not read stops both,
 * since writing a fresh one would drop the ids it held.
 */
#include "game/import/MyPictures.h"

#include "engine/runtime/Log.h"
#include "game/core/SaveKeys.h"
#include "game/import/StoredPicture.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

namespace game {

namespace {

// The list as stored: "7:1 2 5", the next id, then the ids kept in order.
struct List {
    int nextId = 1;
    std::vector<int> ids;

    // With no ids this gives the next id and the colon, as in "7:", so the ids used up are still
    // remembered when the last picture goes.
    std::string Text() const {
        std::string text = std::to_string(nextId) + ":";
        for (std::size_t i = 0; i < ids.size(); ++i) {
            text += (i == 0 ? "" : " ") + std::to_string(ids[i]);
        }
        return text;
    }
};

std::optional<List> ReadList() {
    const std::string text = SaveKeys::MyPictureList.Get();
    // Nothing stored yet is an empty list, whose first picture gets id 1.
    if (text.empty()) {
        return List{};
    }
    List list;
    std::istringstream words(text);
    char colon = 0;
    bool readable = static_cast<bool>(words >> list.nextId >> colon) && colon == ':' && list.nextId >= 1;
    for (int id = 0; readable && words >> id;) {
        // An id at or above the next one could be given out again, so such a list counts as
        // unreadable.
        readable = id >= 1 && id < list.nextId;
        list.ids.push_back(id);
    }
    // The loop also ends at a word that is not a number; being at the end of the text tells a
    // finished list from one like "7:1 2 x".
    if (!readable || !words.eof()) {
        engine::Log::Error("MyPictures: the list under \"" + SaveKeys::MyPictureList.name() + "\" (\"" +
                           text + "\") does not read; no picture is kept or removed");
        return std::nullopt;
    }
    return list;
}

// The store logs a write it could not make and keeps the old value, so reading back tells whether it took.
bool Written(const SaveKey<std::string>& key, const std::string& value) {
    key.Set(value);
    return key.Get() == value;
}

ImportFault StoreFull(const std::string& key) {
    return {ImportRefusal::StoreFull, "the store did not take \"" + key + "\""};
}

} // namespace

std::vector<MyPicture> MyPictures::Load() {
    std::vector<MyPicture> pictures;
    const std::optional<List> list = ReadList();
    // An unreadable list loads as no pictures; ReadList has logged it.
    for (const int id : list ? list->ids : std::vector<int>{}) {
        const SaveKey<std::string> key = SaveKeys::MyPictureRecord.At(id);
        MyPicture picture{id, {}};
        if (const std::optional<std::string> fault = StoredPicture::Read(key.Get(), picture.record)) {
            engine::Log::Error("MyPictures: the picture under \"" + key.name() + "\" does not read (" +
                               *fault + "); it is left out");
            continue;
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::variant<int, ImportFault> MyPictures::Keep(const Palette& record) {
    std::optional<List> list = ReadList();
    if (!list) {
        return ImportFault{ImportRefusal::StoreFull, "the list of kept pictures does not read"};
    }
    // Counts the ids listed, including those whose record does not read and which Load leaves out.
    if (static_cast<int>(list->ids.size()) >= MaxPictures) {
        return ImportFault{ImportRefusal::LimitReached, std::to_string(MaxPictures) + " pictures are kept"};
    }
    const std::string text = StoredPicture::Write(record);
    if (text.size() > MaxStoredBytes) {
        return ImportFault{ImportRefusal::TooLarge, "its record takes " + std::to_string(text.size()) +
                                                        " bytes; a kept picture takes at most " +
                                                        std::to_string(MaxStoredBytes)};
    }
    // The id is taken from the list but not used up until the list is written with the next one.
    const int id = list->nextId;
    const SaveKey<std::string> recordKey = SaveKeys::MyPictureRecord.At(id);
    if (!Written(recordKey, text)) {
        return StoreFull(recordKey.name());
    }
    list->nextId = id + 1;
    list->ids.push_back(id);
    if (!Written(SaveKeys::MyPictureList, list->Text())) {
        // Without its list entry the record would be unreachable, so it is taken back. The stored
        // list still has the old next id, and the next Keep uses it again.
        recordKey.Delete();
        return StoreFull(SaveKeys::MyPictureList.name());
    }
    return id;
}

void MyPictures::Delete(int id) {
    std::optional<List> list = ReadList();
    if (!list) {
        return;
    }
    // An id not listed changes nothing here; the entries under it are still deleted below.
    list->ids.erase(std::remove(list->ids.begin(), list->ids.end(), id), list->ids.end());
    // While the list still names the picture its record must stay, or Load would report it as
    // unreadable.
    if (!Written(SaveKeys::MyPictureList, list->Text())) {
        engine::Log::Error("MyPictures: picture " + std::to_string(id) +
                           " could not be removed from the list");
        return;
    }
    SaveKeys::MyPictureRecord.At(id).Delete();
    SaveKeys::MyPictureComplete.At(id).Delete();
}

bool MyPictures::IsCompleted(int id) {
    // Any stored value other than 1 counts as not completed.
    return SaveKeys::MyPictureComplete.At(id).Get() == 1;
}

void MyPictures::MarkCompleted(int id) {
    SaveKeys::MyPictureComplete.At(id).Set(1);
}

} // namespace game
