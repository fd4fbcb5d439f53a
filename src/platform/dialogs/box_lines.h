#pragma once
// A message box's text broken into lines.
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace platform::dialogs {

// Japanese rules: closing marks, ー, small kana...
// never begin a line; opening brackets never end one.
bool mayBeginLine(QChar c);
bool mayEndLine(QChar c);

struct LineWidths {
    int text = 0; // where the prose is broken
    int path = 0; // where a path or a too-wide word is broken
};

// Qt alone would start lines with those marks and
// split paths. A path ("/" opening a word, to the
// end) takes its own line; past `widths.path` it
// goes on over lines, broken after a "/".
QStringList boxLines(const QString& text, const QFontMetrics& metrics, const LineWidths& widths);

} // namespace platform::dialogs
