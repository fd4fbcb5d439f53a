// The real dialogs, answered by hand as a user would.
#include "platform/dialogs/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::dialogs;

namespace {

// Runs `act` on the next modal dialog, from inside that dialog's own event loop.
void onModal(const std::function<void(QWidget&)>& act)
{
    QTimer::singleShot(0, qApp, [act] {
        if (QWidget* modal = QApplication::activeModalWidget())
            act(*modal);
        else
            onModal(act);
    });
}

} // namespace

TEST(QtDialogs, FileDialogsStartAtHomeThenWhereTheLastChoiceWasMade)
{
    QTemporaryDir dir;
    const QString pictures = dir.filePath("pictures");
    const QString backups = dir.filePath("backups");
    QDir().mkpath(pictures);
    QDir().mkpath(backups);
    const QString picture = pictures + "/photo.jpg";
    QFile(picture).open(QIODevice::WriteOnly);

    QtDialogs dialogs;
    QString startedIn;
    const auto answer = [&](const QString& choice) {
        onModal([&startedIn, choice](QWidget& widget) {
            auto& dialog = *qobject_cast<QFileDialog*>(&widget);
            startedIn = dialog.directory().absolutePath();
            if (choice.isEmpty())
                return dialog.reject();
            dialog.selectFile(choice);
            static_cast<QDialog&>(dialog).accept(); // as the dialog's own button does
        });
    };
    const auto openFile = [&](const QString& initial) { return dialogs.openFile({"title", "* (*)", initial}); };

    answer({}); // a cancelled choice is not remembered
    EXPECT_EQ(openFile({}), std::nullopt);
    EXPECT_EQ(startedIn, QDir::homePath());
    answer(picture);
    EXPECT_EQ(openFile(dir.filePath("gone")), picture);
    EXPECT_EQ(startedIn, QDir::homePath());
    answer({});
    (void)openFile({});
    EXPECT_EQ(startedIn, pictures);
    answer(backups);
    EXPECT_EQ(dialogs.browseFolder("title", {}), backups);
    EXPECT_EQ(startedIn, pictures);
    answer({});
    (void)openFile({});
    EXPECT_EQ(startedIn, backups);
    answer({});
    (void)openFile(pictures); // a folder that is there wins
    EXPECT_EQ(startedIn, pictures);
}
