/*
 * Writes a language file whose text n reads "T<n>", lists the languages of that folder and sets
 * the save folder to the data root. A test then calls putNumberedLanguage() to switch the main
 * window to it, and T() gives the text to expect.
 */
#pragma once
// A language whose texts read "T<n>", put on as at start-up.
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "text/language_files.h"

#include <QWidget>

class NumberedLanguageTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        QByteArray file = "Numbered\r\n099\r\n";
        // Starts at 2 because the two lines above come first: "T<n>" stands on line n, counted
        // from 0.
        for (int n = 2; n < text::TextTable::Size; ++n)
            file += 'T' + QByteArray::number(n) + "\r\n";
        writeFile(programFolder() + "/LANGUAGE/Numbered.txt", file);
        program().lang.LangDir = programFolder() + "/LANGUAGE/";
        text::buildLanguageList(program().lang);
        program().shell.SaveFolder = dataRoot();
    }

    shell::FrmMain& mainWindow() { return program().windows.FrmMain.get(); }

    void putNumberedLanguage()
    {
        const std::optional<int> row = text::findLanguage(program().lang.LangList, QStringLiteral("99"));
        ASSERT_TRUE(row.has_value());
        mainWindow().LanguageSetup(*row);
    }

    static QString T(int number) { return QStringLiteral("T%1").arg(number); }
};
