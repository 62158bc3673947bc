/*
 * Turns a mangled type name into the bare class name, so "game::SaveManager" becomes
 * "SaveManager"; a name that cannot be demangled is used as given.
 */
#include "game/core/Singleton.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace game {

std::string ShortTypeName(const char* mangledName) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : mangledName;
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace game
