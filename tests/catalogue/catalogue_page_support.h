/*
 * Gives page tests a running program whose save folder is a temporary one, with captions that can
 * be told apart. Tests lay out files under the two kind folders, then ask for the main window and
 * act through the click helpers, which run inside asHandler. Results are read back from the grids,
 * the edit flag or the disk.
 */
#pragma once
// The catalogue page over a temporary data folder.
#include "catalogue/ui/catalogue_page.h"
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "text/language_files.h"

// A current-layout module file; Pm 180, the rest empty.
inline QByteArray moduleBytes(const QByteArray& cellType, const QByteArray& photo = {},
                              const QByteArray& pmTempCoef = "-0.4", const QByteArray& versionLine = "VER.8")
{
    return versionLine + "\r\n" + cellType + "\r\n180\r\n" + QByteArray("\r\n").repeated(17) + pmTempCoef + "\r\n"
        + QByteArray("\r\n").repeated(4) + photo + "\r\nmemo\r\n";
}

class CataloguePageTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // The folder must be set before the language list is built from it. The numbered captions
        // come after LanguageRead so that they replace what it loaded.
        program().lang.LangDir = programFolder() + "/LANGUAGE/";
        text::buildLanguageList(program().lang);
        text::LanguageRead(program(), 0);
        // Captions "text N", so each can be told apart.
        for (int number = 181; number <= 265; ++number)
            program().lang.LangText.set(number, QStringLiteral("text %1").arg(number));
        program().shell.SaveFolder = dataRoot();
    }

    QString modules() const { return dataRoot() + "/MODULE_DATA"; }
    QString powCons() const { return dataRoot() + "/POWER_CONDITIONER_DATA"; }
    shell::FrmMain& mainWindow() { return program().windows.FrmMain.get(); }
    catalogue::CataloguePage& page() { return mainWindow().cataloguePage(); }
    // A reference, so a test can clear the flag as well as read it.
    bool& edited() { return program().shell.EditFlags[shell::PageCatalogue]; }

    QStringList gridTexts(platform::grid::ListGrid& grid)
    {
        QStringList texts;
        // Starts at row 1 because row 0 is the heading; a grid with no further rows gives an empty
        // list.
        for (int row = 1; row < grid.Rows(); ++row)
            texts << grid.TextMatrix(row, 0);
        return texts;
    }
    void clickMaker(int sheet, int row)
    {
        asHandler([&] {
            // The row is set first, since Click itself carries no row.
            page().MfgMakerList[sheet].setRow(row);
            page().MfgMakerList[sheet].Click();
        });
    }
    void clickModel(int sheet, int row)
    {
        asHandler([&] {
            page().MfgSerialNoList[sheet].setRow(row);
            page().MfgSerialNoList[sheet].Click();
        });
    }
    void store(int sheet)
    {
        asHandler([&] { page().CmdModuleReg[sheet].Click(); });
    }
};
