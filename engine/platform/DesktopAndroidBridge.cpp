/*
 * Models Java objects as shared records reached through integer handles. A share builds an Intent
 * with NewObject and its setters, wraps it with createChooser, and passes the chooser to
 * startActivity on the object from CurrentActivity. StartActivity then copies what the intent
 * carried into lastStarted. Every object returned adds an entry to handles, which stays until the
 * caller releases it, including the ones returned by setters.
 */
#include "engine/platform/DesktopAndroidBridge.h"

#include "engine/runtime/Log.h"

namespace engine {

namespace {

constexpr const char* IntentClass = "android.content.Intent";
constexpr const char* UriClass = "android.net.Uri";

// The values Android gives these constants.
const std::map<std::string, std::string>& IntentStrings() {
    // Extras are stored under these values, and StartActivity looks two of them up by the same
    // text, so the two places must agree.
    static const std::map<std::string, std::string> strings{{"ACTION_SEND", "android.intent.action.SEND"},
                                                            {"EXTRA_STREAM", "android.intent.extra.STREAM"},
                                                            {"EXTRA_TEXT", "android.intent.extra.TEXT"}};
    return strings;
}

} // namespace

// Ids count up from 1 and are not reused, so a released id does not come to name another object.
// Handing out one object twice gives two ids; releasing one leaves the other valid.
JavaObject DesktopAndroidBridge::Hand(ModelledObject object) {
    const JavaObject handle{nextId++};
    handles.emplace(handle.id, std::move(object));
    return handle;
}

DesktopAndroidBridge::ModelledObject DesktopAndroidBridge::Find(JavaObject object) const {
    const auto found = handles.find(object.id);
    return found == handles.end() ? nullptr : found->second;
}

// A Uri passed as an argument reads as its text, so an extra holding one records the address.
std::string DesktopAndroidBridge::TextOf(const JavaValue& value) const {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    // A handle that is not held, or an object without text such as an Intent, reads as an empty
    // string.
    const ModelledObject object = Find(std::get<JavaObject>(value));
    return object ? object->text : std::string();
}

void DesktopAndroidBridge::Unknown(const std::string& what) const {
    Log::Error("Android bridge (desktop): " + what + " is not modelled; it returns none");
}

// Only an Intent can be constructed; a Uri comes from parse.
JavaObject DesktopAndroidBridge::NewObject(const std::string& className) {
    if (className != IntentClass) {
        Unknown("new " + className);
        return {};
    }
    return Hand(std::make_shared<Modelled>(Modelled{className, {}, {}, {}}));
}

// A new handle each time, to be released like any other, but always to the same object, which Call
// recognises by pointer.
JavaObject DesktopAndroidBridge::CurrentActivity() {
    return Hand(activity);
}

// Drops one handle; the object itself goes with its last owner. An id that is not held is ignored.
void DesktopAndroidBridge::Release(JavaObject object) {
    handles.erase(object.id);
}

std::string DesktopAndroidBridge::GetStaticString(const std::string& className, const std::string& field) {
    const auto found = IntentStrings().find(field);
    if (className != IntentClass || found == IntentStrings().end()) {
        Unknown(className + "." + field);
        return {};
    }
    return found->second;
}

JavaObject DesktopAndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                            const std::vector<JavaValue>& arguments) {
    if (className == UriClass && method == "parse" && arguments.size() == 1) {
        return Hand(std::make_shared<Modelled>(Modelled{className, {}, TextOf(arguments[0]), {}}));
    }
    // The chooser shares the offered intent instead of copying it, so the intent survives the
    // release of its handles, and changes made to it before startActivity still count.
    if (className == IntentClass && method == "createChooser" && arguments.size() == 2 &&
        std::holds_alternative<JavaObject>(arguments[0])) {
        Modelled chooser{className, {}, {}, Find(std::get<JavaObject>(arguments[0]))};
        chooser.intent.chooserTitle = TextOf(arguments[1]);
        return Hand(std::make_shared<Modelled>(std::move(chooser)));
    }
    Unknown(className + "." + method);
    return {};
}

void DesktopAndroidBridge::StartActivity(const Modelled& chooser) {
    // An intent started without a chooser is recorded as it is. With one, the contents come from
    // the offered intent and only the title from the chooser.
    SentIntent sent = chooser.offered ? chooser.offered->intent : chooser.intent;
    sent.chooserTitle = chooser.intent.chooserTitle;
    // Indexing adds an empty entry for a missing extra. That happens in the copy, so the game's
    // intent is unchanged, but lastStarted holds both keys either way.
    Log::Info("Android bridge (desktop): share sheet \"" + sent.chooserTitle + "\", " + sent.type + " " +
              sent.extras["android.intent.extra.STREAM"] + ", text \"" +
              sent.extras["android.intent.extra.TEXT"] + "\"");
    lastStarted = std::move(sent);
    ++startedCount;
}

JavaObject DesktopAndroidBridge::Call(JavaObject object, const std::string& method,
                                      const std::vector<JavaValue>& arguments) {
    const ModelledObject target = Find(object);
    // Tested before the Intent check below, which the activity's class would fail.
    if (target == activity && method == "startActivity" && arguments.size() == 1 &&
        std::holds_alternative<JavaObject>(arguments[0])) {
        const ModelledObject chooser = Find(std::get<JavaObject>(arguments[0]));
        // A handle that is not held still counts as a start, recorded with empty fields.
        StartActivity(chooser ? *chooser : Modelled{});
        return {};
    }
    if (!target || target->className != IntentClass) {
        Unknown(method + " on an object it did not make");
        return {};
    }
    // The argument count is part of the match: setAction with two arguments is reported as
    // unknown.
    if (method == "setAction" && arguments.size() == 1) {
        target->intent.action = TextOf(arguments[0]);
    } else if (method == "setType" && arguments.size() == 1) {
        target->intent.type = TextOf(arguments[0]);
    } else if (method == "putExtra" && arguments.size() == 2) {
        target->intent.extras[TextOf(arguments[0])] = TextOf(arguments[1]);
    } else {
        Unknown("Intent." + method);
        return {};
    }
    // As in Java, the setters return the intent itself.
    return Hand(target);
}

} // namespace engine
