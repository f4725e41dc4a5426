/*
 * Supplies random draws from a seeded engine or from a scripted list that wraps round at its end.
 */
#include "platform/core/Random.h"

#include <algorithm>

namespace platform {

SeededRandom::SeededRandom() : m_engine(std::random_device{}()) {}

double SeededRandom::nextReal() {
    // generate_canonical may round up to 1.0 with some libraries; keep the bound open.
    double v = std::generate_canonical<double, 53>(m_engine);
    return v < 1.0 ? v : 0.0;
}

int SeededRandom::nextInt(int bound) {
    if (bound <= 0)
        return 0;
    // The distribution includes both ends, hence bound - 1.
    return std::uniform_int_distribution<int>(0, bound - 1)(m_engine);
}

double ScriptedRandom::nextReal() {
    ++m_draws;
    if (m_values.empty())
        return 0.0;
    double v = m_values[m_next];
    m_next = (m_next + 1) % m_values.size();
    return std::clamp(v, 0.0, 0.9999999999);
}

// Uses up one scripted value, or none when bound <= 0. With bound 6, 0.5 gives 3 and 1.0, clamped
// just below one, gives 5.
int ScriptedRandom::nextInt(int bound) {
    if (bound <= 0)
        return 0;
    return std::min(bound - 1, static_cast<int>(nextReal() * bound));
}

} // namespace platform
