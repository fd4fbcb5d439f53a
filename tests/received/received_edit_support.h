/*
 * Drives the list's in-place editor the way a user does, for customer 0001 with the one history
 * Roof. The clock stands still at 2026-12-13 09:30:05, so the backup folder of an edit is known
 * beforehand as 20261213_093005. A test writes its files, enters the page and calls edit, which
 * double-clicks a cell, puts in the text and presses Return.
 */
#pragma once
// Received-page editing; a fixed clock for backup folders.
#include "received_support.h"

#include "platform/ui/keys.h"

class ReceivedEditTest : public ReceivedTest {
protected:
    void SetUp() override
    {
        ReceivedTest::SetUp();
        storeCustomer("0001", "Tanaka", {"Roof"});
        program().runtime.now = [] { return QDateTime(QDate(2026, 12, 13), QTime(9, 30, 5)); };
        mainWindow().Show();
    }
    platform::ui::TextBox& editor() { return receivedPage().TxtPoinrIn[1]; }
    QString backupRoot() const { return dataRoot() + "/BACKUP_DATA"; }
    QString commitBackup() const { return backupRoot() + "/20261213_093005"; }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void doubleClick(int row, int col, int shift = 0)
    {
        receivedList().setRow(row);
        const int x = middleOf(receivedList(), col);
        // Move, press and double click arrive in the order the mouse produces them, at the middle
        // of the column.
        asHandler([&] {
            receivedPage().MfgForwardList_MouseMove(0, 0, float(x), 10);
            receivedPage().MfgForwardList_MouseDown(platform::ui::mouse::Left, shift, float(x), 10);
            receivedPage().MfgForwardList_DblClick();
        });
    }
    void edit(int row, int col, const QString& typed, int shift = 0)
    {
        doubleClick(row, col, shift);
        ASSERT_TRUE(editor().Visible());
        editor().setText(typed);
        int keyAscii = platform::ui::key::Return;
        asHandler([&] { receivedPage().TxtPoinrIn_KeyPress(1, keyAscii); });
        // A key code set to 0 tells that the page has used up the Return itself.
        EXPECT_EQ(keyAscii, 0);
    }
};
