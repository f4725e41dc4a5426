/*
 * Turns each byte into one or two UTF-8 bytes, so no input is refused.
 */
#include "mobile/QVAppNetwork/util/Latin1.h"

namespace mobile {

std::string latin1ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // The top two bits go first, then the low six: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace mobile
