/*
 * Holds a measurement's fields as text and its curve points in 8-byte slots. Both setters end in
 * storeInline or storeLong, which get their slot from slotFor; the readers test the slot's tag and
 * then unpack it or follow its index into longPoints_. An index stays valid until clear() empties
 * slots and side list together, so nothing else may remove entries from that list.
 */
#include "instrument/core/meas_record.h"

#include "platform/files/cp932.h"

#include <algorithm>
#include <bit>

namespace instrument {

namespace {

// Length in the low byte, characters above it.
std::uint64_t pack(const char* chars, std::size_t size)
{
    // The last character goes in first, so the first one ends up just above the length: "1.5"
    // becomes 0x352E3103. A size above 7 would push characters out of the top; callers check it
    // first.
    std::uint64_t packed = 0;
    for (std::size_t i = size; i > 0; --i)
        packed = packed << 8 | static_cast<unsigned char>(chars[i - 1]);
    return packed << 8 | size;
}

// Tests the top bit of all eight bytes at once; the length byte, at most 7, never sets its own.
bool holdsAsciiOnly(std::uint64_t packed) { return (packed & 0x8080808080808080) == 0; }

// Inverse of pack(); returns the length.
int unpack(std::uint64_t slot, char* out)
{
    const int size = int(slot & 0xFF);
    for (int i = 0; i < size; ++i)
        out[i] = char((slot >> (8 * (i + 1))) & 0xFF);
    return size;
}

} // namespace

std::uint64_t* MeasRecord::slotFor(int row, int k)
{
    if (row < 0 || row >= PointRows || k < 0 || k >= MaxPoints)
        return nullptr;
    auto& cells = points_[std::size_t(row)];
    // Growing may move the row's slots, so a returned pointer holds only until the next call for
    // that row. New slots are 0 and read as empty text: setting k = 5 in an empty row leaves 0 to
    // 4 blank.
    if (std::size_t(k) >= cells.size()) {
        if (cells.capacity() == 0)
            cells.reserve(ClassicPoints); // one allocation for a whole classic curve
        if (std::size_t(k) == cells.size())
            cells.push_back(0); // readers go in order; cheaper than resize per point
        else
            cells.resize(std::size_t(k) + 1);
    }
    return &cells[std::size_t(k)];
}

void MeasRecord::storeInline(int row, int k, std::uint64_t packed)
{
    std::uint64_t* slot = slotFor(row, k);
    if (!slot)
        return;
    if ((*slot & 0xFF) == LongTag)
        longPoints_[std::size_t(*slot >> 8)] = QString(); // free the replaced text
    *slot = packed;
}

void MeasRecord::storeLong(int row, int k, QString text)
{
    std::uint64_t* slot = slotFor(row, k);
    if (!slot)
        return;
    if ((*slot & 0xFF) == LongTag) { // reuse its side-list place
        longPoints_[std::size_t(*slot >> 8)] = std::move(text);
        return;
    }
    *slot = (std::uint64_t(longPoints_.size()) << 8) | LongTag;
    longPoints_.push_back(std::move(text));
}

QString MeasRecord::point(int row, int k) const
{
    if (row < 0 || row >= PointRows || k < 0 || k >= storedPoints(row))
        return {};
    const std::uint64_t slot = points_[std::size_t(row)][std::size_t(k)];
    if ((slot & 0xFF) == LongTag)
        return longPoints_[std::size_t(slot >> 8)];
    char text[InlinePointBytes];
    const int size = unpack(slot, text);
    return QString::fromLatin1(text, size);
}

double MeasRecord::pointValue(int row, int k) const
{
    if (row < 0 || row >= PointRows || k < 0 || k >= storedPoints(row))
        return 0;
    // Taken by reference because the view below reads the characters in the stored slot itself,
    // without a copy.
    const std::uint64_t& slot = points_[std::size_t(row)][std::size_t(k)];
    if ((slot & 0xFF) == LongTag)
        return platform::numbers::val(longPoints_[std::size_t(slot >> 8)]);
    const std::size_t size = slot & 0xFF;
    if constexpr (std::endian::native == std::endian::little) // characters follow the length byte
        return platform::numbers::val(std::string_view(reinterpret_cast<const char*>(&slot) + 1, size));
    char text[InlinePointBytes];
    unpack(slot, text);
    return platform::numbers::val(std::string_view(text, size));
}

int MeasRecord::inlinePoint(int row, int k, char* out) const
{
    // A point outside the stored ones gives 0, the same as an empty text, and leaves `out`
    // untouched. Otherwise `out` needs room for InlinePointBytes.
    if (row < 0 || row >= PointRows || k < 0 || k >= storedPoints(row))
        return 0;
    const std::uint64_t slot = points_[std::size_t(row)][std::size_t(k)];
    if ((slot & 0xFF) == LongTag)
        return -1;
    return unpack(slot, out);
}

void MeasRecord::setPoint(int row, int k, const QString& text)
{
    // The size test keeps the bytes array below from overflowing. Short text outside ASCII goes to
    // the side list too, since inline bytes are read back as Latin-1.
    const bool ascii = text.size() <= InlinePointBytes
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        storeLong(row, k, text);
        return;
    }
    char bytes[InlinePointBytes];
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(text[i].unicode());
    storeInline(row, k, pack(bytes, std::size_t(text.size())));
}

void MeasRecord::setPointBytes(int row, int k, std::string_view cp932)
{
    if (cp932.size() <= std::size_t(InlinePointBytes)) {
        const std::uint64_t packed = pack(cp932.data(), cp932.size());
        if (holdsAsciiOnly(packed)) {
            storeInline(row, k, packed);
            return;
        }
    }
    storeLong(row, k, platform::files::decodeCp932(QByteArrayView(cp932.data(), qsizetype(cp932.size()))));
}

void MeasRecord::reservePoints(int count)
{
    // A negative count becomes 0, which reserves nothing.
    const std::size_t room = std::size_t(std::clamp(count, 0, MaxPoints));
    points_[RowVoltage].reserve(room);
    points_[RowCurrent].reserve(room);
}

void MeasRecord::shrinkPoints()
{
    for (auto& cells : points_)
        if (cells.capacity() > cells.size())
            cells.shrink_to_fit();
}

void MeasRecord::clear()
{
    std::fill(fields.begin(), fields.end(), QString());
    for (auto& cells : points_)
        cells.clear();
    longPoints_.clear();
}

bool MeasRecord::isEmpty() const
{
    return std::all_of(fields.begin(), fields.end(), [](const QString& field) { return field.isEmpty(); })
        && std::all_of(points_.begin(), points_.end(), [](const auto& row) { return row.empty(); });
}

bool isLetterModelCode(const QString& modelCode)
{
    if (modelCode.size() != 1)
        return false;
    const QChar c = modelCode.at(0).toUpper();
    return c >= u'A' && c <= u'J';
}

} // namespace instrument
