#pragma once

#include "engine/platform/AndroidBridge.h"

#include <map>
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
// createChooser), android.net.Uri (parse) and the activity (startActivity), and records each intent an
// activity is started with, logging it. Anything else is logged as unknown and returns none.
class DesktopAndroidBridge : public AndroidBridge {
public:
    JavaObject NewObject(const std::string& className) override;
    std::string GetStaticString(const std::string& className, const std::string& field) override;
    JavaObject CallStatic(const std::string& className, const std::string& method,
                          const std::vector<JavaValue>& arguments) override;
    JavaObject Call(JavaObject object, const std::string& method,
                    const std::vector<JavaValue>& arguments) override;
    JavaObject CurrentActivity() override { return activity; }
    bool HasShareSheet() const override { return false; }

    const std::vector<SentIntent>& startedIntents() const { return started; }

private:
    struct Modelled {
        std::string className;
        SentIntent intent;
        // A Uri's text, or a chooser's intent.
        std::string text;
        JavaObject target;
    };

    JavaObject Add(Modelled object);
    Modelled* Find(JavaObject object);
    std::string TextOf(const JavaValue& value);
    void Unknown(const std::string& what) const;

    std::map<int, Modelled> objects;
    int nextId = 1;
    JavaObject activity = Add({"android.app.Activity", {}, {}, {}});
    std::vector<SentIntent> started;
};

} // namespace engine
