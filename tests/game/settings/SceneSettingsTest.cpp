/*
 * Checks how SceneSettings reads a JSON settings file, refuses bad input and hands its values to
 * components. Each loading test but two writes text to a temporary settings.json and loads it; the
 * others load the committed file and a path where no file exists. A refused load must report
 * failure through DataResult, with an error naming the file and the problem, and leave the
 * settings object as it was. Tests that build components start a TestEngine first, apply the
 * loaded settings to an inactive component and compare it with an untouched one.
 */
#include "game/settings/SceneSettings.h"

#include "engine/objects/GameObject.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/runtime/Time.h"
#include "game/gameplay/PictureRotate.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SceneSettingsTable.h"
#include "game/startup/LumivaroLogoScript.h"
#include "game/ui/GameScreen.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <string_view>

using game::DataResult;
using game::SceneSettings;
using testing_support::TempFolder;

namespace {

// Member order matters: folder is initialised before path, whose initialiser calls folder.path().
// Swapping the two would read folder before it is constructed.
struct SettingsFile {
    TempFolder folder;
    std::filesystem::path path = folder.path() / "settings.json";

    // Each call opens the same file afresh and so replaces the earlier text, which lets one
    // SettingsFile serve a whole table of cases. The settings argument is the caller's own, so it
    // shows what a failed load did to it.
    DataResult Load(const std::string& text, SceneSettings& settings) const {
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before Load opens it. A named stream would still be open, perhaps with
        // text in its buffer.
        std::ofstream(path) << text;
        return SceneSettings::Load(path, settings);
    }
};

// Writes the text and expects the load to fail with the error, naming the file, and to keep the settings.
void ExpectRefused(const SettingsFile& file, const std::string& text, const std::string& expected) {
    SceneSettings settings;
    // A marker that differs from the empty default. It exposes a failed load that resets the
    // object as well as one that copies values from the file.
    settings.keyPrefix = "kept";
    const DataResult loaded = file.Load(text, settings);
    EXPECT_FALSE(loaded.ok) << text;
    EXPECT_NE(loaded.error.find(file.path.string() + ": "), std::string::npos) << loaded.error;
    // A substring search, so a case may give only the start of a message, such as "syntax error"
    // without the parser's details.
    EXPECT_NE(loaded.error.find(expected), std::string::npos) << loaded.error;
    EXPECT_EQ(settings.keyPrefix, "kept") << text;
}

// A settings object that a game can be solved with, holding the given members as well.
std::string Solvable(const std::string& members) {
    // The members follow a comma, so they must not be empty: a trailing comma is refused as
    // invalid JSON. They may hold targetAngles again, in which case the later list is the one
    // expected to count: with [[1e300, 0]] the error is about entry 0, although the list written
    // here is valid.
    return R"({"targetAngles": [[0, 0]], )" + members + "}";
}

// A component as it is made, on an inactive object.
template <class T> T* Dormant() {
    // The object is made inactive before the component is added, so the component is never on an
    // active object here. Every call makes a new object, which gives the tests an untouched
    // component to compare with.
    engine::GameObject* object = engine::GameObject::Create("defaults");
    object->SetActive(false);
    return object->AddComponent<T>();
}

// Applies the settings while the object is still inactive, so the fields read afterwards are the
// component's own defaults overlaid with what the file gave.
template <class T> T* Given(const SceneSettings& settings) {
    T* component = Dormant<T>();
    game::ApplySceneSettings(settings, *component);
    return component;
}

} // namespace

TEST(SceneSettings, TheCommittedSettingsLoad) {
    SceneSettings settings;
    // The path is built from the source folder given at compile time, so the test does not depend
    // on the working directory.
    const DataResult loaded = SceneSettings::Load(
        std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content" / "settings.json", settings);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_FALSE(settings.targetAngles.empty());
}

// A key left out holds nothing for its component, which keeps its own default; the start-up's keys keep the
// engine's.
TEST(SceneSettings, KeysLeftOutKeepTheirDefaults) {
    SettingsFile file;
    SceneSettings settings;
    const DataResult loaded =
        file.Load(R"({"sensitivity": 90, "targetAngles": [[0, 0], [350, 180.5]], "clusterChanceStep": 7,
                      "analyticsEventFile": "events.jsonl", "disableSaving": true, "adOffline": true})",
                  settings);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // An empty optional never equals a value, so this one comparison checks both that the key was
    // stored and that it holds 90.
    EXPECT_EQ(settings.sensitivity, 90);
    // 350 and 180.5 have exact float forms, so the vectors can be compared for equality without a
    // tolerance.
    EXPECT_EQ(settings.targetAngles, (std::vector<engine::Vector2>{{0, 0}, {350, 180.5f}}));
    EXPECT_EQ(settings.clusterChanceStep, 7);
    EXPECT_EQ(settings.analyticsEventFile, std::filesystem::path("events.jsonl"));
    EXPECT_EQ(settings.disableSaving, true);
    EXPECT_TRUE(settings.adOffline);
    EXPECT_EQ(settings.clusterChance, std::nullopt);
    EXPECT_EQ(settings.keyPrefix, std::nullopt);
    EXPECT_EQ(settings.hudShowDelay, std::nullopt);
    // The expected values come from a default-constructed engine object rather than from numbers
    // written here, so changing the engine's defaults needs no change in this test.
    const engine::DesktopAdvertisingSettings network;
    EXPECT_EQ(settings.adLoadLatencyMs, network.loadLatency.count());
    EXPECT_EQ(settings.adFillRate, network.fillRate);
    // The engine starts only now: the load and the checks above ran without one.
    testing_support::TestEngine run;
    EXPECT_EQ(settings.targetFrameRate, engine::Time::targetFrameRate());
}

// A component given the settings takes what the file gives and keeps its own default for what it leaves out.
TEST(SceneSettings, AComponentKeepsItsOwnDefaultForAKeyLeftOut) {
    testing_support::TestEngine run;
    SettingsFile file;
    SceneSettings settings;
    const DataResult loaded = file.Load(
        Solvable(R"("sensitivity": 90, "hudShowDelay": 7, "microblogUrl": "https://example.com/m")"),
        settings);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    const auto* rotate = Given<game::PictureRotate>(settings);
    EXPECT_EQ(rotate->sensitivity, 90);
    EXPECT_EQ(rotate->targetAngles, settings.targetAngles);
    // The expectation is read from a second, untouched component, so the test holds whatever the
    // default is.
    EXPECT_EQ(rotate->solveThreshold, Dormant<game::PictureRotate>()->solveThreshold);
    const auto* screen = Given<game::GameScreen>(settings);
    EXPECT_EQ(screen->hudShowDelay, 7);
    EXPECT_EQ(screen->hintDelay, Dormant<game::GameScreen>()->hintDelay);
    const auto* links = Given<game::GameSettings>(settings);
    EXPECT_EQ(links->microblogUrl, "https://example.com/m");
    EXPECT_EQ(links->socialPageUrl, Dormant<game::GameSettings>()->socialPageUrl);
    EXPECT_EQ(links->limitFrameRate, Dormant<game::GameSettings>()->limitFrameRate);
    const auto* logo = Given<game::LumivaroLogoScript>(settings);
    // The file gives no loadDelay, so applying the settings must leave this component's value
    // alone.
    EXPECT_EQ(logo->loadDelay, Dormant<game::LumivaroLogoScript>()->loadDelay);
}

// The address opener may open exactly the pages the components will open: those the file gives, and the
// link buttons' own where it leaves them out.
TEST(SceneSettings, TheOpenedAddressesAreThePagesTheComponentsOpen) {
    testing_support::TestEngine run;
    SettingsFile file;
    SceneSettings settings;
    const DataResult loaded = file.Load(
        Solvable(R"("storeUrl": "https://example.com/store", "extraLinkUrl": "https://example.com/extra")"),
        settings);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // These links hold the components' own social page and microblog addresses, because the file
    // leaves both keys out. They supply the middle two entries of the expected list.
    const auto* links = Given<game::GameSettings>(settings);
    // Vectors compare element by element, so the order is fixed too: store, social page,
    // microblog, extra link. An additional address would also fail the test.
    EXPECT_EQ(settings.OpenedAddresses(),
              (std::vector<std::string>{"https://example.com/store", links->socialPageUrl,
                                        links->microblogUrl, "https://example.com/extra"}));
}

// A key given twice in the table would never be read into its second member.
TEST(SceneSettings, EachKeyHasOneEntry) {
    std::set<std::string_view> keys;
    for (const std::string_view key : game::SceneSettingKeys()) {
        // insert returns false in second when the key is already in the set, so a repeated key
        // fails here and is printed.
        EXPECT_TRUE(keys.insert(key).second) << key;
    }
}

TEST(SceneSettings, BadValuesAreErrorsNamingTheFileAndKey) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Most of these texts also lack targetAngles, which alone is enough for a refusal, yet the
    // expected error is about the bad key. A value's own error therefore has to be reported before
    // the check for a target angle. In the 1e400 case the number starts at column 17 and the error
    // stands at its last digit, column 21.
    const Case cases[] = {
        {R"({"sensitivty": 10})", "unknown key \"sensitivty\""},
        {R"({"disableSaving": 1})", "\"disableSaving\" must be true or false"},
        {R"({"keyPrefix": 3})", "\"keyPrefix\" must be a string"},
        {R"({"sensitivity": "fast"})", "\"sensitivity\" must be a number"},
        {R"({"sensitivity": 0})", "\"sensitivity\" must be a number in [1, 3600]"},
        {R"({"solveThreshold": -0.5})", "\"solveThreshold\" must be a number in (0, 3.5]"},
        {R"({"clusterChance": 2.5})", "\"clusterChance\" must be a whole number in [0, 100]"},
        {R"({"clusterChanceStep": 0})", "\"clusterChanceStep\" must be a whole number in [1, 100]"},
        {R"({"firstRateLevel": 3000000000})", "\"firstRateLevel\" must be a whole number in [1, 1000000]"},
        {R"({"targetAngles": []})", "\"targetAngles\" must be a list of at least one [pitch, yaw] entry"},
        {R"({"targetAngles": [[0, 0], [10]]})", "\"targetAngles\" entry 1 must be [pitch, yaw] in degrees"},
        {R"({"targetAngles": [[0, 0], [-10, 5]]})",
         "\"targetAngles\" has an invalid entry: targetAngles[1] = (-10, 5) is not in read-back form"},
        {R"({"adFillRate": 1.5})", "\"adFillRate\" must be a number in [0, 1]"},
        {R"({"adLoadLatencyMs": -1})", "\"adLoadLatencyMs\" must be a whole number in [0, 60000]"},
        {R"({"analyticsEventFile": ""})", "\"analyticsEventFile\" must name a file"},
        {R"({"hudShowDelay": -1})", "\"hudShowDelay\" must be a number in [0, 60]"},
        {R"({"adOffline": "yes"})", "\"adOffline\" must be true or false"},
        {R"({"adUnitIdRewarded": null})", "\"adUnitIdRewarded\" must be a string"},
        {R"({"storeUrl": ""})", "\"storeUrl\" must be an http:// or https:// address without spaces"},
        {R"({"storeUrl": "file:///etc/passwd"})", "\"storeUrl\" must be an http:// or https:// address"},
        {R"({"storeUrl": "--help"})", "\"storeUrl\" must be an http:// or https:// address"},
        {R"({"storeUrl": "https://"})", "\"storeUrl\" must be an http:// or https:// address"},
        {R"({"storeUrl": "https://example.com/a b"})", "\"storeUrl\" must be an http:// or https:// address"},
        {R"({"askConsent": "yes"})", "\"askConsent\" must be true or false"},
        {R"({"socialPageUrl": "ftp://example.com"})",
         "\"socialPageUrl\" must be an http:// or https:// address"},
        {R"({"microblogUrl": 7})", "\"microblogUrl\" must be a string"},
        {R"({"extraLinkUrl": ""})", "\"extraLinkUrl\" must be an http:// or https:// address"},
        {R"({"privacyPolicyUrl": "https://example.com/ privacy"})",
         "\"privacyPolicyUrl\" must be an http:// or https:// address"},
        {R"({"limitFrameRate": 60})", "\"limitFrameRate\" must be true or false"},
        {R"({"sensitivity": 1e400})",
         "is not valid JSON at line 1, column 21: number overflow parsing '1e400'"},
        {R"([1, 2])", "must hold one JSON object of settings"},
    };
    SettingsFile file;
    for (const Case& c : cases) {
        ExpectRefused(file, c.text, c.expected);
    }
}

TEST(SceneSettings, InvalidJsonIsAnErrorAtItsLineAndColumn) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The columns can be counted by hand. In the first text the comma is at 19 and the unexpected
    // brace at 20. In "fast" the f is at 16, and the s at 18 is the first letter that cannot
    // belong to "false". In the last text x is the 20th character but the 21st byte, as the
    // accented letter takes two bytes.
    const Case cases[] = {
        {R"({"sensitivity": 10,})",
         "is not valid JSON at line 1, column 20: syntax error while parsing object key - unexpected '}'"},
        {"{\n  \"targetAngles\": [[0, 0]],\n  \"fadeSpeed\": fast\n}",
         "is not valid JSON at line 3, column 18: syntax error while parsing value - invalid literal"},
        // The end of the file is the place after its last character.
        {"{\n  \"fadeSpeed\": 1.5\n", "is not valid JSON at line 3, column 1: syntax error"},
        {"", "is not valid JSON at line 1, column 1: syntax error"},
        // Columns count characters, as an editor shows them, not bytes.
        {"{\"keyPrefix\": \"\xC3\xA9\", x}", "is not valid JSON at line 1, column 20: syntax error"},
    };
    SettingsFile file;
    for (const Case& c : cases) {
        ExpectRefused(file, c.text, c.expected);
    }
}

TEST(SceneSettings, SettingsThatLeaveNoTargetAngleAreRefused) {
    // A list left out and an empty list must give the same message, and other valid keys do not
    // make up for it.
    const char* const texts[] = {
        R"({})",
        R"({"sensitivity": 120, "solveThreshold": 0.5})",
        R"({"targetAngles": []})",
    };
    SettingsFile file;
    for (const char* text : texts) {
        ExpectRefused(file, text,
                      "\"targetAngles\" must be a list of at least one [pitch, yaw] entry; without one no "
                      "picture can be solved");
    }
}

// Values that overflow or vanish on the way to their stored type are caught there, and every number has
// bounds that keep its component working.
TEST(SceneSettings, NumbersOutsideTheirBoundsAreRefused) {
    struct Case {
        const char* members;
        const char* expected;
    };
    // 1e-50 becomes 0 as a float, which the open lower bound of solveThreshold excludes, and 1e300
    // is beyond the float range although it parses as a double. 18446744073709551615 is the
    // largest unsigned 64-bit number and would turn into -1 if forced into a signed one. Many
    // other cases lie just past a bound, such as 3601 for 3600.
    const Case cases[] = {
        {R"("sensitivity": 1e-50)", "\"sensitivity\" must be a number in [1, 3600]"},
        {R"("sensitivity": 1e300)", "\"sensitivity\" must be a number in [1, 3600]"},
        {R"("sensitivity": 3601)", "\"sensitivity\" must be a number in [1, 3600]"},
        {R"("solveThreshold": 1e-50)", "\"solveThreshold\" must be a number in (0, 3.5]"},
        {R"("solveThreshold": 3.6)", "\"solveThreshold\" must be a number in (0, 3.5]"},
        {R"("fadeSpeed": 0.04)", "\"fadeSpeed\" must be a number in [0.05, 1000]"},
        {R"("fadeSpeed": 1e300)", "\"fadeSpeed\" must be a number in [0.05, 1000]"},
        {R"("hudShowDelay": 1e300)", "\"hudShowDelay\" must be a number in [0, 60]"},
        {R"("hudShowDelay": 61)", "\"hudShowDelay\" must be a number in [0, 60]"},
        {R"("hintDelay": -1)", "\"hintDelay\" must be a number in [0, 600]"},
        {R"("hintDelay": 601)", "\"hintDelay\" must be a number in [0, 600]"},
        {R"("adRequestTimeout": 0.5)", "\"adRequestTimeout\" must be a number in [1, 3600]"},
        {R"("adRequestTimeout": 3601)", "\"adRequestTimeout\" must be a number in [1, 3600]"},
        {R"("frameInterval": 0.009)", "\"frameInterval\" must be a number in [0.01, 10]"},
        {R"("frameInterval": 10.5)", "\"frameInterval\" must be a number in [0.01, 10]"},
        {R"("loadDelay": -0.5)", "\"loadDelay\" must be a number in [0, 60]"},
        {R"("loadDelay": 61)", "\"loadDelay\" must be a number in [0, 60]"},
        {R"("adFillRate": -0.1)", "\"adFillRate\" must be a number in [0, 1]"},
        {R"("adLoadLatencyMs": 60001)", "\"adLoadLatencyMs\" must be a whole number in [0, 60000]"},
        {R"("targetFrameRate": 1001)", "\"targetFrameRate\" must be a whole number in [0, 1000]"},
        {R"("targetFrameRate": -1)", "\"targetFrameRate\" must be a whole number in [0, 1000]"},
        {R"("firstRateLevel": 0)", "\"firstRateLevel\" must be a whole number in [1, 1000000]"},
        {R"("firstRateLevel": 1000001)", "\"firstRateLevel\" must be a whole number in [1, 1000000]"},
        {R"("firstRateLevel": 18446744073709551615)",
         "\"firstRateLevel\" must be a whole number in [1, 1000000]"},
        {R"("clusterChance": 101)", "\"clusterChance\" must be a whole number in [0, 100]"},
        {R"("clusterChance": -1)", "\"clusterChance\" must be a whole number in [0, 100]"},
        {R"("clusterChanceStep": 101)", "\"clusterChanceStep\" must be a whole number in [1, 100]"},
        {R"("targetAngles": [[1e300, 0]])", "\"targetAngles\" entry 0 must be [pitch, yaw] in degrees"},
        // Read back as a float the yaw is 360, one full turn, which a read-back angle never is.
        {R"("targetAngles": [[0, 359.99999999]])", "\"targetAngles\" has an invalid entry: targetAngles[0]"},
    };
    SettingsFile file;
    for (const Case& c : cases) {
        // Solvable adds a valid angle list, so the member under test is the reason for the
        // refusal.
        ExpectRefused(file, Solvable(c.members), c.expected);
    }
}

TEST(SceneSettings, TheBoundsThemselvesAreAllowed) {
    SettingsFile file;
    SceneSettings low;
    const DataResult lowLoaded =
        file.Load(Solvable(R"("sensitivity": 1, "solveThreshold": 1e-6, "fadeSpeed": 0.05,
                              "hudShowDelay": 0, "adFillRate": 0, "adLoadLatencyMs": 0,
                              "targetFrameRate": 0, "firstRateLevel": 1, "clusterChance": 0,
                              "clusterChanceStep": 1, "frameInterval": 0.01, "loadDelay": 0)"),
                  low);
    ASSERT_TRUE(lowLoaded.ok) << lowLoaded.error;
    EXPECT_EQ(low.sensitivity, 1);
    // The stored value is a float, so it is compared with a float literal; the double 1e-6 is a
    // slightly different number.
    EXPECT_EQ(low.solveThreshold, 1e-6f);
    EXPECT_EQ(low.fadeSpeed, 0.05f);
    EXPECT_EQ(low.firstRateLevel, 1);
    EXPECT_EQ(low.clusterChanceStep, 1);
    EXPECT_EQ(low.frameInterval, 0.01f);
    EXPECT_EQ(low.loadDelay, 0);

    // A fresh object, so no value from the low load can pass for one from this load.
    SceneSettings high;
    const DataResult highLoaded =
        file.Load(Solvable(R"("sensitivity": 3600, "solveThreshold": 3.5, "fadeSpeed": 1000,
                              "hudShowDelay": 60, "adFillRate": 1, "adLoadLatencyMs": 60000,
                              "targetFrameRate": 1000, "firstRateLevel": 1000000, "clusterChance": 100,
                              "clusterChanceStep": 100, "frameInterval": 10, "loadDelay": 60)"),
                  high);
    ASSERT_TRUE(highLoaded.ok) << highLoaded.error;
    EXPECT_EQ(high.sensitivity, 3600);
    EXPECT_EQ(high.solveThreshold, 3.5f);
    EXPECT_EQ(high.adLoadLatencyMs, 60000);
    EXPECT_EQ(high.firstRateLevel, 1000000);
    EXPECT_EQ(high.clusterChance, 100);
    EXPECT_EQ(high.frameInterval, 10);
    EXPECT_EQ(high.loadDelay, 60);
}

TEST(SceneSettings, TheEventFileIsAPlainNameInsideTheDataFolder) {
    const char* const refused[] = {
        R"("/home/player/.profile")",
        R"("../escape.jsonl")",
        R"("logs/events.jsonl")",
        R"("logs\\events.jsonl")",
        R"("..")",
        R"(".")",
        R"("/")",
        R"("events\u0000/x")",
    };
    SettingsFile file;
    for (const char* name : refused) {
        ExpectRefused(file, Solvable(std::string(R"("analyticsEventFile": )") + name),
                      "\"analyticsEventFile\" must be a plain file name inside the data folder");
    }
    // Leading dots are allowed: only the whole names "." and ".." are refused, so a test for a
    // ".." prefix would wrongly reject "..events". These names are bare, and the quotes are added
    // below.
    for (const char* name : {"events.jsonl", "..events", ".events"}) {
        SceneSettings settings;
        const DataResult loaded =
            file.Load(Solvable(std::string(R"("analyticsEventFile": ")") + name + "\""), settings);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        EXPECT_EQ(settings.analyticsEventFile, std::filesystem::path(name));
    }
}

TEST(SceneSettings, AFailedValueAfterGoodOnesLeavesTheSettingsAsTheyWere) {
    SettingsFile file;
    SceneSettings settings;
    const DataResult loaded =
        file.Load(R"({"keyPrefix": "new_", "sensitivity": 50, "fadeSpeed": 0})", settings);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find("\"fadeSpeed\""), std::string::npos) << loaded.error;
    EXPECT_EQ(settings.keyPrefix, std::nullopt);
    EXPECT_EQ(settings.sensitivity, std::nullopt);
}

TEST(SceneSettings, AMissingFileIsAnError) {
    TempFolder folder;
    SceneSettings settings;
    const DataResult loaded = SceneSettings::Load(folder.path() / "absent.json", settings);
    EXPECT_FALSE(loaded.ok);
    EXPECT_EQ(loaded.error, (folder.path() / "absent.json").string() + ": cannot be opened");
}
