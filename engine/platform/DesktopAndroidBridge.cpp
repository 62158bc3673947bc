#include "engine/platform/DesktopAndroidBridge.h"

#include "engine/runtime/Log.h"

namespace engine {

namespace {

constexpr const char* IntentClass = "android.content.Intent";
constexpr const char* UriClass = "android.net.Uri";

// The values Android gives these constants.
const std::map<std::string, std::string>& IntentStrings() {
    static const std::map<std::string, std::string> strings{{"ACTION_SEND", "android.intent.action.SEND"},
                                                            {"EXTRA_STREAM", "android.intent.extra.STREAM"},
                                                            {"EXTRA_TEXT", "android.intent.extra.TEXT"}};
    return strings;
}

} // namespace

JavaObject DesktopAndroidBridge::Add(Modelled object) {
    const JavaObject handle{nextId++};
    objects.emplace(handle.id, std::move(object));
    return handle;
}

DesktopAndroidBridge::Modelled* DesktopAndroidBridge::Find(JavaObject object) {
    const auto found = objects.find(object.id);
    return found == objects.end() ? nullptr : &found->second;
}

// A Uri passed as an argument reads as its text, so an extra holding one records the address.
std::string DesktopAndroidBridge::TextOf(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    const Modelled* object = Find(std::get<JavaObject>(value));
    return object ? object->text : std::string();
}

void DesktopAndroidBridge::Unknown(const std::string& what) const {
    Log::Error("Android bridge (desktop): " + what + " is not modelled; it returns none");
}

JavaObject DesktopAndroidBridge::NewObject(const std::string& className) {
    if (className != IntentClass) {
        Unknown("new " + className);
        return {};
    }
    return Add({className, {}, {}, {}});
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
        return Add({className, {}, TextOf(arguments[0]), {}});
    }
    if (className == IntentClass && method == "createChooser" && arguments.size() == 2 &&
        std::holds_alternative<JavaObject>(arguments[0])) {
        Modelled chooser{className, {}, {}, std::get<JavaObject>(arguments[0])};
        chooser.intent.chooserTitle = TextOf(arguments[1]);
        return Add(std::move(chooser));
    }
    Unknown(className + "." + method);
    return {};
}

JavaObject DesktopAndroidBridge::Call(JavaObject object, const std::string& method,
                                      const std::vector<JavaValue>& arguments) {
    if (object == activity && method == "startActivity" && arguments.size() == 1 &&
        std::holds_alternative<JavaObject>(arguments[0])) {
        const Modelled* chooser = Find(std::get<JavaObject>(arguments[0]));
        const Modelled* offered = chooser ? Find(chooser->target) : nullptr;
        SentIntent sent = offered ? offered->intent : (chooser ? chooser->intent : SentIntent{});
        sent.chooserTitle = chooser ? chooser->intent.chooserTitle : std::string();
        started.push_back(sent);
        Log::Info("Android bridge (desktop): share sheet \"" + sent.chooserTitle + "\", " + sent.type + " " +
                  sent.extras["android.intent.extra.STREAM"] + ", text \"" +
                  sent.extras["android.intent.extra.TEXT"] + "\"");
        return {};
    }
    Modelled* target = Find(object);
    if (!target || target->className != IntentClass) {
        Unknown(method + " on an object it did not make");
        return {};
    }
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
    return object;
}

} // namespace engine
