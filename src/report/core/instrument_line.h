#pragma once
// The line naming the instruments of a report's rows.
#include <QString>
#include <array>

namespace report {

class InstrumentTally {
public:
    // By first character; an empty code counts nothing.
    void add(const QString& modelCode);
    // Names in code page 932 order, multi-byte characters last.
    // Two codes of one model name it twice; no model gives "--".
    // A trailing blank is dropped.
    QString line(const QString& head) const;

private:
    static constexpr int SingleByteCodes = 256;
    // The last counts all other characters.
    std::array<int, SingleByteCodes + 1> counts_{};
};

} // namespace report
