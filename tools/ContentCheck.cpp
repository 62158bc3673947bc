/*
 * Checks a content folder and collects its faults as lines of text in one shared list, instead of
 * stopping at the first. Run first checks the settings, databases, sprites and texts one by one,
 * then uses what loaded to check the files against each other: titles against texts, sections and
 * puzzle sets against databases, the tutorial against the gallery. A file that cannot be loaded
 * yields an empty optional, and the checks that depend on it are skipped, so one broken file does
 * not cause a trail of follow-up faults. The game's own loader runs at the end, on content without
 * faults.
 */
#include "tools/ContentCheck.h"

#include "game/core/JsonFile.h"
#include "game/gallery/GalleryLayout.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "game/scenes/InterfaceKit.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SplashScene.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/LocalizationKeys.h"
#include "game/settings/SceneSettings.h"
#include "game/settings/SceneSettingsTable.h"
#include "tools/PngFile.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

namespace tools {

namespace {

using Faults = std::vector<std::string>;

// Keeps only the verdict and drops the pixels, which is the form the scenes' content checks take
// as a callback. ReadSprite below hands over the pixels that Generate needs.
game::DataResult DecodeSprite(const std::filesystem::path& file) {
    const game::TextureRead read = PngFile::Read(file);
    return read.texture ? game::DataResult{} : game::DataResult::Failure(read.error);
}

game::TextureRead ReadSprite(const engine::Sprite& sprite) {
    return PngFile::Read(sprite.texturePath);
}

std::string Picture(std::size_t index) {
    return "picture " + std::to_string(index);
}

bool SameGrid(const game::Palette& a, const game::Palette& b) {
    // The four-iterator form of equal also compares the lengths, so grids with different numbers
    // of rows differ and neither is read past its end. Order counts: the same colours in another
    // order are a different palette.
    return a.palette == b.palette &&
           std::equal(a.twoGrid.begin(), a.twoGrid.end(), b.twoGrid.begin(), b.twoGrid.end(),
                      [](const game::GridElement& x, const game::GridElement& y) {
                          return x.gridElements == y.gridElements;
                      });
}

// The shipped file gives every setting of the table: the game would play one it left out with a default
// that nobody chose for it, its component's own.
void CheckSettings(const std::filesystem::path& file, Faults& faults) {
    game::SceneSettings settings;
    if (const game::DataResult loaded = game::SceneSettings::Load(file, settings); !loaded.ok) {
        // One fault is enough here: without a readable file, each key would be reported as missing
        // too.
        faults.push_back(loaded.error);
        return;
    }
    // The raw JSON is read again to see which keys are written in the file. Only a key's presence
    // is tested, as its value has already been through Load.
    nlohmann::json root;
    game::JsonFile::Read(file, root);
    for (const std::string_view key : game::SceneSettingKeys()) {
        if (!root.contains(std::string(key))) {
            faults.push_back(file.string() + ": \"" + std::string(key) +
                             "\" is not given, so the game would play with a default nobody chose for it");
        }
    }
}

// Every record's sprite decodes, and the record holds what generate makes of it: a sprite redrawn without
// a new generate would play a different picture from the one its cell shows.
void CheckRecords(const std::filesystem::path& file, const game::PictureDataBase& database, Faults& faults) {
    const std::string where = file.string() + ": ";
    // The flag lets the loop go on and report each broken sprite, not just the first, before the
    // function gives up. Generate reads the same sprites and would fail on them again.
    bool decodes = true;
    for (std::size_t i = 0; i < database.pictures.size(); ++i) {
        const std::filesystem::path& sprite = database.pictures[i].sprite->texturePath;
        if (const game::DataResult decoded = DecodeSprite(sprite); !decoded.ok) {
            faults.push_back(where + Picture(i) + ": sprite file " + sprite.string() +
                             " does not decode as an image: " + decoded.error);
            decodes = false;
        }
    }
    if (!decodes) {
        return;
    }
    // Generate works on a copy, so database keeps the palettes and grids as the file has them and
    // the two can be compared record by record.
    game::PictureDataBase fresh;
    fresh.pictures = database.pictures;
    if (const game::DataResult generated = fresh.Generate(ReadSprite); !generated.ok) {
        faults.push_back(where + generated.error);
        return;
    }
    for (std::size_t i = 0; i < database.pictures.size(); ++i) {
        if (!SameGrid(database.pictures[i], fresh.pictures[i])) {
            faults.push_back(where + Picture(i) + ": palette and grid are out of date with its sprite " +
                             database.pictures[i].sprite->texturePath.string() + ": run ./author generate " +
                             file.string());
        }
    }
}

using Records = std::vector<game::Palette>;

// Only a failed load gives nothing. Records with faults of their own are still returned, so that
// the checks across files can run on them.
std::optional<Records> CheckDatabase(const std::filesystem::path& file, Faults& faults) {
    game::PictureDataBase database;
    if (const game::DataResult loaded = game::DatabaseFile(file).Load(database); !loaded.ok) {
        faults.push_back(loaded.error);
        return std::nullopt;
    }
    CheckRecords(file, database, faults);
    return database.pictures;
}

void CheckInterfaceSprites(const std::filesystem::path& contentFolder, Faults& faults) {
    for (const engine::SpriteRef& sprite : game::InterfaceKit(contentFolder).Sprites()) {
        const std::string where = sprite->texturePath.string() + ": interface sprite ";
        const game::TextureRead read = PngFile::Read(sprite->texturePath);
        // The size is compared only when there is a texture; a sprite that does not decode has
        // none to measure.
        if (!read.texture) {
            faults.push_back(where + "does not decode as an image: " + read.error);
        } else if (read.texture->width() != sprite->width || read.texture->height() != sprite->height) {
            // A sliced sprite's border is measured against the size the interface gives it.
            faults.push_back(where + "is " + std::to_string(read.texture->width()) + " x " +
                             std::to_string(read.texture->height()) + ", the interface draws it as " +
                             std::to_string(sprite->width) + " x " + std::to_string(sprite->height));
        }
    }
}

using Texts = std::vector<game::LocElement>;

// The texts, or none when the file cannot be read: the titles are then not checked against them.
std::optional<Texts> CheckTexts(const std::filesystem::path& file, Faults& faults) {
    Texts texts;
    if (const game::DataResult loaded = game::LocalizationBase::Load(file, texts); !loaded.ok) {
        faults.push_back(loaded.error);
        return std::nullopt;
    }
    // Maps each key to the index of its first text. emplace leaves an existing entry alone, so
    // with "play" at texts 2, 5 and 7, both 5 and 7 are reported as already being text 2's.
    std::map<std::string, std::size_t> firstOfKey;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const game::LocElement& text = texts[i];
        const std::string where = file.string() + ": text " + std::to_string(i) + " (\"" + text.key + "\"): ";
        if (text.key.empty() || text.rusText.empty() || text.engText.empty()) {
            faults.push_back(where + "its key, Russian text and English text must each be filled in");
        }
        if (const auto [first, added] = firstOfKey.emplace(text.key, i); !added) {
            // Only the first entry of a key is ever shown.
            faults.push_back(where + "the key is already text " + std::to_string(first->second) + "'s");
        }
    }
    // Goes the other way: the loop above judges the texts that are there, this one finds keys the
    // interface needs and no text has.
    for (const std::string& key : game::LocalizationKeys::MissingFrom(texts)) {
        faults.push_back(file.string() + ": no text has the key \"" + key + "\", which the interface shows");
    }
    return texts;
}

bool HasKey(const Texts& texts, const std::string& key) {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const game::LocElement& text) { return text.key == key; });
}

void CheckTitle(const std::string& where, const std::string& title, const std::optional<Texts>& texts,
                Faults& faults) {
    // Without loaded texts there is nothing to compare with, and the unreadable file has already
    // been reported.
    if (texts && !HasKey(*texts, title)) {
        faults.push_back(where + "title \"" + title + "\" is not a key of the texts");
    }
}

void CheckSections(const std::string& where, const game::GalleryLayout& layout,
                   const std::optional<Texts>& texts, std::size_t galleryPictures, Faults& faults) {
    for (std::size_t i = 0; i < layout.sections.size(); ++i) {
        CheckTitle(where + "section " + std::to_string(i) + ": ", layout.sections[i].title, texts, faults);
    }
    // Gives at most one fault for the sections as a whole, whereas the loop above reports each
    // unknown title.
    if (const std::optional<std::string> fault = layout.FindSectionFault(galleryPictures)) {
        faults.push_back(where + *fault);
    }
}

std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The set's screen lays its parts out columns across, each in its place on the whole picture.
void CheckPuzzleSet(const std::string& where, const game::PuzzleSetLayout& set, const Records& puzzle,
                    Faults& faults) {
    const int count = static_cast<int>(set.parts.size());
    // This must come first: the size checks below use the part numbers as indexes into puzzle.
    // Like the later steps, it returns at its first fault, because what follows relies on it.
    for (const int part : set.parts) {
        if (part >= static_cast<int>(puzzle.size())) {
            faults.push_back(where + "part " + std::to_string(part) + " is past the puzzle database's " +
                             std::to_string(puzzle.size()) + " pictures");
            return;
        }
    }
    // Seven parts in 3 columns leave a remainder of 1, so the last row would have gaps. Whole rows
    // also make the division for the height below exact.
    if (count % set.columns != 0) {
        faults.push_back(where + std::to_string(count) + " parts do not fill rows of " +
                         std::to_string(set.columns));
        return;
    }
    // The first part sets the size the others must match, since the expected size of the whole
    // picture is worked out from it alone.
    const game::Palette& first = puzzle[static_cast<std::size_t>(set.parts[0])];
    for (const int part : set.parts) {
        const game::Palette& record = puzzle[static_cast<std::size_t>(part)];
        if (record.width() != first.width() || record.height() != first.height()) {
            faults.push_back(where + "part " + std::to_string(part) + " is " +
                             Size(record.width(), record.height()) + ", part " +
                             std::to_string(set.parts[0]) + " is " + Size(first.width(), first.height()));
            return;
        }
    }
    const game::TextureRead whole = PngFile::Read(set.picture);
    if (!whole.texture) {
        faults.push_back(where + "picture " + set.picture.string() +
                         " does not decode as an image: " + whole.error);
        return;
    }
    // Six parts of 16 x 12 in 3 columns make 2 rows, so the whole picture must be 48 x 24.
    const int width = first.width() * set.columns;
    const int height = first.height() * (count / set.columns);
    if (whole.texture->width() != width || whole.texture->height() != height) {
        faults.push_back(where + "picture " + set.picture.string() + " is " +
                         Size(whole.texture->width(), whole.texture->height()) + ", its parts tile " +
                         Size(width, height));
    }
}

void CheckPuzzleSets(const std::string& where, const game::GalleryLayout& layout,
                     const std::optional<Texts>& texts, const Records& puzzle, Faults& faults) {
    // Gathers the parts of all sets, to find afterwards the puzzle pictures that none of them
    // uses. A part that appears in two sets is stored once and is not reported here.
    std::set<int> inSets;
    for (std::size_t i = 0; i < layout.puzzleSets.size(); ++i) {
        const game::PuzzleSetLayout& set = layout.puzzleSets[i];
        const std::string at = where + "puzzle set " + std::to_string(i) + ": ";
        CheckTitle(at, set.title, texts, faults);
        CheckPuzzleSet(at, set, puzzle, faults);
        // Added even when the set had a fault, so its parts are not reported a second time as
        // belonging to no set.
        inSets.insert(set.parts.begin(), set.parts.end());
    }
    for (int part = 0; part < static_cast<int>(puzzle.size()); ++part) {
        if (!inSets.contains(part)) {
            faults.push_back(where + "puzzle picture " + std::to_string(part) + " is in no puzzle set");
        }
    }
}

// The tutorial records completion under the gallery's keys for the same index.
void CheckTutorial(const std::filesystem::path& file, const Records& tutorial, const Records& gallery,
                   Faults& faults) {
    for (std::size_t i = 0; i < tutorial.size(); ++i) {
        const std::string where = file.string() + ": " + Picture(i) + ": ";
        const std::filesystem::path& sprite = tutorial[i].sprite->texturePath;
        // The range test guards the gallery lookups in the branches after it. A tutorial shorter
        // than the gallery is fine, as only the tutorial's own pictures are gone through.
        if (i >= gallery.size()) {
            faults.push_back(where + "the gallery has no picture " + std::to_string(i));
        } else if (sprite != gallery[i].sprite->texturePath) {
            faults.push_back(where + "sprite " + sprite.string() + " is not gallery picture " +
                             std::to_string(i) + "'s");
        } else if (gallery[i].countAdsForOpen != 0) {
            faults.push_back(where + "gallery picture " + std::to_string(i) +
                             " asks for ads, and the tutorial opens it free");
        }
    }
}

} // namespace

std::vector<std::string> ContentCheck::Run(const std::filesystem::path& contentFolder) {
    Faults faults;
    // Without a folder the checks below would each report their own missing file, so this single
    // fault is returned instead.
    if (std::error_code error; !std::filesystem::is_directory(contentFolder, error)) {
        return {contentFolder.string() + ": is not a content folder"};
    }
    CheckSettings(contentFolder / "settings.json", faults);
    const std::filesystem::path databases = contentFolder / "databases";
    // The three databases are loaded before the layout and the tutorial are checked, because those
    // checks need their records.
    const std::optional<Records> gallery = CheckDatabase(databases / "gallery.json", faults);
    const std::optional<Records> puzzle = CheckDatabase(databases / "puzzle.json", faults);
    const std::filesystem::path tutorialFile = databases / "tutorial.json";
    const std::optional<Records> tutorial = CheckDatabase(tutorialFile, faults);
    CheckInterfaceSprites(contentFolder, faults);
    if (const game::DataResult splash = game::SplashScene::CheckContent(contentFolder, DecodeSprite);
        !splash.ok) {
        faults.push_back(splash.error);
    }
    // Read ahead of the layout, whose section and puzzle set titles must be keys of these texts.
    const std::optional<Texts> texts = CheckTexts(contentFolder / "texts.json", faults);

    const std::filesystem::path layoutFile = contentFolder / "gallery.json";
    game::GalleryLayout layout;
    if (const game::DataResult loaded = game::GalleryLayout::Load(layoutFile, layout); !loaded.ok) {
        faults.push_back(loaded.error);
    } else {
        const std::string where = layoutFile.string() + ": ";
        // Sections need only the gallery and puzzle sets only the puzzle database, so one of them
        // failing to load does not hold back the other's check.
        if (gallery) {
            CheckSections(where, layout, texts, gallery->size(), faults);
        }
        if (puzzle) {
            CheckPuzzleSets(where, layout, texts, *puzzle, faults);
        }
    }
    if (tutorial && gallery) {
        CheckTutorial(tutorialFile, *tutorial, *gallery, faults);
    }

    // The game's own start-up is the last word: what it refuses must never pass here.
    if (faults.empty()) {
        // Run only on an empty list, as otherwise it could repeat a fault already reported in
        // other words. The loaded content is thrown away; only the result counts.
        game::MainSceneContent content;
        if (const game::DataResult loaded =
                game::MainScene::LoadContent(contentFolder, DecodeSprite, content);
            !loaded.ok) {
            faults.push_back(loaded.error);
        }
    }
    return faults;
}

} // namespace tools
