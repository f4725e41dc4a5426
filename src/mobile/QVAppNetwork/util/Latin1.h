#pragma once

#include <string>

namespace mobile {

/// Reads bytes written as single-byte ISO-8859-1 text as UTF-8 text.
std::string latin1ToUtf8(const std::string& bytes);

} // namespace mobile
