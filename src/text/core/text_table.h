#pragma once
// LangText: the texts of the loaded language, looked up by their fixed numbers 0 to 999.
#include <QString>
#include <vector>

namespace text {

class TextTable {
public:
    static constexpr int Size = 1000;

    // Re-creates the table as 1,000 empty texts.
    void reset() { texts_.assign(Size, QString()); }
    bool loaded() const { return !texts_.empty(); }
    void set(int number, const QString& value)
    {
        if (number >= 0 && number < int(texts_.size()))
            texts_[number] = value;
    }
    // Text N; an empty text when the table is not loaded or N is out of range.
    QString operator[](int number) const
    {
        if (number < 0 || number >= int(texts_.size()))
            return {};
        return texts_[number];
    }

private:
    std::vector<QString> texts_;
};

} // namespace text
