#pragma once
// The line naming the instruments of the rows on a report: one name per model code seen, in the
// order of the codes' first characters.
#include <QString>
#include <array>

namespace report {

class InstrumentTally {
public:
    // Counts the code by its first character; an empty code counts nothing.
    void add(const QString& modelCode);
    // `head`, then the name of each character counted, separated by blanks: by code page 932
    // code, characters with no single-byte code last. Two characters of one model give the name
    // twice; a character of no model gives "--". A blank ending the line goes.
    QString line(const QString& head) const;

private:
    static constexpr int SingleByteCodes = 256;
    // One counter per single-byte code, and one for every other first character.
    std::array<int, SingleByteCodes + 1> counts_{};
};

} // namespace report
