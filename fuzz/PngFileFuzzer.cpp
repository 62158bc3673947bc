// The authoring tool's PNG input: a sprite read as a texture (PngFile), turned into a picture record
// (PictureDataBase::Generate) and saved as a database. A texture that reads writes and reads back the same,
// and a record that authoring generates is one the game loads.
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Log.h"
#include "fuzz/FuzzFolder.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "tools/PngFile.h"

#include <memory>

using fuzzing::FuzzFolder;
using fuzzing::Require;

namespace {

struct Authoring {
    Authoring() {
        engine::Log::SetEcho(false);
        generated = engine::GameObject::Create("generated")->AddComponent<game::PictureDataBase>();
        loaded = engine::GameObject::Create("loaded")->AddComponent<game::PictureDataBase>();
    }

    engine::Engine engine;
    game::PictureDataBase* generated = nullptr;
    game::PictureDataBase* loaded = nullptr;
};

Authoring& Shared() {
    static Authoring authoring;
    return authoring;
}

game::TextureRead ReadSprite(const engine::Sprite& sprite) {
    return tools::PngFile::Read(sprite.texturePath);
}

void CheckWriteAndReadBack(const game::Texture& texture) {
    const std::filesystem::path copy = FuzzFolder::Pictures() / "copy.png";
    Require(tools::PngFile::Write(copy, texture).ok, "a texture that was read can be written");
    const game::TextureRead again = tools::PngFile::Read(copy);
    Require(again.texture && *again.texture == texture, "a written texture reads back the same");
}

// Generates a one-picture database from the sprite, as the authoring tool does, and loads it as the game.
void CheckGeneratedRecordLoads(const std::filesystem::path& sprite, int divideNum) {
    Authoring& authoring = Shared();
    game::Palette record;
    record.divideNum = divideNum;
    record.sprite = std::make_shared<const engine::Sprite>(sprite);
    authoring.generated->pictures = {record};
    if (!authoring.generated->Generate(ReadSprite).ok) {
        return;
    }
    game::DatabaseFile file(FuzzFolder::Databases() / "generated.json");
    Require(file.Save(*authoring.generated).ok, "a generated database can be saved");
    const game::DataResult loaded = file.Load(*authoring.loaded);
    Require(loaded.ok, "the game loads what authoring generates");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path sprite = FuzzFolder::Pictures() / "fuzzed.png";
    FuzzFolder::Write(sprite, data, size);
    // A header declaring more than a sprite may have is refused before anything is decoded.
    const game::TextureRead read = tools::PngFile::Read(sprite);
    Require(read.texture || !read.error.empty(), "a refused file says why");
    if (read.texture) {
        CheckWriteAndReadBack(*read.texture);
        // The last byte picks the colour reduction, 1 to 8 hundredths, as a database's divideNum does.
        CheckGeneratedRecordLoads(sprite, size == 0 ? 1 : 1 + data[size - 1] % 8);
    }
    return 0;
}
