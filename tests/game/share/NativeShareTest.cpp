#include "game/share/NativeShare.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Android.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/runtime/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/settings/LocalizationBase.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A share component with the game's suffix on the desktop bridge, which records what a device is sent.
// StepSeconds answers the frames' captures as a backend does, written or, given captureError, not.
struct Sharing : ::testing::Test {
    testing_support::TestEngine run;
    DesktopAndroidBridge* bridge = nullptr;
    game::NativeShare* share = GameObject::Create("Share")->AddComponent<game::NativeShare>();

    Sharing() {
        auto installed = std::make_unique<DesktopAndroidBridge>();
        bridge = installed.get();
        Android::SetBridge(std::move(installed));
        share->messageSuffix = "Pixel Cloud";
    }
    void StepSeconds(float seconds) {
        for (int frame = 0; frame <= static_cast<int>(seconds * 60); ++frame) {
            run.Step();
            std::vector<ScreenCapture::Request> requests;
            ScreenCapture::TakePending(requests);
            for (const ScreenCapture::Request& request : requests) {
                ScreenCapture::Finish(request, captureError);
                ++captures;
            }
        }
    }

    std::string captureError;
    int captures = 0;
};

} // namespace

TEST_F(Sharing, TheIntentCarriesTheScreenshotAndTheMessageInTheDevicesLanguage) {
    struct Case {
        Language language;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {Language::Russian, "Я создал это в приложении Pixel Cloud", "Куда отправить?"},
        {Language::English, "I created this in the application Pixel Cloud", "Where to send?"}};
    for (const Case& c : cases) {
        DeviceLanguage::SetOverride(c.language);
        share->Share();
        StepSeconds(1.5f);
        ASSERT_TRUE(bridge->lastStartedIntent());
        const SentIntent& sent = *bridge->lastStartedIntent();
        EXPECT_EQ(sent.action, "android.intent.action.SEND");
        EXPECT_EQ(sent.type, "image/png") << "the file's own type";
        EXPECT_EQ(sent.extras.at("android.intent.extra.TEXT"), c.text);
        EXPECT_EQ(sent.extras.at("android.intent.extra.STREAM"),
                  "file://" + (Application::persistentDataPath() / "screenshot.png").string());
        EXPECT_EQ(sent.chooserTitle, c.title);
        EXPECT_FALSE(share->isSharing);
    }
    DeviceLanguage::SetOverride(std::nullopt);
}

// A real ad network draws its views outside the game's frame, so the shared image holds none of the
// simulated ones.
TEST_F(Sharing, TwoPressesWithinASecondShareOnceAndTheCaptureIsTwiceTheScreenWithoutAds) {
    share->Share();
    run.Step();
    ASSERT_EQ(ScreenCapture::pending().size(), 1u);
    EXPECT_EQ(ScreenCapture::pending().front().superSize, 2);
    EXPECT_EQ(ScreenCapture::pending().front().adOverlay, AdOverlayInCapture::Omitted);
    EXPECT_EQ(ScreenCapture::pending().front().path, Application::persistentDataPath() / "screenshot.png");
    share->Share();
    StepSeconds(1.5f);
    EXPECT_EQ(bridge->startedIntentCount(), 1);
    share->Share();
    StepSeconds(1.5f);
    EXPECT_EQ(bridge->startedIntentCount(), 2) << "a press after the share has ended shares again";
}

TEST_F(Sharing, TheEditorWritesTheCaptureAndOpensNoSheet) {
    Application::isEditor = true;
    share->Share();
    StepSeconds(1);
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(bridge->startedIntentCount(), 0);
    EXPECT_FALSE(share->isSharing);
    Application::isEditor = false;
}

TEST_F(Sharing, AShareStoppedWithItsObjectDoesNotBlockTheNext) {
    share->Share();
    run.Step();
    share->gameObject()->SetActive(false);
    run.Step();
    share->gameObject()->SetActive(true);
    EXPECT_FALSE(share->isSharing);
    share->Share();
    StepSeconds(1.5f);
    EXPECT_EQ(bridge->startedIntentCount(), 1);
}

// On the desktop, without a share sheet, the notice says that the screenshot was saved, or that it could
// not be written; where it went is logged. A screenshot that was not written is never shared.
TEST_F(Sharing, TheNoticeSaysWhetherTheScreenshotWasWrittenAndOnlyAWrittenOneIsShared) {
    auto* texts = GameObject::Create("Texts")->AddComponent<game::LocalizationBase>();
    texts->elements = {{"NOTICE_SCREENSHOT_SAVED", "", "Saved."},
                       {"NOTICE_SCREENSHOT_FAILED", "", "Not saved."}};
    GameObject* panel = GameObject::Create("Notice");
    panel->AddComponent<CanvasGroup>();
    auto* notice = panel->AddComponent<game::Notice>();
    notice->panel = panel->AddComponent<game::CanvasGroupAnimation>();
    notice->label = panel->AddComponent<Text>();
    share->notice = notice;
    DeviceLanguage::SetOverride(Language::English);

    captureError = "the disk is full";
    share->Share();
    StepSeconds(1.5f);
    EXPECT_EQ(bridge->startedIntentCount(), 0);
    EXPECT_EQ(notice->label->text, "Not saved.");
    EXPECT_FALSE(share->isSharing);

    captureError.clear();
    share->Share();
    StepSeconds(1.5f);
    EXPECT_EQ(bridge->startedIntentCount(), 1);
    EXPECT_EQ(notice->label->text, "Saved.");
    EXPECT_TRUE(run.log().Contains("Screenshot saved: " +
                                   (Application::persistentDataPath() / "screenshot.png").string()));
    DeviceLanguage::SetOverride(std::nullopt);
}

// Every object a share is handed through the bridge is released once the share is done, so however often
// the player shares, the bridge holds nothing between shares and a long run's memory stays flat.
TEST_F(Sharing, ManySharesLeaveTheBridgeHoldingNothing) {
    for (int i = 0; i < 50; ++i) {
        share->Share();
        StepSeconds(1.5f);
    }
    EXPECT_EQ(bridge->startedIntentCount(), 50);
    EXPECT_EQ(bridge->heldObjects(), 0u);
    for (const LogLine& line : run.log().Lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.message;
    }
}
