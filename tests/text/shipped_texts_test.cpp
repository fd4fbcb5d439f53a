#include "text/language_files.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

namespace {

// Reached through tables, not by a literal lookup.
const std::set<int> textsUsedIndirectly{
    213, 214, 215, 216, 681, 682, // cell types of a module model
    541, 542,                     // photo folders of the catalogue makers
    737, 777,                     // catalogue store notices
    782, 783,                     // warnings of the record decoder
};

// langText(N), LangText[N], texts[N] and "namespace texts".
std::set<int> textNumbersInSources()
{
    static const QRegularExpression lookup(QStringLiteral(R"((?:langText\(|LangText\[|texts\[)\s*(\d+)\s*[\)\]])"));
    static const QRegularExpression block(QStringLiteral(R"(namespace texts \{(.*?)\}\s*// namespace texts)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // "A = 1;", "A = 1, B = 2;" and "A[] = {1, 2}".
    static const QRegularExpression constant(QStringLiteral(R"([=,{]\s*(\d+)\s*(?=[,;}]))"));
    std::set<int> numbers;
    QDirIterator it(QStringLiteral(KVT_SOURCE_DIR) + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (const auto& match : lookup.globalMatch(source))
            numbers.insert(match.captured(1).toInt());
        for (const auto& texts : block.globalMatch(source))
            for (const auto& match : constant.globalMatch(texts.captured(1)))
                numbers.insert(match.captured(1).toInt());
    }
    numbers.insert(textsUsedIndirectly.begin(), textsUsedIndirectly.end());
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

TEST(ShippedTexts, TheScanFindsTheTextsOfTheCode)
{
    const std::set<int> used = textNumbersInSources();
    // A lone constant, the first of a list, a table element.
    for (int number : {568, 575, 775, 431, 482, 405})
        EXPECT_TRUE(used.count(number)) << number;
}

TEST(ShippedTexts, NumbersIdentifyTheLanguages)
{
    EXPECT_EQ(shippedTexts("English.txt").value(1), "1");
    EXPECT_EQ(shippedTexts("Japanese.txt").value(1), "81");
}

// Two words for one thing read as two different things.
TEST(ShippedTexts, JapaneseNamesTheConstructionHistoryOneWay)
{
    const QStringList texts = shippedTexts("Japanese.txt");
    const QString used = QStringLiteral("施工履歴");
    const QString other = QStringLiteral("工事履歴");
    EXPECT_TRUE(texts.value(31).contains(used)); // the customer page's frame
    for (int number = 0; number < texts.size(); ++number)
        EXPECT_FALSE(texts[number].contains(other)) << "text " << number << ": " << texts[number].toStdString();
}
