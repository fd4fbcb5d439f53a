/*
 * Fixture for tests of the customer page inside the running main window. Customers are put on disk
 * with the real save, and the page is then driven through its grid and the main buttons. The
 * helpers read grid, dialogs and folders back, so a test can compare what is shown with what is
 * stored.
 */
#pragma once
// The customer page; every empty text reads "#N".
#include "catalogue/ui/catalogue_page.h"
#include "customers/customer_files.h"
#include "customers/ui/customer_page.h"
#include "services/ui/message_window.h"
#include "shell/ui/main_window.h"
#include "support/program_fixture.h"
#include "text/language_files.h"

#include <QDir>

using services::MainButton;

class CustomerPageTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The base has to start the program first, since the data root and the texts are needed
        // here. The texts are loaded before the empty ones are marked.
        ProgramFixture::SetUp();
        loadEnglishWithDataRoot();
        markMissingTexts();
        QDir().mkpath(users());
    }

    shell::FrmMain& mainWindow() { return program().windows.FrmMain.get(); }
    customers::CustomerPage& page() { return mainWindow().customerPage(); }
    customers::CustomerState& state() { return program().customers; }
    QString text(int n) { return program().langText(n); }
    QString users() const { return dataRoot() + "/USER_DATA"; }
    customers::CustomerPlace place()
    {
        // Built anew on each call, so it follows the texts loaded at that moment.
        return {dataRoot(), customers::TreeNames::fromTexts(program().lang)};
    }

    // A customer on disk with named histories 1, 2, ...
    void storeCustomer(const QString& number, const QString& name, const QStringList& histories = {},
                       const QString& kana = {})
    {
        // A state of its own, so the page's state does not change and the customer exists on disk
        // only.
        customers::CustomerState stored;
        stored.CurUser.ManageNo = number;
        stored.CurUser.Name = name;
        stored.CurUser.Kana = kana;
        for (int i = 0; i < histories.size(); ++i)
            stored.WorkHistoryList[std::size_t(i)].Title = histories[i];
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_FALSE(customers::UserDataSave(stored, place(), {}, number + '_' + name));
    }

    QStringList column(int col)
    {
        QStringList texts;
        // Row 0 holds the headings.
        for (int row = 1; row < page().MfgUserList.Rows(); ++row)
            texts << page().MfgUserList.TextMatrix(row, col);
        return texts;
    }
    int rowOf(const QString& number)
    {
        for (int row = 1; row < page().MfgUserList.Rows(); ++row)
            if (page().MfgUserList.TextMatrix(row, 0) == number)
                return row;
        return -1;
    }
    void open(const QString& number)
    {
        // The click handler takes no row, so the row is selected first. The number must be in the
        // list, as rowOf gives -1 otherwise.
        page().MfgUserList.setRow(rowOf(number));
        asHandler([&] { page().MfgUserList_Click(); });
    }
    void click(int button)
    {
        asHandler([&] { mainWindow().CmdBtn[button].Click(); });
    }
    QStringList asked() { return dialogs().texts(); }
    QStringList folders(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    bool saveOkShown()
    {
        // Both are needed: the window must be loaded, and its text must be the one for a finished
        // save.
        return program().windows.FrmMessWindow.loaded() && program().shell.MessText == "Save OK";
    }
};
