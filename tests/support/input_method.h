#pragma once
// Typing as an input method delivers it: a word committed into a widget, and what stays under
// composition after it.
#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>

inline void commitTyped(QWidget* widget, const QString& text, const QString& preedit = {})
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}
