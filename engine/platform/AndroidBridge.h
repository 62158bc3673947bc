#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A Java object on the other side of the bridge, as a handle the bridge hands out; the empty handle is none.
struct JavaObject {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const JavaObject&) const = default;
};

// An argument of a Java call: a string or an object.
using JavaValue = std::variant<std::string, JavaObject>;

// The engine's bridge to the Android runtime, as far as the game uses it: new objects of named classes,
// their classes' static strings, and calls of methods and static methods with string and object arguments,
// on the main thread. The device implementation speaks JNI (docs/android.md); the desktop one records what
// a device would be sent.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual JavaObject NewObject(const std::string& className) = 0;
    virtual std::string GetStaticString(const std::string& className, const std::string& field) = 0;
    virtual JavaObject CallStatic(const std::string& className, const std::string& method,
                                  const std::vector<JavaValue>& arguments) = 0;
    virtual JavaObject Call(JavaObject object, const std::string& method,
                            const std::vector<JavaValue>& arguments) = 0;
    virtual JavaObject CurrentActivity() = 0;
    // Every handle a call above returns is the caller's to release once done with it (on a device it holds
    // a reference that keeps the Java object alive); it names nothing afterwards. Releasing none, or a
    // handle already released, does nothing.
    virtual void Release(JavaObject object) = 0;
    // Whether an activity started through the bridge shows the system's share sheet; the desktop has none,
    // so a game tells the player itself where a shared file went.
    virtual bool HasShareSheet() const = 0;
};

} // namespace engine
