#pragma once
// Commits a word as an input method does.
#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>

inline void commitTyped(QWidget* widget, const QString& text, const QString& preedit = {})
{
    QInputMethodEvent event(preedit, {});
    event.setCommitString(text);
    QApplication::sendEvent(widget, &event);
}
