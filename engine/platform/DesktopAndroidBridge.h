#pragma once

#include "engine/platform/AndroidBridge.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What an intent carried when an activity was started with it.
struct SentIntent {
    std::string action;
    std::string type;
    std::map<std::string, std::string> extras;
    // For a chooser: its title; the intent above is the one it offers.
    std::string chooserTitle;
};

// The desktop stand-in for the Android bridge. It models the few classes the game uses,
// android.content.Intent (its ACTION_SEND, EXTRA_STREAM and EXTRA_TEXT, setAction, putExtra, setType,
// createChooser), android.net.Uri (parse) and the activity (startActivity), and records the intent an
// activity was last started with, logging each. Anything else is logged as unknown and returns none.
// As on a device, every object a call returns comes with a handle of its own (an Intent's setters return
// the intent under a new one), which names it until released; an object lives while a handle or another
// object holds it.
class DesktopAndroidBridge : public AndroidBridge {
public:
    JavaObject NewObject(const std::string& className) override;
    std::string GetStaticString(const std::string& className, const std::string& field) override;
    JavaObject CallStatic(const std::string& className, const std::string& method,
                          const std::vector<JavaValue>& arguments) override;
    JavaObject Call(JavaObject object, const std::string& method,
                    const std::vector<JavaValue>& arguments) override;
    JavaObject CurrentActivity() override;
    void Release(JavaObject object) override;
    bool HasShareSheet() const override { return false; }

    // The intent of the latest startActivity, none before the first.
    const SentIntent* lastStartedIntent() const { return lastStarted ? &*lastStarted : nullptr; }
    int startedIntentCount() const { return startedCount; }
    // Handles handed out and not yet released.
    std::size_t heldObjects() const { return handles.size(); }

private:
    struct Modelled {
        std::string className;
        SentIntent intent;
        // A Uri's text.
        std::string text;
        // A chooser's intent.
        std::shared_ptr<const Modelled> offered;
    };
    using ModelledObject = std::shared_ptr<Modelled>;

    JavaObject Hand(ModelledObject object);
    ModelledObject Find(JavaObject object) const;
    std::string TextOf(const JavaValue& value) const;
    void Unknown(const std::string& what) const;
    void StartActivity(const Modelled& chooser);

    std::map<int, ModelledObject> handles;
    int nextId = 1;
    const ModelledObject activity = std::make_shared<Modelled>(Modelled{"android.app.Activity", {}, {}, {}});
    std::optional<SentIntent> lastStarted;
    int startedCount = 0;
};

} // namespace engine
