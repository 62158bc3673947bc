#pragma once

#include "game/core/Singleton.h"

#include <string>

namespace game {

// Which slot the developer inspector reads and writes; no game code looks at it.
enum class DebugValueKind { Integer = 0, Float = 1, String = 2 };

// The game's access to the persistent store: every key gets keyPrefix in front, and disableSaving turns
// writes off (reads are unaffected). The first SaveManager to wake in a run survives scene loads; any later
// one destroys its own object.
class SaveManager : public Singleton<SaveManager> {
public:
    DebugValueKind debugValueKind = DebugValueKind::Integer;
    bool disableSaving = false;
    std::string keyPrefix;
    std::string debugKey;
    std::string debugValue;

    static std::string KeyPrefix();
    static int GetInt(const std::string& key, int defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void Set(const std::string& key, int value);
    static void Set(const std::string& key, float value);
    static void Set(const std::string& key, const std::string& value);
    static void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
    // Anything else (a bool, a double) must be converted by the caller on purpose.
    template <class T> static void Set(const std::string& key, T value) = delete;
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    // Developer operations on this component, with its own keyPrefix; they write even with saving off.
    void DebugCreateKey(const std::string& key, int value);
    void DebugCreateKey(const std::string& key, float value);
    void DebugCreateKey(const std::string& key, const std::string& value);
    // Logs the stored value read as T (int, float or std::string).
    template <class T> void DebugPrintKey(const std::string& key);
    void DebugDeleteKey(const std::string& key);

protected:
    void Awake() override;

private:
    // The run in which a SaveManager first woke; a new engine is a new run.
    static inline int aliveInRun = 0;
    static bool instanceAlive();
};

} // namespace game
