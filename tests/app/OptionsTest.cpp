/*
 * Checks the command-line parser by calling it directly on argument lists, without starting a
 * game. One call returns the parsed options together with an error text, and an empty text means
 * success, so good lines are judged by their fields and bad ones by the exact wording of the
 * error. The usage text is searched separately for each option's spelling.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

using app::ParseOptions;

TEST(Options, EveryOptionIsReadInEitherForm) {
    // The list mixes both forms: the data folder, for one, is the argument after its option, while
    // the language is joined to it by an equals sign. The seed is the largest 32-bit unsigned
    // number, the top of the accepted range.
    const app::ParsedOptions parsed =
        ParseOptions({"--data-dir", "/tmp/d", "--lang=ru", "--seed", "4294967295", "--window=800x600",
                      "--screenshots", "shots", "--frames=12", "--picture", "tutorial:2"});
    ASSERT_EQ(parsed.error, "");
    const app::Options& options = parsed.options;
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(options.language, engine::Language::Russian);
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.windowWidth, 800);
    EXPECT_EQ(options.windowHeight, 600);
    EXPECT_FALSE(options.demo);
    // Must stop the test when no picture was read, since the next lines dereference it.
    ASSERT_TRUE(options.picture);
    EXPECT_EQ(options.picture->source, game::PictureSource::Tutorial);
    EXPECT_EQ(options.picture->index, 2);
    // Parsed on its own because --demo is refused alongside the --picture above.
    EXPECT_TRUE(ParseOptions({"--demo"}).options.demo);
    EXPECT_FALSE(options.clearPrefs);
    EXPECT_TRUE(ParseOptions({"--clear-prefs"}).options.clearPrefs);
    EXPECT_EQ(options.screenshots, std::filesystem::path("shots"));
    EXPECT_EQ(options.frames, 12);
    EXPECT_FALSE(options.help);
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
}

TEST(Options, BadCommandLinesAreErrorsNamingTheOption) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // Several cases sit just outside a limit: 4294967296 is one past the largest seed, and 0x600
    // is split at the x into width 0, below the minimum of 1. An empty value counts as given, so
    // it gets a different error from a missing one.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"demo"}, "unknown option 'demo'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed=4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--lang", "de"}, "--lang needs ru or en, not 'de'"},
        {{"--window", "800"}, "--window needs WIDTHxHEIGHT, for example 540x960, not '800'"},
        {{"--window", "0x600"}, "--window width needs a whole number from 1 to 16384, not '0'"},
        {{"--frames", "ten"}, "--frames needs a whole number from 1 to 2147483647, not 'ten'"},
        {{"--demo=yes"}, "--demo takes no value"},
        {{"--clear-prefs=1"}, "--clear-prefs takes no value"},
        {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
        {{"--screenshots="}, "--screenshots needs a folder, not an empty name"},
        {{"--picture", "gallery"},
         "--picture needs gallery:N, tutorial:N or puzzle:N with N from 0, not 'gallery'"},
        {{"--picture=album:1"},
         "--picture needs gallery:N, tutorial:N or puzzle:N with N from 0, not 'album:1'"},
        {{"--picture", "gallery:-1"},
         "--picture needs gallery:N, tutorial:N or puzzle:N with N from 0, not 'gallery:-1'"},
        {{"--demo", "--picture", "gallery:1"},
         "--picture and --demo cannot be used together: the demo plays the first start"},
    };
    for (const Case& c : cases) {
        // Each case needs at least one argument, as the failure message prints the first.
        EXPECT_EQ(ParseOptions(c.arguments).error, c.error) << c.arguments.front();
    }
}

TEST(Options, TheUsageListsEveryOption) {
    const std::string usage = app::Usage();
    // Entries include the value placeholder, so changing DIR or N in the usage text means changing
    // it here too.
    for (const char* option :
         {"--data-dir DIR", "--lang ru|en", "--seed N", "--window WxH", "--demo", "--screenshots DIR",
          "--picture SOURCE:N", "--clear-prefs", "--frames N", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}
