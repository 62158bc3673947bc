/*
 * Breaks copies of the shipped content in one way after another and compares what the content
 * check reports with the expected fault text. The fixture copies the content folder into a
 * temporary one; a test edits files there, runs ContentCheck::Run on the copy and searches or
 * compares the returned list of messages. Table tests restore the copy before each case, so
 * breakages do not add up. One test also passes the broken copy to the game's own loader and
 * expects the same message from both. Expected texts rely on the shipped records, such as their
 * order and sizes, so edits to the content can require edits here.
 */
#include "tools/ContentCheck.h"

#include "game/scenes/MainScene.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TextFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::TestEngine;
using testing_support::WriteText;
using tools::ContentCheck;

namespace {

// The shipped content in the source tree. Tests read it and copy from it but make their edits in
// the fixture's copy.
const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

// Replaces the first occurrence, which must be there.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadText(file);
    const std::size_t at = text.find(from);
    // A missing text returns from here before the write, so the file stays as it was. ASSERT_NE
    // needs a function that returns void.
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    WriteText(file, text.replace(at, from.size(), to));
}

void CopyOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The target already exists in these cases, and without overwrite_existing copy_file would
    // throw.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

std::string Faults(const std::vector<std::string>& faults) {
    return ::testing::PrintToString(faults);
}

// Looks for a part of a message, so a case may give just its stable beginning, such as the path
// and the setting's name. An empty list never matches.
bool HasFault(const std::vector<std::string>& faults, const std::string& text) {
    for (const std::string& fault : faults) {
        if (fault.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A copy of the shipped content to break.
struct ContentCheckFixture : ::testing::Test {
    TestEngine run;
    TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::filesystem::path content = folder.path() / "content";

    ContentCheckFixture() {
        // The databases and pictures lie in subfolders, which copy leaves out unless it is told to
        // be recursive.
        std::filesystem::copy(Content, content, std::filesystem::copy_options::recursive);
    }

    std::filesystem::path File(const std::string& relative) const { return content / relative; }
    // How a database names a sprite it points at.
    std::string Canonical(const std::string& relative) const {
        // canonical resolves symbolic links, so the result can differ from File when the temporary
        // folder is reached through one. It throws if the file is missing, so it suits sprites
        // that were overwritten, not removed.
        return std::filesystem::canonical(File(relative)).string();
    }
};

using ContentCheckTest = ContentCheckFixture;

} // namespace

TEST_F(ContentCheckTest, TheShippedContentHasNoFaults) {
    // Runs on the source tree itself, so a failure names the file to edit. A sprite redrawn
    // without generating the databases again fails here.
    const std::vector<std::string> faults = ContentCheck::Run(Content);
    EXPECT_TRUE(faults.empty()) << Faults(faults);
}

TEST_F(ContentCheckTest, EachFaultNamesItsFileAndEntry) {
    // Both the breakage and the expected text are functions of the fixture, because the paths in
    // them depend on the temporary folder of the running test.
    struct Case {
        std::string name;
        std::function<void(const ContentCheckFixture&)> breakContent;
        std::function<std::string(const ContentCheckFixture&)> fault;
    };
    const std::vector<Case> cases = {
        {"a setting of the wrong type",
         [](auto& f) { Replace(f.File("settings.json"), "\"fadeSpeed\": 1.5", "\"fadeSpeed\": \"fast\""); },
         [](auto& f) { return f.File("settings.json").string() + ": \"fadeSpeed\""; }},
        {"a setting left out",
         [](auto& f) { Replace(f.File("settings.json"), "\n  \"hintDelay\": 10,", ""); },
         [](auto& f) { return f.File("settings.json").string() + ": \"hintDelay\" is not given"; }},
        {"a database that is not JSON", [](auto& f) { WriteText(f.File("databases/puzzle.json"), "{"); },
         [](auto& f) { return f.File("databases/puzzle.json").string() + ": is not valid JSON"; }},
        {"a sprite that does not decode",
         [](auto& f) { WriteText(f.File("pictures/gallery/cat.png"), "not a png"); },
         [](auto& f) {
             // Records are numbered from 0, so picture 3 is the fourth. The message starts with
             // the database that points at the sprite and gives the sprite's own path after it.
             return f.File("databases/gallery.json").string() + ": picture 3: sprite file " +
                    f.Canonical("pictures/gallery/cat.png") + " does not decode";
         }},
        {"a sprite redrawn without a new generate",
         [](auto& f) { CopyOver(f.File("pictures/gallery/duck.png"), f.File("pictures/gallery/cat.png")); },
         [](auto& f) {
             return f.File("databases/gallery.json").string() +
                    ": picture 3: palette and grid are out of date with its sprite " +
                    f.Canonical("pictures/gallery/cat.png") + ": run ./author generate";
         }},
        {"an interface sprite of another size",
         [](auto& f) { CopyOver(f.File("ui/home.png"), f.File("ui/panel.png")); },
         [](auto& f) {
             return f.File("ui/panel.png").string() +
                    ": interface sprite is 16 x 16, the interface draws it as 24 x 24";
         }},
        {"a missing logo frame", [](auto& f) { std::filesystem::remove(f.File("splash/frame-9.png")); },
         [](auto& f) {
             return f.File("splash/frame-9.png").string() + ": splash sprite does not decode as an image";
         }},
        {"a key twice",
         [](auto& f) {
             // The first line holding just the closing bracket ends the list of texts, so the
             // repeated key becomes the last entry.
             Replace(f.File("texts.json"), "\n  ]",
                     ",\n    {\"key\": \"PLAY\", \"rusText\": \"a\", \"engText\": \"b\"}\n  ]");
         },
         [](auto& f) {
             // Counts the keys in the shipped file, not in the copy, which already holds the added
             // one. Numbering starts at 0, so the count is the index of the added entry: with 40
             // shipped texts it would be text 40.
             const std::string texts = ReadText(Content / "texts.json");
             std::size_t entries = 0;
             for (std::size_t at = texts.find("\"key\""); at != std::string::npos;
                  at = texts.find("\"key\"", at + 1)) {
                 ++entries;
             }
             return f.File("texts.json").string() + ": text " + std::to_string(entries) +
                    " (\"PLAY\"): the key is already text 0's";
         }},
        {"an empty text",
         [](auto& f) { Replace(f.File("texts.json"), "\"engText\": \"PLAY\"", "\"engText\": \"\""); },
         [](auto& f) {
             return f.File("texts.json").string() +
                    ": text 0 (\"PLAY\"): its key, Russian text and English text must each be filled in";
         }},
        {"a key the interface shows, renamed in the texts",
         [](auto& f) { Replace(f.File("texts.json"), "\"WIN_CONTINUE\"", "\"WIN_NEXT\""); },
         [](auto& f) {
             // The renamed key is valid in itself; the fault is that the interface asks for a name
             // that no text has any more.
             return f.File("texts.json").string() +
                    ": no text has the key \"WIN_CONTINUE\", which the interface shows";
         }},
        {"a section title without a text",
         [](auto& f) { Replace(f.File("gallery.json"), "\"SECTION_WARMUP\"", "\"SECTION_NONE\""); },
         [](auto& f) {
             return f.File("gallery.json").string() +
                    ": section 0: title \"SECTION_NONE\" is not a key of the texts";
         }},
        {"sections that leave pictures out",
         [](auto& f) { Replace(f.File("gallery.json"), "\"pictures\": 6", "\"pictures\": 5"); },
         [](auto& f) { return f.File("gallery.json").string() + ": the sections show "; }},
        {"a puzzle part past the database",
         [](auto& f) { Replace(f.File("gallery.json"), "[0, 1, 2, 3]", "[0, 1, 2, 99]"); },
         [](auto& f) {
             return f.File("gallery.json").string() + ": puzzle set 0: part 99 is past the puzzle database's";
         }},
        {"parts that do not fill the rows",
         [](auto& f) {
             // Just the column count changes. Four parts in rows of 3 leave one over, while rows
             // of 2 come out even.
             Replace(f.File("gallery.json"), "\"columns\": 2, \"parts\": [0, 1, 2, 3]",
                     "\"columns\": 3, \"parts\": [0, 1, 2, 3]");
         },
         [](auto& f) {
             return f.File("gallery.json").string() + ": puzzle set 0: 4 parts do not fill rows of 3";
         }},
        {"a set picture its parts do not tile",
         [](auto& f) {
             // One part takes the place of the whole picture. Parts of 24 x 24 in two columns and
             // two rows tile 48 x 48, so a 24 x 24 picture cannot match them.
             CopyOver(f.File("pictures/puzzle/panda-0.png"), f.File("pictures/puzzle/panda.png"));
         },
         [](auto& f) {
             return f.File("gallery.json").string() + ": puzzle set 0: picture " +
                    f.File("pictures/puzzle/panda.png").string() + " is 24 x 24, its parts tile 48 x 48";
         }},
        {"a puzzle picture in no set",
         [](auto& f) { Replace(f.File("gallery.json"), "[0, 1, 2, 3]", "[0, 1, 2, 2]"); },
         [](auto& f) { return f.File("gallery.json").string() + ": puzzle picture 3 is in no puzzle set"; }},
        {"a tutorial picture that is not the gallery's",
         [](auto& f) { Replace(f.File("databases/tutorial.json"), "gallery/house.png", "gallery/cat.png"); },
         [](auto& f) {
             // The cat is a valid gallery sprite, but at another index. Tutorial picture 1 has to
             // use the same sprite as gallery picture 1.
             return f.File("databases/tutorial.json").string() + ": picture 1: sprite " +
                    f.Canonical("pictures/gallery/cat.png") + " is not gallery picture 1's";
         }},
        {"an ad on a tutorial picture",
         [](auto& f) {
             // Changes the first picture of the gallery, which the tutorial also shows as its
             // picture 0.
             Replace(f.File("databases/gallery.json"), "\"countAdsForOpen\": 0", "\"countAdsForOpen\": 1");
         },
         [](auto& f) {
             // The fault is filed under the tutorial's database although the edit was made in the
             // gallery's.
             return f.File("databases/tutorial.json").string() +
                    ": picture 0: gallery picture 0 asks for ads, and the tutorial opens it free";
         }},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // The old copy is removed first: copy without an overwrite option throws on files that
        // exist, and files left by the previous case would carry its breakage along.
        std::filesystem::remove_all(content);
        std::filesystem::copy(Content, content, std::filesystem::copy_options::recursive);
        bad.breakContent(*this);
        const std::vector<std::string> faults = ContentCheck::Run(content);
        // A single breakage may bring further faults, such as a replaced part number that also
        // leaves a puzzle picture out of the sets, so the expected one just has to be among them.
        EXPECT_TRUE(HasFault(faults, bad.fault(*this))) << Faults(faults);
    }
}

// The game's start-up and the check hold the content to one set of limits: what one refuses the other
// refuses with the same words, naming the file and the record, and what one accepts the other accepts.
TEST_F(ContentCheckTest, TheGameRefusesWhatTheCheckRefusesInTheSameWords) {
    struct Case {
        std::string name;
        std::string file;
        std::string from;
        std::string to;
        // The full message expected from both sides; empty means that both accept the content.
        std::string fault;
    };
    const std::string gallery = File("databases/gallery.json").string() + ": ";
    const std::string layout = File("gallery.json").string() + ": ";
    // The values sit on both sides of the limits: 101 is the first divideNum refused and 0 is
    // still accepted. A section that starts at picture 36 and shows 1000000 ends at 36 + 1000000 -
    // 1 = 1000035.
    const Case cases[] = {
        {"the largest divideNum", "databases/gallery.json", "\"divideNum\": 1,", "\"divideNum\": 2147483647,",
         gallery + "picture 0: has divideNum 2147483647, outside 0 to 100"},
        {"a divideNum past 100", "databases/gallery.json", "\"divideNum\": 1,", "\"divideNum\": 101,",
         gallery + "picture 0: has divideNum 101, outside 0 to 100"},
        {"a divideNum of 0, repaired where it is used", "databases/gallery.json", "\"divideNum\": 1,",
         "\"divideNum\": 0,", ""},
        {"a section of a million pictures", "gallery.json", "\"pictures\": 5}", "\"pictures\": 1000000}",
         layout + "section 5: shows pictures 36 to 1000035, the gallery database holds 121"},
        {"sections that leave a picture out", "gallery.json", "\"pictures\": 5}", "\"pictures\": 4}",
         layout + "the sections show 120 pictures, the gallery database holds 121"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(content);
        std::filesystem::copy(Content, content, std::filesystem::copy_options::recursive);
        Replace(File(c.file), c.from, c.to);
        // Made anew for each case, so nothing loaded by an earlier one remains in it.
        game::MainSceneContent loaded;
        // The callback answers with a default result for whatever it is given, so an expected
        // error has to come from checking the content.
        const game::DataResult game = game::MainScene::LoadContent(
            content, [](const auto&) { return game::DataResult{}; }, loaded);
        EXPECT_EQ(game.error, c.fault);
        const std::vector<std::string> faults = ContentCheck::Run(content);
        // Compares the whole list, unlike HasFault: the check must give this one fault and no
        // other, or none where the content is accepted.
        EXPECT_EQ(faults, c.fault.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fault});
    }
}

TEST_F(ContentCheckTest, EveryFaultIsReportedNotOnlyTheFirst) {
    // Four breakages in four files. The first is in the settings and two are sprites of the same
    // database, so the check has to go on both to other files and to later records of one file.
    Replace(File("settings.json"), "\"fadeSpeed\": 1.5", "\"fadeSpeed\": \"fast\"");
    WriteText(File("pictures/gallery/cat.png"), "not a png");
    WriteText(File("pictures/gallery/owl.png"), "not a png");
    Replace(File("gallery.json"), "\"SECTION_WARMUP\"", "\"SECTION_NONE\"");

    const std::vector<std::string> faults = ContentCheck::Run(content);

    EXPECT_TRUE(HasFault(faults, File("settings.json").string())) << Faults(faults);
    EXPECT_TRUE(HasFault(faults, "picture 3: sprite file")) << Faults(faults);
    // Shows that a sprite failing at picture 3 does not end the pass over the gallery's pictures.
    EXPECT_TRUE(HasFault(faults, "picture 11: sprite file")) << Faults(faults);
    EXPECT_TRUE(HasFault(faults, "section 0: title \"SECTION_NONE\"")) << Faults(faults);
}

TEST_F(ContentCheckTest, AFolderThatIsNotContentIsOneFault) {
    // This path is never created. The exact comparison expects one message for the folder instead
    // of one for each file that cannot be found in it.
    const std::filesystem::path missing = folder.path() / "missing";
    EXPECT_EQ(ContentCheck::Run(missing),
              std::vector<std::string>{missing.string() + ": is not a content folder"});
}
