#pragma once
// The faces of the forms, one fixed-pitch and one proportional, as the forms name them.
//
// Neither name is a face on the machine: each stands for a list of faces (see families()), a
// Latin face first and an IPA face after it. The IPA faces stand in for the Japanese system
// gothic faces and draw every Japanese character, but they draw U+005C as a yen sign and, at the
// forms' small sizes, a point much like a comma. The Latin face in front draws the letters,
// digits, points and backslashes: an installed face (Inconsolata, Liberation Sans) copied with the
// IPA face's line, so that a line of text is as high as before and lies on the same base line.
// A QFont made with either name, anywhere in the program (a window, a chart, a printed sheet),
// gets the whole list.
#include <QStringList>

namespace platform::ui::fonts {

inline constexpr char Gothic[] = "KVT Gothic";
inline constexpr char PGothic[] = "KVT PGothic";

// The faces that `name` stands for, first to last; empty for any other name.
QStringList families(const QString& name);

// Makes both names stand for their faces in every QFont of the process, and makes the Latin faces
// once an application (QGuiApplication) runs: call it first thing after making the application.
// Until then, and where a Latin face's source is not installed, a name stands for its IPA face
// alone. Idempotent; the forms call it again before they set a face.
void install();

} // namespace platform::ui::fonts
