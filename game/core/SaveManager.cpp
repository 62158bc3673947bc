/*
 * Puts the key prefix in front of every name and passes the call on to KeyValueStore. The static
 * functions fetch the prefix through Instance() on each call, so a changed keyPrefix applies from
 * the next access, and values saved under the old one are no longer found by the same key. The Set
 * overloads also ask Instance() for disableSaving. The Debug methods skip Instance() and use the
 * fields of the component they are called on.
 */
#include "game/core/SaveManager.h"

#include "engine/core/NumberFormat.h"
#include "engine/runtime/Log.h"
#include "engine/store/KeyValueStore.h"

#include <type_traits>

namespace game {

using engine::KeyValueStore;
using engine::Log;

// May create a SaveManager as a side effect, since Instance() adds one when the loaded scenes have
// none. With keyPrefix "a_", the key "Sound" is stored as "a_Sound".
std::string SaveManager::KeyPrefix() {
    return Instance().keyPrefix;
}

int SaveManager::GetInt(const std::string& key, int defaultValue) {
    return KeyValueStore::GetInt(KeyPrefix() + key, defaultValue);
}

float SaveManager::GetFloat(const std::string& key, float defaultValue) {
    return KeyValueStore::GetFloat(KeyPrefix() + key, defaultValue);
}

std::string SaveManager::GetString(const std::string& key, const std::string& defaultValue) {
    return KeyValueStore::GetString(KeyPrefix() + key, defaultValue);
}

// With saving off the value is dropped without a log line or a result, so callers cannot tell from
// the call that nothing was stored.
void SaveManager::Set(const std::string& key, int value) {
    if (!Instance().disableSaving) {
        KeyValueStore::SetInt(KeyPrefix() + key, value);
    }
}

void SaveManager::Set(const std::string& key, float value) {
    if (!Instance().disableSaving) {
        KeyValueStore::SetFloat(KeyPrefix() + key, value);
    }
}

void SaveManager::Set(const std::string& key, const std::string& value) {
    if (!Instance().disableSaving) {
        KeyValueStore::SetString(KeyPrefix() + key, value);
    }
}

bool SaveManager::HasKey(const std::string& key) {
    return KeyValueStore::HasKey(KeyPrefix() + key);
}

// Not held back by disableSaving, unlike Set: a delete reaches the store even with saving off.
void SaveManager::DeleteKey(const std::string& key) {
    KeyValueStore::DeleteKey(KeyPrefix() + key);
}

// Uses this component's keyPrefix, not KeyPrefix(), so on a second SaveManager with another prefix
// it writes a different key from the one the game reads.
void SaveManager::DebugCreateKey(const std::string& key, int value) {
    KeyValueStore::SetInt(keyPrefix + key, value);
    Log::Info("Ключ создан");
}

void SaveManager::DebugCreateKey(const std::string& key, float value) {
    KeyValueStore::SetFloat(keyPrefix + key, value);
    Log::Info("Ключ создан");
}

void SaveManager::DebugCreateKey(const std::string& key, const std::string& value) {
    KeyValueStore::SetString(keyPrefix + key, value);
    Log::Info("Ключ создан");
}

namespace {
// if constexpr keeps just one return in each instantiation; with a plain if, the string branch
// would not compile for int or float.
template <class T> T ReadAs(const std::string& fullKey) {
    if constexpr (std::is_same_v<T, int>) {
        return KeyValueStore::GetInt(fullKey, 0);
    } else if constexpr (std::is_same_v<T, float>) {
        return KeyValueStore::GetFloat(fullKey, 0.0f);
    } else {
        return KeyValueStore::GetString(fullKey, "");
    }
}
} // namespace

template <class T> void SaveManager::DebugPrintKey(const std::string& key) {
    const std::string fullKey = keyPrefix + key;
    // Checked first because the read falls back to 0 or an empty string, which would make a
    // missing key look like a stored value.
    if (!KeyValueStore::HasKey(fullKey)) {
        Log::Info("Такого ключа не существует");
        return;
    }
    const T value = ReadAs<T>(fullKey);
    if constexpr (std::is_same_v<T, std::string>) {
        Log::Info(value);
    } else if constexpr (std::is_same_v<T, int>) {
        Log::Info(std::to_string(value));
    } else {
        Log::Info(engine::FormatNumber(value));
    }
}

// The template's body is in this file, so other files can use only the types instantiated here.
template void SaveManager::DebugPrintKey<int>(const std::string& key);
template void SaveManager::DebugPrintKey<float>(const std::string& key);
template void SaveManager::DebugPrintKey<std::string>(const std::string& key);

void SaveManager::DebugDeleteKey(const std::string& key) {
    const std::string fullKey = keyPrefix + key;
    if (!KeyValueStore::HasKey(fullKey)) {
        Log::Info("Такого ключа не существует");
        return;
    }
    KeyValueStore::DeleteKey(fullKey);
    Log::Info("Ключ удалён");
}

// Compares run ids instead of keeping a flag: the static outlives an engine, and a flag left set
// would make the first SaveManager of the next run destroy itself.
bool SaveManager::instanceAlive() {
    return aliveInRun == engine::World::runId();
}

// The check has to come before aliveInRun is set, or the first component would take itself for a
// duplicate. The early return keeps a duplicate from being marked to survive scene loads.
void SaveManager::Awake() {
    if (instanceAlive()) {
        engine::Destroy(gameObject());
        return;
    }
    aliveInRun = engine::World::runId();
    engine::DontDestroyOnLoad(gameObject());
}

} // namespace game
