#pragma once
// A message box's text broken into the lines it shows. Qt breaks by the Unicode rules alone,
// which let a line begin with a mark Japanese never starts a line with, and break a path
// wherever it runs out of room.
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace platform::dialogs {

// The Japanese line-breaking rules: closing brackets and marks, ー, the small kana and the like
// never begin a line; opening brackets never end one.
bool mayBeginLine(QChar c);
bool mayEndLine(QChar c);

struct LineWidths {
    int text = 0; // where the prose is broken
    int path = 0; // the widest a line may grow to keep a path whole; a path beyond it is elided
};

// Each line of `text` as shown, broken to `widths.text` at the Unicode break opportunities the
// Japanese rules allow. A path (a "/" opening a word, to the end of its line) is never broken:
// it takes a line of its own when it does not fit after what precedes it, and is elided in the
// middle only beyond `widths.path`.
QStringList boxLines(const QString& text, const QFontMetrics& metrics, const LineWidths& widths);

} // namespace platform::dialogs
