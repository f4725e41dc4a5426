#pragma once

// Seeded damage for files: the same seed gives the same damaged inputs, so a failure found by a
// long run is reproduced by its seed alone. The steps are the ones real damage and hostile
// files take: bytes flipped, cut, repeated and inserted, numbers swapped for extreme ones, and
// brackets or rows repeated until nesting or grids grow large.

#include "platform/core/Random.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : m_random(seed) {}

    /// A copy of `input` with one to eight damage steps applied.
    std::string mutate(std::string text) {
        int steps = 1 + m_random.nextInt(8);
        for (int i = 0; i < steps; ++i)
            step(text);
        return text;
    }
    int pick(int bound) { return m_random.nextInt(bound); }

    /// Every file of a corpus folder, read whole.
    static std::vector<std::string> corpus(const std::filesystem::path& folder) {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
        }
        return files;
    }
    /// The number of inputs per target: a short run by default, GORVIX_MUTATIONS for a long one.
    static int runs(int fallback) {
        const char* v = std::getenv("GORVIX_MUTATIONS");
        int n = v ? std::atoi(v) : 0;
        return n > 0 ? n : fallback;
    }
    /// The seed: fixed by default so the suite's inputs never change, GORVIX_MUTATION_SEED for
    /// another series.
    static std::uint64_t seed() {
        const char* v = std::getenv("GORVIX_MUTATION_SEED");
        return v ? std::strtoull(v, nullptr, 10) : 20270101;
    }

private:
    std::size_t at(const std::string& text) {
        return text.empty() ? 0 : static_cast<std::size_t>(m_random.nextInt(int(text.size())));
    }
    void step(std::string& text) {
        static const char* const TOKENS[] = {
            "[",      "]",   "{",    "}",          "\"",         ",",
            ":",      "\n",  "\r\n", "\\u0000",    "\xff",       "1e300",
            "-1e300", "-1",  "0",    "2147483558", "2147483648", "4294967296",
            "65535",  "NaN", "null", "true",       "\"x\"",      "<",
            ">",      "</",  "/>",   "&#0;",       "=\"1e300\""};
        std::size_t pos = at(text);
        switch (m_random.nextInt(8)) {
        case 0: // flip a byte
            if (!text.empty())
                text[pos] = static_cast<char>(text[pos] ^ (1 << m_random.nextInt(8)));
            break;
        case 1: // cut a run
            text.erase(pos, 1 + m_random.nextInt(64));
            break;
        case 2: // a random byte
            text.insert(pos, 1, static_cast<char>(m_random.nextInt(256)));
            break;
        case 3: // a token
            text.insert(pos, TOKENS[m_random.nextInt(int(std::size(TOKENS)))]);
            break;
        case 4: { // a number replaced by an extreme one
            std::size_t digit = text.find_first_of("0123456789", pos);
            if (digit == std::string::npos)
                break;
            std::size_t end = text.find_first_not_of("0123456789.", digit);
            text.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                         TOKENS[11 + m_random.nextInt(8)]);
            break;
        }
        case 5: { // a run repeated
            std::size_t length = 1 + m_random.nextInt(32);
            std::string run = text.substr(pos, length);
            int times = 1 + m_random.nextInt(4);
            for (int i = 0; i < times; ++i)
                text.insert(pos, run);
            break;
        }
        case 6: { // nesting that grows deep
            bool brace = m_random.nextInt(2) == 0;
            int depth = 1 << (4 + m_random.nextInt(12));
            std::string open, close;
            for (int i = 0; i < depth; ++i) {
                open += brace ? "{\"a\":" : "[";
                close += brace ? "}" : "]";
            }
            text.insert(pos, open + "1" + close);
            break;
        }
        default: { // a line repeated, so grids grow in both directions
            std::size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                break;
            std::size_t start = end == 0 ? std::string::npos : text.rfind('\n', end - 1);
            start = start == std::string::npos ? 0 : start + 1;
            std::string line = text.substr(start, end - start + 1);
            if (m_random.nextInt(2) == 0)
                line.insert(line.size() - 1, line.substr(0, line.size() - 1));
            int times = 1 << m_random.nextInt(8);
            std::string lines;
            for (int i = 0; i < times; ++i)
                lines += line;
            text.insert(start, lines);
            break;
        }
        }
    }

    platform::SeededRandom m_random;
};

} // namespace testsupport
