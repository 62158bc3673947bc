#pragma once

#include <string>

namespace engine {

// The shortest decimal text that reads back as the same number ("1.5", "0", "-0.25", "1e+20"). The one
// number formatter for logs, errors and written files, so a value reads the same everywhere.
std::string FormatNumber(double value);
// As above for a 32-bit float: the shortest text that a reader parsing it as a double and narrowing to
// float gets back bit for bit.
std::string FormatNumber(float value);

} // namespace engine
