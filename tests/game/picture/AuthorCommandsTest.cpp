/*
 * Runs the author tool's commands in-process and checks the exit code and the text of both output
 * streams. RunAuthor gives each call its own streams and a content folder, by default the one in
 * the source tree. Tests that damage content first copy it to a temporary folder, so the source
 * tree stays as it is. Wrong words lead to UsageError, while a well-formed command that cannot do
 * its work leads to Failed, with its faults on the error stream.
 */
#include "tools/AuthorCommands.h"

#include "game/picture/Texture.h"
#include "tests/support/PngBytes.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TextFiles.h"
#include "tools/PngFile.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using testing_support::TempFolder;
using tools::AuthorCommands;

namespace {

// Built from a path fixed at compile time, so the tests find the content whatever folder they are
// started from.
const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// The content folder goes to the constructor and not among the words; "check" falls back on it
// when no path is given, and "preview" takes its level settings from there.
Outcome RunAuthor(const std::vector<std::string>& arguments,
                  const std::filesystem::path& contentFolder = Content) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = AuthorCommands(contentFolder).Run(arguments, out, err);
    return {exitCode, out.str(), err.str()};
}

} // namespace

TEST(AuthorCommands, CheckPassesTheShippedContentAndFailsABrokenCopyNamingEachFault) {
    const Outcome good = RunAuthor({"check"});
    EXPECT_EQ(good.exitCode, AuthorCommands::Done) << good.err;
    EXPECT_EQ(good.out, "checked " + Content.string() + ": no faults\n");

    TempFolder folder;
    const std::filesystem::path copy = folder.path() / "content";
    std::filesystem::copy(Content, copy, std::filesystem::copy_options::recursive);
    // Both files remain valid JSON but have the wrong shape: an array for the texts, and a string
    // as the fade speed.
    std::ofstream(copy / "texts.json") << "[]";
    std::ofstream(copy / "settings.json") << "{\"fadeSpeed\": \"fast\"}";

    // The path given as a word wins over the default content folder, which is still the intact one
    // here.
    const Outcome broken = RunAuthor({"check", copy.string()});
    EXPECT_EQ(broken.exitCode, AuthorCommands::Failed);
    EXPECT_EQ(broken.out, "");
    EXPECT_NE(broken.err.find("author: " + (copy / "settings.json").string() + ": "), std::string::npos)
        << broken.err;
    EXPECT_NE(broken.err.find("author: " + (copy / "texts.json").string() + ": "), std::string::npos)
        << broken.err;
    // Beside the two files, a fault is reported against the folder itself.
    EXPECT_NE(broken.err.find("author: " + copy.string() + ": "), std::string::npos) << broken.err;
    // Titles are not held against texts that could not be read.
    EXPECT_EQ(broken.err.find("is not a key of the texts"), std::string::npos) << broken.err;
}

TEST(AuthorCommands, PreviewWritesTheFileItIsGivenAndNeedsTheLevelSettings) {
    TempFolder folder;
    game::Texture picture(3, 3);
    picture.SetTexel(1, 1, engine::Color::white());
    const std::filesystem::path sprite = folder.path() / "dot.png";
    ASSERT_TRUE(tools::PngFile::Write(sprite, picture).ok);
    const std::filesystem::path output = folder.path() / "dot-preview.png";

    const Outcome done = RunAuthor({"preview", sprite.string(), "--out", output.string()});
    EXPECT_EQ(done.exitCode, AuthorCommands::Done) << done.err;
    EXPECT_EQ(done.out, "previewed " + sprite.string() + " in " + output.string() + "\n");
    // Loading the file with SDL_image shows that it is a real image. SDL_FreeSurface accepts null,
    // so a failed load can go on with EXPECT.
    SDL_Surface* written = IMG_Load(output.c_str());
    EXPECT_TRUE(written) << IMG_GetError();
    SDL_FreeSurface(written);

    // The temporary folder serves as the content folder this time and holds no settings.json, so
    // the same preview now fails.
    const Outcome noSettings =
        RunAuthor({"preview", sprite.string(), "--out", output.string()}, folder.path());
    EXPECT_EQ(noSettings.exitCode, AuthorCommands::Failed);
    EXPECT_NE(noSettings.err.find("author: " + (folder.path() / "settings.json").string()), std::string::npos)
        << noSettings.err;
}

// A sprite of 30000 x 30000 zeros once crashed ./author check in its decoder; every command that reads a
// sprite now refuses it by its header, naming the file and the size it declares.
TEST(AuthorCommands, EveryCommandRefusesBeforeDecodingASpriteLargerThanAPictureMayBe) {
    TempFolder folder;
    const std::filesystem::path copy = folder.path() / "content";
    std::filesystem::copy(Content, copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path sprite = copy / "pictures" / "gallery" / "cat.png";
    // Replaces the sprite of picture 3 with a file whose header declares the large size.
    testing_support::WriteText(sprite, testing_support::DeclaredSizePng(30000, 30000));
    const std::string database = (copy / "databases" / "gallery.json").string();
    const std::string declared =
        "its header declares 30000 x 30000 texels; a sprite has at most 256 on a side";
    // "check" and "generate" report the sprite by its resolved path, while "preview" repeats the
    // path as given. The two differ where the temporary folder lies behind a symbolic link.
    const std::string named = std::filesystem::canonical(sprite).string();
    struct Case {
        std::vector<std::string> words;
        std::string fault;
    };
    const Case cases[] = {
        {{"check", copy.string()},
         database + ": picture 3: sprite file " + named + " does not decode as an image: " + declared},
        {{"generate", database}, database + ": picture 3 (sprite " + named + ") cannot be read: " + declared},
        {{"preview", sprite.string(), "--out", (folder.path() / "cat-preview.png").string()},
         sprite.string() + ": cannot be read: " + declared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0]);
        const Outcome outcome = RunAuthor(c.words, copy);
        EXPECT_EQ(outcome.exitCode, AuthorCommands::Failed);
        // The newline belongs to the search, so the message has to end after the declared size and
        // limit.
        EXPECT_NE(outcome.err.find("author: " + c.fault + "\n"), std::string::npos) << outcome.err;
    }
    // "generate" must not have rewritten the database on failing; the copy still equals the source
    // it came from.
    EXPECT_EQ(testing_support::ReadText(database),
              testing_support::ReadText(Content / "databases" / "gallery.json"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "cat-preview.png"));
}

TEST(AuthorCommands, WordsThatAreNoCommandGetTheUsage) {
    // These cover no word at all, an unknown command, commands without their path, one path too
    // many, and "--out" without a sprite or without a file after it.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"paint", "x"},
        {"draw"},
        {"generate"},
        {"check", "a", "b"},
        {"preview"},
        {"preview", "--out", "x.png"},
        {"preview", "a.png", "--out"},
        {"preview", "a.png", "b.png"},
    };
    for (const std::vector<std::string>& words : cases) {
        SCOPED_TRACE(::testing::PrintToString(words));
        const Outcome outcome = RunAuthor(words);
        EXPECT_EQ(outcome.exitCode, AuthorCommands::UsageError);
        EXPECT_TRUE(outcome.err.starts_with("usage: author draw PATH...")) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(AuthorCommands, DrawRefusesAPathWithoutSources) {
    TempFolder folder;
    const Outcome outcome = RunAuthor({"draw", folder.path().string()});
    // Failed and not UsageError: the words form a proper command, but the folder has nothing to
    // draw.
    EXPECT_EQ(outcome.exitCode, AuthorCommands::Failed);
    EXPECT_EQ(outcome.err, "author: " + folder.path().string() + ": no pixel-art sources (.txt) there\n");
}
