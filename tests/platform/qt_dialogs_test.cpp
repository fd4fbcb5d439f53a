// The real dialogs, answered by hand as a user would: their words and where they start.
#include "platform/dialogs/qt_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::dialogs;

namespace {

const DialogLanguage japanese{"OK", "キャンセル", "はい(&Y)", "いいえ(&N)", "再試行(&R)", "中止(&A)", "無視(&I)", "ja"};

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

QStringList buttonWords(QWidget& dialog)
{
    QStringList words;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible())
            words << button->text();
    words.sort();
    return words;
}

void press(QWidget& dialog, const QString& word)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == word)
            return button->click();
    ADD_FAILURE() << "no button " << word.toStdString();
}

} // namespace

TEST(QtDialogs, ButtonsSpeakTheHandedLanguage)
{
    QtDialogs dialogs;
    dialogs.setLanguage(japanese);
    struct Case {
        Buttons buttons;
        QStringList words;
        QString pressed;
        Answer answer;
    };
    const Case cases[] = {
        {Buttons::Ok, {"OK"}, "OK", Answer::Ok},
        {Buttons::OkCancel, {"OK", "キャンセル"}, "キャンセル", Answer::Cancel},
        {Buttons::YesNo, {"いいえ(&N)", "はい(&Y)"}, "いいえ(&N)", Answer::No},
        {Buttons::YesNoCancel, {"いいえ(&N)", "はい(&Y)", "キャンセル"}, "はい(&Y)", Answer::Yes},
        {Buttons::RetryCancel, {"キャンセル", "再試行(&R)"}, "再試行(&R)", Answer::Retry},
        {Buttons::AbortRetryIgnore, {"中止(&A)", "再試行(&R)", "無視(&I)"}, "無視(&I)", Answer::Ignore},
    };
    for (const Case& c : cases) {
        QStringList shown;
        onModal([&](QWidget& box) {
            shown = buttonWords(box);
            press(box, c.pressed);
        });
        EXPECT_EQ(dialogs.message({"text", "title", c.buttons}), c.answer) << c.pressed.toStdString();
        EXPECT_EQ(shown, c.words);
    }

    QStringList shown;
    onModal([&](QWidget& dialog) {
        shown = buttonWords(dialog);
        qobject_cast<QInputDialog*>(&dialog)->setTextValue("typed");
        press(dialog, "OK");
    });
    EXPECT_EQ(dialogs.input("prompt", "title", "initial"), "typed");
    EXPECT_EQ(shown, (QStringList{"OK", "キャンセル"}));

    // A language without these words keeps Qt's own rather than blank buttons.
    dialogs.setLanguage({});
    onModal([&](QWidget& box) {
        shown = buttonWords(box);
        press(box, "&Yes");
    });
    EXPECT_EQ(dialogs.message({"text", "title", Buttons::YesNo}), Answer::Yes);
    EXPECT_EQ(shown, (QStringList{"&No", "&Yes"}));
}

TEST(QtDialogs, StandardDialogsTakeQtsTranslationWhenThereIsOne)
{
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    QtDialogs dialogs;
    dialogs.setLanguage(japanese);
    EXPECT_NE(lookIn(), "Look in:");
    DialogLanguage untranslated;
    untranslated.qtLocale = "xx";
    dialogs.setLanguage(untranslated);
    EXPECT_EQ(lookIn(), "Look in:");
}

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
