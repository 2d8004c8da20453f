#pragma once
// Random: the client's pseudo-random numbers (the Park-Miller minimal standard generator), used
// to make the per-installation login key. One process-wide generator, created on first use.

#include <QtCore/QtGlobal>

class Random
{
public:
    virtual ~Random();

    // The next number, 0 to 2147483645.
    static qint64 next();

    // Test hook: the state of the process-wide generator (1 to 2147483646).
    static void setStateForTest(quint32 state);
    static quint32 stateForTest();

private:
    Random();
    static Random &instance();

    quint32 m_modulus = 2147483647u;
    quint32 m_multiplier = 16807u;
    quint32 m_state = 1;
};
