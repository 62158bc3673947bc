// The picture database loader, as the game reads a file (Load) and as authoring reads it (Read). Whatever
// either accepts must save and read back equal; whatever either refuses gets an error naming the file and
// leaves the database as it was.
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Log.h"
#include "fuzz/FuzzFolder.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"

#include <cstring>
#include <memory>

using fuzzing::FuzzFolder;
using fuzzing::Require;

namespace {

bool SameBits(const engine::Color& a, const engine::Color& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameSprite(const engine::SpriteRef& a, const engine::SpriteRef& b) {
    return a && b && a->texturePath == b->texturePath && a->width == b->width && a->height == b->height;
}

bool SameRecord(const game::Palette& a, const game::Palette& b) {
    if (a.divideNum != b.divideNum || a.countAdsForOpen != b.countAdsForOpen ||
        a.palette.size() != b.palette.size() || a.twoGrid.size() != b.twoGrid.size() ||
        !SameSprite(a.sprite, b.sprite)) {
        return false;
    }
    for (std::size_t i = 0; i < a.palette.size(); ++i) {
        if (!SameBits(a.palette[i], b.palette[i])) {
            return false;
        }
    }
    for (std::size_t i = 0; i < a.twoGrid.size(); ++i) {
        if (a.twoGrid[i].gridElements != b.twoGrid[i].gridElements) {
            return false;
        }
    }
    return true;
}

bool SameDatabase(const game::PictureDataBase& a, const game::PictureDataBase& b) {
    if (a.editorNumber != b.editorNumber || a.pictures.size() != b.pictures.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.pictures.size(); ++i) {
        if (!SameRecord(a.pictures[i], b.pictures[i])) {
            return false;
        }
    }
    return true;
}

game::PictureDataBase* MakeDatabase() {
    return engine::GameObject::Create("database")->AddComponent<game::PictureDataBase>();
}

// Databases live on objects, so the fuzzer keeps one engine and three databases for all its inputs.
struct Databases {
    Databases() {
        engine::Log::SetEcho(false);
        read = MakeDatabase();
        again = MakeDatabase();
        untouched = MakeDatabase();
        untouched->editorNumber = -7;
        untouched->pictures.resize(1);
        untouched->pictures[0].countAdsForOpen = 9;
        untouched->pictures[0].sprite = std::make_shared<const engine::Sprite>("untouched.png");
    }

    engine::Engine engine;
    game::PictureDataBase* read = nullptr;
    game::PictureDataBase* again = nullptr;
    // What a database holds before a read, so a failed read can be seen to leave it so.
    game::PictureDataBase* untouched = nullptr;
};

Databases& Shared() {
    static Databases databases;
    return databases;
}

void CopyContents(const game::PictureDataBase& from, game::PictureDataBase& to) {
    to.editorNumber = from.editorNumber;
    to.pictures = from.pictures;
}

// Reads the input as the game or as authoring does; what reads is saved over the file and read back.
void RoundTrip(const std::uint8_t* data, std::size_t size, bool forGame) {
    Databases& databases = Shared();
    const std::filesystem::path path = FuzzFolder::Databases() / "fuzzed.json";
    FuzzFolder::Write(path, data, size);
    CopyContents(*databases.untouched, *databases.read);
    game::DatabaseFile file(path);
    const game::DataResult result = forGame ? file.Load(*databases.read) : file.Read(*databases.read);
    if (!result.ok) {
        Require(result.error.starts_with(path.string() + ": "), "an error names the file first");
        Require(SameDatabase(*databases.read, *databases.untouched), "a failed read changes nothing");
        return;
    }
    Require(file.Save(*databases.read).ok, "a database that was read can be saved");
    game::DatabaseFile saved(path);
    const game::DataResult readBack = forGame ? saved.Load(*databases.again) : saved.Read(*databases.again);
    Require(readBack.ok, "a saved database reads back");
    Require(SameDatabase(*databases.read, *databases.again), "a saved database reads back equal");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RoundTrip(data, size, true);
    RoundTrip(data, size, false);
    return 0;
}
