#include "app/core/random.h"

#include <QtCore/QRandomGenerator>

Random::Random()
{
    // Seeded from the system's entropy source: the time multiplied by the processor time is all
    // but constant at start-up (the processor time is then near zero).
    m_state = QRandomGenerator::system()->bounded(1u, m_modulus);
}

Random::~Random() = default;

Random &Random::instance()
{
    static Random generator;
    return generator;
}

qint64 Random::next()
{
    Random &r = instance();
    r.m_state = quint32((quint64(r.m_multiplier) * r.m_state) % r.m_modulus);
    return qint64(r.m_state) - 1;
}

void Random::setStateForTest(quint32 state)
{
    instance().m_state = state;
}

quint32 Random::stateForTest()
{
    return instance().m_state;
}
