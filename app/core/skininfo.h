#pragma once
// SkinInfo: one brand: its product and display names, its web host and eleven feature switches.

#include <QtCore/QString>

#include <array>

struct SkinInfo
{
    QString productName;
    QString displayName;
    QString webHost;
    // flags[0] is switch 1 ... flags[10] is switch 11.
    std::array<bool, 11> flags {};

    bool flag(int number) const { return number >= 1 && number <= 11 && flags[size_t(number - 1)]; }
};
