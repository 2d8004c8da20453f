/*
 * Answers which modifiers are held by calling an installed replacement function, or Qt's live
 * query when none is set.
 */
#include "widgets/krkeyboard.h"

#include <QtGui/QGuiApplication>

namespace {
std::function<Qt::KeyboardModifiers()> g_source;
}

Qt::KeyboardModifiers KrKeyboard::modifiersNow()
{
    return g_source ? g_source() : QGuiApplication::queryKeyboardModifiers();
}

void KrKeyboard::setModifiersSource(std::function<Qt::KeyboardModifiers()> source)
{
    g_source = std::move(source);
}
