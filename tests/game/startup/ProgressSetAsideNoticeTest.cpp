#include "engine/objects/GameObject.h"
#include "game/panels/Notice.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using testing_support::MainSceneRun;
using testing_support::ScopedEnvironmentVariable;
using testing_support::TempFolder;

namespace {

const game::Notice& TheNotice() {
    const auto* notice = engine::FindFirstObjectByType<game::Notice>();
    EXPECT_NE(notice, nullptr);
    return *notice;
}

bool NoticeShown() {
    return TheNotice().panel->Group().alpha == 1;
}

} // namespace

// A store that cannot be read is set aside by the store and a fresh one started; the main scene tells the
// player so, in the device's language, on that start only.
TEST(ProgressSetAsideNotice, TellsThePlayerOnceInTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"ru", "Сохранённый прогресс не удалось прочитать. Он отложен в сторону, игра начата заново."},
        {"en", "Saved progress could not be read. It was set aside, and the game starts afresh."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const ScopedEnvironmentVariable language("LANGUAGE", c.language);
        const TempFolder folder;
        std::ofstream(folder.path() / "store.sqlite") << std::string(3000, 'Z');
        {
            MainSceneRun game(folder.path());
            EXPECT_TRUE(game.run.StepUntil(NoticeShown, 120));
            EXPECT_EQ(TheNotice().label->text, c.text);
        }
        MainSceneRun next(folder.path());
        next.run.Step(120);
        EXPECT_FALSE(NoticeShown()) << "the next start finds the fresh store";
        EXPECT_EQ(TheNotice().label->text, "");
    }
}
