// The list shows usable files' first two lines; text
// N is line N + 1, or a safe name where the disk can't
// take it; only too many lines or such a name is told.
#include "fuzz_support.h"

#include "text/core/name_texts.h"
#include "text/language_files.h"

namespace {

// Listed in this order.
const QStringList FileNames{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};

bool isNameText(int number)
{
    for (const text::NameText& nameText : text::NameTexts)
        if (nameText.number == number)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzProgram& fuzzing = fuzz::fuzzProgram();
    Program& program = fuzzing.program();
    text::TextState& lang = program.lang;
    lang.LangDir = fuzzing.home() + QStringLiteral("/LANGUAGE/");
    QDir(lang.LangDir).removeRecursively();

    const QByteArrayList files = fuzz::inputFiles(fuzz::inputBytes(data, size), int(FileNames.size()));
    std::vector<QStringList> usable; // the lines of the files that should be listed, in order
    for (qsizetype k = 0; k < files.size(); ++k) {
        fuzz::writeBytes(lang.LangDir + FileNames[k], files[k]);
        if (const QStringList lines = text::languageLines(files[k]); lines.size() >= 2)
            usable.push_back(lines);
    }

    text::buildLanguageList(lang);
    if (lang.LangList.size() != usable.size())
        std::abort();
    for (std::size_t row = 0; row < usable.size(); ++row) {
        const text::LanguageEntry& entry = lang.LangList[row];
        const QStringList& lines = usable[row];
        if (entry.name != lines[0] || entry.numberLine != lines[1])
            std::abort();
        if (const std::optional<int> found = text::findLanguage(lang.LangList, entry.numberLine); found > int(row))
            std::abort();

        fuzzing.dialogs().clear();
        lang.unusableNamesTold = false;
        text::LanguageRead(program, int(row));
        bool nameReplaced = false;
        for (int n = 0; n < text::TextTable::Size; ++n) {
            if (lang.LangText[n] == lines.value(n))
                continue;
            if (!isNameText(n) || !text::isUsableName(lang.LangText[n]))
                std::abort();
            nameReplaced = true;
        }
        const bool tooLong = lines.size() > text::TextTable::Size;
        if (fuzzing.dialogs().log().empty() == (tooLong || nameReplaced))
            std::abort();
    }
    // A first run finds a number unless the first
    // file's number line is empty.
    if (!lang.LangList.empty() && text::firstRunLanguage(lang.LangList, QStringLiteral("Japan")).isEmpty()
        && !lang.LangList.front().numberLine.isEmpty())
        std::abort();
    return 0;
}
