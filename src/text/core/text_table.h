#pragma once
// LangText: the loaded language's texts, by number 0 to 999.
#include <QString>
#include <vector>

namespace text {

class TextTable {
public:
    static constexpr int Size = 1000;

    // Size empty texts.
    void reset() { texts_.assign(Size, QString()); }
    bool loaded() const { return !texts_.empty(); }
    void set(int number, const QString& value)
    {
        if (number >= 0 && number < int(texts_.size()))
            texts_[number] = value;
    }
    // Empty when not loaded or out of range.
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
