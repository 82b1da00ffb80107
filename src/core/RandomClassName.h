#pragma once

#include <QString>
#include <cstdint>
#include <random>

namespace kelvane {

// Where random numbers come from, so that tests can fix them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number drawn uniformly from [low, high].
    virtual int uniform(int low, int high) = 0;
};

// The program's source: a Mersenne twister that tools seed from the clock when their window says so.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void seedFromClock();
    int uniform(int low, int high) override;

private:
    std::mt19937 m_engine;
};

// A generator of its own from a given seed, for work on another thread than the UI thread's generator.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    int uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(m_engine); }

private:
    std::mt19937 m_engine;
};

// One generator shared by the UI thread's tools.
ClockRandom &ProgramRandom();

// prefix + a–z, A–Z, a–z and three digits 0–9, each drawn uniformly; duplicates are not looked for.
QString RandomClassName(const QString &prefix, RandomSource &random = ProgramRandom());

}  // namespace kelvane
