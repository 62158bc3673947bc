/*
 * Turns a saved-value key into store calls. Get, Set, IsSet and Delete branch on the key's scope:
 * Prefixed goes through SaveManager, Bare goes straight to KeyValueStore under the name as it
 * stands. The Read and Write overloads make that choice for each value type, so the templates need
 * only one body. A pattern's At fills in the indices and hands back an ordinary SaveKey, which
 * then takes the same path.
 */
#include "game/core/SaveKeys.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/SaveManager.h"

#include <climits>

namespace game {

namespace {

using engine::KeyValueStore;

// Replaces the first occurrence only, and returns a pattern without the placeholder unchanged.
// "Puzzle{0}Part{1}" with "{0}" and 3 gives "Puzzle3Part{1}".
std::string Filled(std::string_view pattern, std::string_view placeholder, int index) {
    std::string name(pattern);
    if (const std::size_t at = name.find(placeholder); at != std::string::npos) {
        name.replace(at, placeholder.size(), std::to_string(index));
    }
    return name;
}

int Read(const std::string& name, KeyScope scope, int defaultValue) {
    return scope == KeyScope::Prefixed ? SaveManager::GetInt(name, defaultValue)
                                       : KeyValueStore::GetInt(name, defaultValue);
}

float Read(const std::string& name, KeyScope scope, float defaultValue) {
    return scope == KeyScope::Prefixed ? SaveManager::GetFloat(name, defaultValue)
                                       : KeyValueStore::GetFloat(name, defaultValue);
}

std::string Read(const std::string& name, KeyScope scope, const std::string& defaultValue) {
    return scope == KeyScope::Prefixed ? SaveManager::GetString(name, defaultValue)
                                       : KeyValueStore::GetString(name, defaultValue);
}

// A Prefixed write is dropped silently while SaveManager's disableSaving is on; a Bare write does
// not consult that switch.
void Write(const std::string& name, KeyScope scope, int value) {
    if (scope == KeyScope::Prefixed) {
        SaveManager::Set(name, value);
    } else {
        KeyValueStore::SetInt(name, value);
    }
}

void Write(const std::string& name, KeyScope scope, float value) {
    if (scope == KeyScope::Prefixed) {
        SaveManager::Set(name, value);
    } else {
        KeyValueStore::SetFloat(name, value);
    }
}

void Write(const std::string& name, KeyScope scope, const std::string& value) {
    if (scope == KeyScope::Prefixed) {
        SaveManager::Set(name, value);
    } else {
        KeyValueStore::SetString(name, value);
    }
}

} // namespace

// The type of defaultValue picks the Read overload. The key's own keyDefault plays no part here;
// the overload without arguments passes it in.
template <class T> T SaveKey<T>::Get(T defaultValue) const {
    return Read(keyName, keyScope, defaultValue);
}

template <class T> void SaveKey<T>::Set(T value) const {
    Write(keyName, keyScope, value);
}

template <class T> bool SaveKey<T>::IsSet() const {
    return keyScope == KeyScope::Prefixed ? SaveManager::HasKey(keyName) : KeyValueStore::HasKey(keyName);
}

// Deletes even while disableSaving is on, because SaveManager::DeleteKey does not check the
// switch.
template <class T> void SaveKey<T>::Delete() const {
    if (keyScope == KeyScope::Prefixed) {
        SaveManager::DeleteKey(keyName);
    } else {
        KeyValueStore::DeleteKey(keyName);
    }
}

// Fills "{0}" only, so a pattern that also has "{1}" needs the overload with two indices.
template <class T> SaveKey<T> SaveKeyPattern<T>::At(int first) const {
    return {Filled(pattern, "{0}", first), keyDefault, keyScope};
}

// The inner call puts in plain digits, so it cannot bring in a "{1}" for the outer call to match.
// At(2, 5) on "Puzzle{0}Part{1}" names the key "Puzzle2Part5".
template <class T> SaveKey<T> SaveKeyPattern<T>::At(int first, int second) const {
    return {Filled(Filled(pattern, "{0}", first), "{1}", second), keyDefault, keyScope};
}

// The member bodies are in this source file, so other files can link only against the types
// instantiated here. A key of a new type needs its own line, as well as Read and Write overloads
// that suit it.
template class SaveKey<int>;
template class SaveKey<float>;
template class SaveKey<std::string>;
template class SaveKeyPattern<int>;
template class SaveKeyPattern<std::string>;

int SaturatingIncrement(int count) {
    // Compared before adding, because INT_MAX + 1 is undefined behaviour for a signed int.
    return count == INT_MAX ? count : count + 1;
}

// An unset counter starts from its key's default: one with default -1 stores and returns 0 on the
// first call. The result is the computed count, not a re-read, so with saving off it is still one
// more than the stored value.
int Increment(const SaveKey<int>& counter) {
    const int count = SaturatingIncrement(counter.Get());
    counter.Set(count);
    return count;
}

} // namespace game
