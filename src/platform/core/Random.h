#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace platform {

/// The only source of randomness in the game, injected so that tests and replays are repeatable.
class IRandom {
public:
    virtual ~IRandom() = default;
    /// Uniform real in [0, 1).
    virtual double nextReal() = 0;
    /// Uniform integer in [0, bound); 0 when bound <= 0.
    virtual int nextInt(int bound) = 0;
};

/// Mersenne twister, seeded from the system unless a seed is given.
class SeededRandom final : public IRandom {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}

    double nextReal() override;
    int nextInt(int bound) override;

private:
    std::mt19937_64 m_engine;
};

/// Plays back a fixed list of reals, cycling; for tests that need exact draws.
class ScriptedRandom final : public IRandom {
public:
    explicit ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double nextReal() override;
    int nextInt(int bound) override;
    int draws() const { return m_draws; }

private:
    std::vector<double> m_values;
    size_t m_next = 0;
    int m_draws = 0;
};

} // namespace platform
