#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The environment a test's child program starts with: this process's, less its display (a child is told
// how to draw by its entries or arguments), with the leak suppressions and the given "NAME=value" entries
// in force over anything of the same name.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& entries = {});
// Pointers to the texts, then a null, as posix_spawn and exec take them.
std::vector<char*> NullTerminated(std::vector<std::string>& strings);

} // namespace testing_support
