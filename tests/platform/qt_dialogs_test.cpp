// Real dialogs, answered as a user would.
#include "platform/dialogs/qt_dialogs.h"
#include "platform/dialogs/typing_note.h"

#include "support/modal_box.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QTreeView>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::dialogs;

namespace {

// The "(&Y)" parts belong to the button texts, so buttonWords returns them and press must be given
// them too.
const DialogLanguage japanese{"OK", "キャンセル", "はい(&Y)", "いいえ(&N)", "再試行(&R)", "中止(&A)", "無視(&I)", "ja", {}, {}, {}};

// Runs inside the dialog's own event loop.
void onModal(const std::function<void(QWidget&)>& act)
{
    // Call this before the dialog is opened, because the opening call blocks until the dialog is
    // answered. The zero timer then fires in the dialog's event loop; if no modal widget is up
    // yet, it queues itself again. It acts on one dialog, so a second dialog needs another call.
    // What act captures by reference must live until the dialog returns.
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
    // Sorted because the order of buttons depends on the platform's style. Expected lists must
    // therefore be in code unit order, such as "OK", then "いいえ(&N)", then "はい(&Y)".
    words.sort();
    return words;
}

// The word must equal the whole button text, including its "&". The click is handled at once, so a
// dialog that this button closes is already answered when press returns.
void press(QWidget& dialog, const QString& word)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == word)
            return button->click();
    ADD_FAILURE() << "no button " << word.toStdString();
}

// As its label lays it out: rich text via a document,
// plain text wrapped at words.
struct ShownLine {
    QString text;
    // Width of the text itself in pixels, not of the space the line was given.
    qreal width;
};

// QLabel does not tell where it breaks its lines, so the same text is laid out again in a document
// with the label's font, wrapping and width. Without a message label the list is empty, which
// callers must check before trusting loops over it.
std::vector<ShownLine> shownLines(QWidget& box)
{
    const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!label)
        return {};
    QTextDocument document;
    document.setDefaultFont(label->font());
    // A document has a margin by default, which would narrow the lines and move the breaks away
    // from those in the label.
    document.setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    // The same decision QLabel makes: AutoText counts as rich only when the text looks like
    // markup.
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    // The width has to be set before the layout is asked for its size, or the lines would not wrap
    // at the label's edge.
    document.setTextWidth(label->contentsRect().width());
    (void)document.documentLayout()->documentSize(); // lays it out
    std::vector<ShownLine> lines;
    // A block is one paragraph, and line positions count from the start of their block, so the
    // text is cut from the block rather than from the whole document.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            // A forced break inside a paragraph, such as one from a br tag, is stored as a line
            // separator character. It is taken out so that joined lines give the plain text again.
            lines.push_back({text.remove(QChar::LineSeparator), line.naturalTextWidth()});
        }
    return lines;
}

QList<QAbstractButton*> swatches(QWidget& chooser)
{
    // The pattern is anchored at both ends, so only names made of "basicColour" and digits match.
    return chooser.findChildren<QAbstractButton*>(QRegularExpression("^basicColour\\d+$"));
}

// What the user sees of a swatch, at its middle.
QColor shown(QWidget& swatch)
{
    // The middle is taken from the image rather than from the widget, so it is right on scaled
    // screens, where the image has more pixels than the widget has units.
    const QImage image = swatch.grab().toImage();
    return image.pixelColor(image.rect().center());
}

// Needs an exact colour match. Without one the failure is recorded here and null comes back, so
// callers only have to skip their click.
QAbstractButton* swatchShowing(QWidget& chooser, const QColor& colour)
{
    for (QAbstractButton* swatch : swatches(chooser))
        if (shown(*swatch) == colour)
            return swatch;
    ADD_FAILURE() << "no swatch shows " << colour.name().toStdString();
    return nullptr;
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
    // The words stand in the sorted order of buttonWords, not in the order on screen. The pressed
    // button differs from row to row, so the six rows together cover six of the answers.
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
        // Capturing by reference works because message does not return before the button is
        // pressed, so shown is filled when it is compared.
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
        // Sets the text directly, without key events, since this test is about the buttons and the
        // returned value.
        qobject_cast<QInputDialog*>(&dialog)->setTextValue("typed");
        press(dialog, "OK");
    });
    EXPECT_EQ(dialogs.input("prompt", "title", "initial"), "typed");
    EXPECT_EQ(shown, (QStringList{"OK", "キャンセル"}));

    // No words given: Qt's own, never blank buttons.
    dialogs.setLanguage({});
    onModal([&](QWidget& box) {
        shown = buttonWords(box);
        // With no language set the button carries Qt's own text, so it is looked up as "&Yes".
        press(box, "&Yes");
    });
    EXPECT_EQ(dialogs.message({"text", "title", Buttons::YesNo}), Answer::Yes);
    EXPECT_EQ(shown, (QStringList{"&No", "&Yes"}));
}

TEST(QtDialogs, StandardDialogsTakeQtsTranslationWhenThereIsOne)
{
    // A lambda, so that each call translates anew with the catalogues installed at that moment.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    QtDialogs dialogs;
    dialogs.setLanguage(japanese);
    EXPECT_NE(lookIn(), "Look in:");
    DialogLanguage untranslated;
    // No catalogue exists for this locale, so going back to the English text proves that the
    // Japanese one was removed.
    untranslated.qtLocale = "xx";
    dialogs.setLanguage(untranslated);
    EXPECT_EQ(lookIn(), "Look in:");
}

TEST(QtDialogs, QtsCatalogueServesJapaneseOnlyAndItsFileDialogNamesFoldersInIt)
{
    // The comparisons below need the real catalogue, so without it the test is skipped rather than
    // failed.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm"))
        GTEST_SKIP() << "Qt's Japanese catalogue is not installed";
    // A catalogue coming or going sends LanguageChange.
    struct LanguageChanges : QObject {
        int count = 0;
        // Installed on the application, the filter sees events of all objects in this thread.
        // Returning false lets them go on to their receivers.
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::LanguageChange;
            return false;
        }
    } changes;
    qApp->installEventFilter(&changes);
    QtDialogs dialogs;
    dialogs.setLanguage(japanese);
    // Exactly one event means that one catalogue was installed, once.
    EXPECT_EQ(changes.count, 1);
    // Qt 6 translates "Folder" under a context of its own.
    const QString folder = QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms");
    EXPECT_EQ(folder, QCoreApplication::translate("QFileDialog", "Folder"));
    EXPECT_NE(folder, "Folder");

    DialogLanguage english;
    english.qtLocale = "en";
    // Counts from zero again, so the next check sees only the change to English.
    changes.count = 0;
    dialogs.setLanguage(english); // the Japanese catalogue goes, and none comes in its place
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "Folder");
    // The filter is a local object, so it is taken off while it still exists.
    qApp->removeEventFilter(&changes);
}

// Also sizes, types, dates and side-bar places.
TEST(QtDialogs, FileDialogShowsWhatItListsWhole)
{
    QTemporaryDir dir;
    // A long name, so the name column has to be made wide enough for it. Together with the picture
    // file it makes the two rows that the wait below expects.
    QDir().mkpath(dir.filePath("Site pictures of the second roof"));
    QFile(dir.filePath("photo.jpg")).open(QIODevice::WriteOnly);
    DialogLanguage english;
    english.qtLocale = "en";
    for (const DialogLanguage& language : {english, japanese}) {
        SCOPED_TRACE(language.qtLocale.toStdString());
        QtDialogs dialogs;
        dialogs.setLanguage(language);
        onModal([&](QWidget& widget) {
            auto& dialog = *qobject_cast<QFileDialog*>(&widget);
            auto* view = dialog.findChild<QTreeView*>("treeView");
            auto* places = dialog.findChild<QListView*>("sidebar");
            ASSERT_TRUE(view && places);
            const QModelIndex root = view->rootIndex();
            // Listed in the background: wait for the dates.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                // Column 3 of the file system model is the modification date. Both rows must be
                // there and the second must have its date before widths mean anything.
                return view->model()->rowCount(root) == 2 && !view->model()->index(1, 3, root).data().toString().isEmpty();
            }));
            const QFontMetrics metrics = view->fontMetrics();
            const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
            // Lists what is cut off, with the width it has and the width it needs; an empty result
            // means that everything fits. It measures anew on each call, so it can be polled while
            // the dialog adjusts itself.
            const auto unseen = [&] {
                QStringList cut;
                for (int row = 0; row < 2; ++row)
                    for (int column = 0; column < view->header()->count(); ++column) {
                        const QModelIndex index = view->model()->index(row, column, root);
                        const QString text = index.data().toString();
                        const QRect cell = view->visualRect(index);
                        // Only the name column has an icon. A name 120 px wide with a 16 px icon
                        // needs 136 px, so a cell of 130 px is listed as "130 of 136 px".
                        const int needed = metrics.horizontalAdvance(text) + (column == 0 ? icon : 0);
                        // The second condition catches a column that is wide enough but reaches
                        // past the visible area, so that the user would have to scroll.
                        if (cell.width() < needed || cell.right() > view->viewport()->width())
                            cut << QString("%1 (%2 of %3 px)").arg(text).arg(cell.width()).arg(needed);
                    }
                for (int row = 0; row < places->model()->rowCount(); ++row) {
                    const QModelIndex index = places->model()->index(row, 0);
                    const QString text = index.data().toString();
                    // Places have an icon in each row, so its width is added without looking at
                    // the column.
                    const int needed = metrics.horizontalAdvance(text) + icon;
                    if (places->viewport()->width() < needed)
                        cut << QString("%1 (%2 of %3 px)").arg(text).arg(places->viewport()->width()).arg(needed);
                }
                return cut.join(", ").toStdString();
            };
            // It fits itself once the folder is read.
            (void)QTest::qWaitFor([&] { return unseen().empty(); });
            // The result of the wait is dropped because this comparison repeats the check and, on
            // failure, names the texts that are cut.
            EXPECT_EQ(unseen(), "");
            dialog.reject();
        });
        EXPECT_EQ(dialogs.openFile({"title", "* (*)", dir.path()}), std::nullopt);
    }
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
    // The choice is copied into the inner callback, which runs after this lambda has returned; a
    // reference to the argument could be gone by then. An empty choice means cancel. Call it
    // before each dialog.
    const auto answer = [&](const QString& choice) {
        onModal([&startedIn, choice](QWidget& widget) {
            auto& dialog = *qobject_cast<QFileDialog*>(&widget);
            // Read before selectFile, which can move the dialog to the folder of the chosen file.
            startedIn = dialog.directory().absolutePath();
            if (choice.isEmpty())
                return dialog.reject();
            dialog.selectFile(choice);
            // accept is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog&>(dialog).accept(); // as the dialog's own button does
        });
    };
    const auto openFile = [&](const QString& initial) { return dialogs.openFile({"title", "* (*)", initial}); };

    answer({}); // a cancelled choice is not remembered
    EXPECT_EQ(openFile({}), std::nullopt);
    EXPECT_EQ(startedIn, QDir::homePath());
    answer(picture);
    // The folder "gone" was not created and the cancelled dialog left nothing to remember, so this
    // one starts at home too.
    EXPECT_EQ(openFile(dir.filePath("gone")), picture);
    EXPECT_EQ(startedIn, QDir::homePath());
    answer({});
    (void)openFile({});
    // What is remembered after choosing a file is the folder it lies in.
    EXPECT_EQ(startedIn, pictures);
    answer(backups);
    // Files and folders share one memory: this starts in pictures, where the file was chosen, and
    // then leaves the chosen folder itself, backups, for the next dialog.
    EXPECT_EQ(dialogs.browseFolder("title", {}), backups);
    EXPECT_EQ(startedIn, pictures);
    answer({});
    (void)openFile({});
    EXPECT_EQ(startedIn, backups);
    answer({});
    (void)openFile(pictures); // a folder that is there wins
    // The remembered folder is still backups here, so starting in pictures shows that an existing
    // initial folder goes first.
    EXPECT_EQ(startedIn, pictures);
}

TEST(QtDialogs, ColourChooserOffersTheBasicColoursOnlyAndStartsOnBlack)
{
    QtDialogs dialogs;
    dialogs.setLanguage(japanese);
    QStringList words;
    QString title;
    // A set drops duplicates, so 48 swatches with 48 entries here means that no two look alike.
    QSet<QRgb> colours;
    qsizetype offered = 0, customControls = 0;
    bool startsOnBlack = false;
    onModal([&](QWidget& chooser) {
        words = buttonWords(chooser);
        title = chooser.windowTitle();
        offered = swatches(chooser).size();
        for (QAbstractButton* swatch : swatches(chooser))
            colours << shown(*swatch).rgb();
        // A spin box has a line edit inside and would be counted twice, which does not matter
        // because only zero passes.
        customControls = chooser.findChildren<QLineEdit*>().size() + chooser.findChildren<QSpinBox*>().size();
        if (QAbstractButton* black = swatchShowing(chooser, Qt::black))
            startsOnBlack = black->isChecked();
        press(chooser, "OK");
    });
    // Nothing was clicked, so OK answers with the swatch that was already checked: black, which is
    // 0.
    EXPECT_EQ(dialogs.chooseColour(), 0u);
    EXPECT_EQ(offered, 48);
    EXPECT_EQ(colours.size(), 48);
    EXPECT_EQ(customControls, 0);
    EXPECT_EQ(words, (QStringList{"OK", "キャンセル"})); // nothing like "Add to Custom Colors"
    EXPECT_TRUE(startsOnBlack);
    // Qt's words: translated where Qt is.
    EXPECT_FALSE(title.isEmpty());
    EXPECT_NE(title, "Select Color");
}

TEST(QtDialogs, ColourChooserAnswersInBgrOrder)
{
    QtDialogs dialogs;
    onModal([](QWidget& chooser) {
        if (QAbstractButton* red = swatchShowing(chooser, Qt::red))
            QTest::mouseClick(red, Qt::LeftButton);
        press(chooser, "OK");
    });
    // Red sits in the lowest byte and blue in the third, the reverse of QRgb. Pure red is 0x0000FF
    // and pure blue, below, is 0xFF0000.
    EXPECT_EQ(dialogs.chooseColour(), 0x0000FFu);

    onModal([](QWidget& chooser) {
        if (QAbstractButton* blue = swatchShowing(chooser, Qt::blue))
            QTest::mouseDClick(blue, Qt::LeftButton);
        // A double-click should choose and answer at once, which hides the dialog. The dialog's
        // call has not returned while this callback runs, so the widget can still be asked.
        // Rejecting keeps a failed double-click from leaving the test waiting.
        if (chooser.isVisible()) // the double-click did not answer
            qobject_cast<QDialog*>(&chooser)->reject();
    });
    EXPECT_EQ(dialogs.chooseColour(), 0xFF0000u);

    onModal([](QWidget& chooser) {
        if (QAbstractButton* red = swatchShowing(chooser, Qt::red))
            QTest::mouseClick(red, Qt::LeftButton);
        // A colour is already selected here, so the missing answer shows that Cancel discards it.
        // No language was set, hence Qt's English word.
        press(chooser, "Cancel");
    });
    EXPECT_EQ(dialogs.chooseColour(), std::nullopt);
}

// Empty when there is none.
QString noteBeside(QLineEdit& edit)
{
    const auto* note = TypingNote::shownFor(edit);
    return note ? note->text() : QString();
}

// "〜" becomes what the file holds; "é" is left out and
// named in a note.
TEST(QtDialogs, InputBoxTakesTypingAsTheTextBoxesDo)
{
    QtDialogs dialogs;
    DialogLanguage language;
    language.unstorableTyped = "cannot be stored:";
    dialogs.setLanguage(language);
    QString shownInBox, notice;
    onModal([&](QWidget& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        // Japanese text reaches an edit as an input method commit rather than as key presses, and
        // several characters can come in one event.
        QInputMethodEvent commit;
        // The wave dash U+301C is expected back as the fullwidth tilde U+FF5E, and U+00E9 is
        // expected to disappear.
        commit.setCommitString(QString::fromUtf8("10\u6642\u301C12\u6642\u00E9"));
        // sendEvent delivers at once, so the text and the note can be read on the next lines,
        // while the dialog is still open.
        QApplication::sendEvent(edit, &commit);
        shownInBox = edit->text();
        notice = noteBeside(*edit);
        press(dialog, "OK");
    });
    EXPECT_EQ(dialogs.input("prompt", "title", ""), QString::fromUtf8("10\u6642\uFF5E12\u6642"));
    EXPECT_EQ(shownInBox, QString::fromUtf8("10\u6642\uFF5E12\u6642"));
    // The note is the heading, a line break and then the characters left out.
    EXPECT_EQ(notice, QString::fromUtf8("cannot be stored:\n\u00E9"));
}

// As typed, and named in the caller's notice.
TEST(QtDialogs, InputBoxTakesOutWhatTheCallerRefuses)
{
    QtDialogs dialogs;
    QString shownInBox, notice;
    onModal([&](QWidget& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        // The keys arrive one by one, so the comma goes before "250" is typed. The note must
        // therefore still be there three keys later.
        QTest::keyClicks(edit, "KJ,250");
        shownInBox = edit->text();
        notice = noteBeside(*edit);
        press(dialog, "OK");
    });
    EXPECT_EQ(dialogs.input("prompt", "title", "", {",", "no comma:"}), "KJ250");
    EXPECT_EQ(shownInBox, "KJ250");
    EXPECT_EQ(notice, "no comma:\n,");
}

// Nothing is cut: a path too wide for any box goes on
// over lines.
TEST(QtDialogs, QuestionsBreakByTheJapaneseRulesAndKeepEveryCharacterOfAPath)
{
    QtDialogs dialogs;
    dialogs.setLanguage(japanese);
    // Japanese typesetting does not let these characters begin a line: closing brackets, stops,
    // the long vowel mark and small kana.
    const QString neverFirst = QString::fromUtf8("ー、。）」』ッャュョ");
    const QString questions[] = {
        QString::fromUtf8("この顧客のデータはすべて削除され、元に戻せません。削除しますか？"),
        QString::fromUtf8("次のファイルのメモは長すぎるため、先頭の部分だけを表示しています。メモを変更しなければ、"
                          "保存してもメモ全体がそのまま残ります。メモを変更して保存すると、表示されていない部分は"
                          "削除されます（ショートカット、キャッシュ、「コピー」など）。削除しますか？"),
    };
    // Seven name lengths for both questions, 14 boxes in all. A step adds two times four
    // characters to the name, so the breaks fall in different places.
    for (const QString& question : questions)
        for (int more = 0; more <= 12; more += 2) {
            QString name = QString::fromUtf8("0001_株式会社");
            for (int i = 0; i < more; ++i)
                name += QString::fromUtf8("サンプル");
            // The path has a space, slashes and Japanese text, so it offers several kinds of
            // places to break.
            const QString path = "/tmp/KVT-2700 " + QString::fromUtf8("データ/USER/") + name + QString::fromUtf8("のコピー");
            std::vector<ShownLine> lines;
            int room = 0;
            onModal([&](QWidget& box) {
                lines = shownLines(box);
                room = box.findChild<QLabel*>("qt_msgbox_label")->contentsRect().width();
                press(box, QString::fromUtf8("いいえ(&N)"));
            });
            // The path is a paragraph of its own at the end of the text; the collecting loop below
            // relies on that. The answer is not looked at.
            dialogs.message({question + '\n' + path, "KVT-2700", Buttons::YesNo, Icon::Question, 1});
            QStringList shown;
            for (const ShownLine& line : lines)
                shown << line.text;
            SCOPED_TRACE(shown.join(" | ").toStdString());
            // Without lines the loop below would check nothing, so an empty list has to stop the
            // test here.
            ASSERT_FALSE(lines.empty());
            QString pathShown;
            for (const ShownLine& line : lines) {
                EXPECT_FALSE(neverFirst.contains(line.text.front())) << line.text.toStdString();
                // Text widths are fractional while the label's width is a whole number, hence half
                // a pixel of tolerance.
                EXPECT_LE(line.width, room + 0.5) << line.text.toStdString();
                // Collecting starts at the line that begins with "/tmp/" and takes in all later
                // ones, as the path comes last.
                if (!pathShown.isEmpty() || line.text.startsWith("/tmp/"))
                    pathShown += line.text;
            }
            EXPECT_EQ(pathShown, path); // every character, broken after a "/" when too wide
        }
}

// Where the box's frame showed up.
QRect shownBox(QtDialogs& dialogs, const QString& text)
{
    QRect shown;
    onModal([&](QWidget& box) {
        shown = box.frameGeometry();
        // Works only while no language is set, because the button is looked up by Qt's English
        // text. The frame is read first, while the box is still on screen.
        press(box, "&No");
    });
    dialogs.message({text, "KVT-2700", Buttons::YesNo, Icon::Question, 1});
    return shown;
}

void expectCentredOver(const QRect& shown, const QWidget& owner)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect over = owner.frameGeometry();
    // The box is centred, then pushed back inside the screen. With x from 0 to 1279, a window at
    // 1029 that is 400 wide has its centre at 1228; a box 300 wide would start at 1078 but is
    // moved to 980. The 1 is added because right() is the last pixel inside. The box must fit the
    // screen, or the limits given to clamp would cross.
    const int x = std::clamp(over.center().x() - shown.width() / 2, screen.left(), screen.right() + 1 - shown.width());
    const int y = std::clamp(over.center().y() - shown.height() / 2, screen.top(), screen.bottom() + 1 - shown.height());
    EXPECT_NEAR(shown.x(), x, 4);
    EXPECT_NEAR(shown.y(), y, 4);
    EXPECT_TRUE(screen.contains(shown));
}

void showActive(QWidget& window, const QRect& geometry)
{
    window.setGeometry(geometry);
    window.show();
    window.activateWindow();
    // Window systems activate windows asynchronously, so the box must not be opened before this
    // wait is over. A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Also right after another box (no window active).
TEST(QtDialogs, BoxesOpenCentredOverTheirWindowInsideTheScreen)
{
    QtDialogs dialogs;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The first window lies near the middle. The second, 400 wide, starts 250 left of the screen's
    // right edge and hangs over it, so its boxes have to be moved inwards.
    for (const int left : {screen.center().x() - 200, screen.right() - 250}) {
        QWidget owner;
        showActive(owner, QRect(left, screen.top() + 150, 400, 300));
        // Two texts of different length give boxes of different width. The second box opens
        // straight after the first has closed.
        for (const char* text : {"Delete the selected customer?", "All data of this customer will be deleted. Delete it?"}) {
            SCOPED_TRACE(text);
            SCOPED_TRACE(left);
            expectCentredOver(shownBox(dialogs, text), owner);
        }
    }
}

// A progress window that was active is gone: the box
// goes over the window it was shown for, not the screen.
TEST(QtDialogs, ABoxAfterAWindowClosesIsCentredOverTheWindowBelow)
{
    QtDialogs dialogs;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    showActive(owner, QRect(screen.topLeft() + QPoint(10, 40), QSize(400, 300)));
    // A hidden window still exists and can be asked for its parent; a destroyed one cannot. The
    // box must find the owner in both cases.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "hidden");
        auto progress = std::make_unique<QWidget>(&owner, Qt::Window | Qt::FramelessWindowHint);
        // The owner is at the top left and this window at the bottom right, so a box placed over
        // the wrong one, or in the middle of the screen, would miss the expected position.
        showActive(*progress, QRect(screen.bottomRight() - QPoint(300, 100), QSize(300, 60)));
        progress->hide();
        // The owner is its parent and would delete it too, but the pointer does so first, and a
        // deleted child leaves its parent's list.
        if (destroyed)
            progress.reset();
        expectCentredOver(shownBox(dialogs, "The backup is complete."), owner);
    }
}
