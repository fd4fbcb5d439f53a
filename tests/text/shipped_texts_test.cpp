// Every text number the code looks up must be present, and not empty, in both shipped languages.
#include "text/language_files.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// Literal lookups: program.langText(N), LangText[N] and texts[N].
std::set<int> textNumbersInSources()
{
    static const QRegularExpression lookup(QStringLiteral(R"((?:langText\(|LangText\[|texts\[)\s*(\d+)\s*[\)\]])"));
    std::set<int> numbers;
    QDirIterator it(QStringLiteral(KVT_SOURCE_DIR) + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& match : lookup.globalMatch(source))
            numbers.insert(match.captured(1).toInt());
    }
    return numbers;
}

QStringList shippedTexts(const QString& file)
{
    QFile in(QStringLiteral(KVT_SOURCE_DIR) + "/LANGUAGE/" + file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return text::languageLines(in.readAll());
}

} // namespace

TEST(ShippedTexts, BothLanguagesHoldEveryTextTheCodeUses)
{
    const std::set<int> used = textNumbersInSources();
    for (const char* file : {"English.txt", "Japanese.txt"}) {
        const QStringList texts = shippedTexts(file);
        EXPECT_EQ(texts.size(), text::TextTable::Size) << file;
        for (int number : used)
            EXPECT_FALSE(texts.value(number).isEmpty()) << file << ": text " << number;
    }
}

TEST(ShippedTexts, NumbersIdentifyTheLanguages)
{
    EXPECT_EQ(shippedTexts("English.txt").value(1), "1");
    EXPECT_EQ(shippedTexts("Japanese.txt").value(1), "81");
}
