/*
 * ClockRandom seeds a Mersenne twister from the steady clock when it is built, and again on each
 * seedFromClock call. ProgramRandom hands out one function-local instance. RandomClassName appends
 * six drawn characters to the prefix, so a prefix "k" gives names shaped like "kqDm407".
 */
#include "RandomClassName.h"

#include <chrono>

namespace kelvane {

ClockRandom::ClockRandom() { seedFromClock(); }

void ClockRandom::seedFromClock()
{
    m_engine.seed(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int ClockRandom::uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

ClockRandom &ProgramRandom()
{
    static ClockRandom random;
    return random;
}

QString RandomClassName(const QString &prefix, RandomSource &random)
{
    QString name = prefix;
    name.append(QChar(char16_t(random.uniform(u'a', u'z'))));
    name.append(QChar(char16_t(random.uniform(u'A', u'Z'))));
    name.append(QChar(char16_t(random.uniform(u'a', u'z'))));
    for (int i = 0; i < 3; ++i)
        name.append(QChar(char16_t(random.uniform(u'0', u'9'))));
    return name;
}

}  // namespace kelvane
