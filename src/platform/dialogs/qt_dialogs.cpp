/*
 * Answers the program's dialog requests with Qt's own dialogs, each one run to its end before the
 * result is returned. A message box gets its buttons from a table, its text broken into lines
 * beforehand, and its place when it is shown. The file and folder dialogs go through one common
 * path and share the last folder chosen. The words stored by setLanguage are read whenever a
 * dialog is built, so a new language applies from the next one on.
 */
#include "platform/dialogs/qt_dialogs.h"

#include "platform/dialogs/basic_colour_chooser.h"
#include "platform/dialogs/box_lines.h"
#include "platform/dialogs/file_dialog_fit.h"
#include "platform/dialogs/typing_note.h"
#include "platform/ui/typing_guard.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace platform::dialogs {

namespace {

// Ties Qt's button to the program's answer, for making the buttons and for reading the result
// back.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    Answer answer;
};

// The order matters: defaultButton counts in it, and message() falls back on the last entry. It
// isn't the order on screen, which Qt arranges by platform.
std::vector<ButtonSpec> buttonsOf(Buttons buttons)
{
    using B = QMessageBox;
    switch (buttons) {
    case Buttons::Ok: return {{B::Ok, Answer::Ok}};
    case Buttons::OkCancel: return {{B::Ok, Answer::Ok}, {B::Cancel, Answer::Cancel}};
    case Buttons::YesNo: return {{B::Yes, Answer::Yes}, {B::No, Answer::No}};
    case Buttons::YesNoCancel: return {{B::Yes, Answer::Yes}, {B::No, Answer::No}, {B::Cancel, Answer::Cancel}};
    case Buttons::RetryCancel: return {{B::Retry, Answer::Retry}, {B::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore: return {{B::Abort, Answer::Abort}, {B::Retry, Answer::Retry}, {B::Ignore, Answer::Ignore}};
    }
    // For a value outside the enumeration. The list must not be empty, as message() takes size() -
    // 1 and back().
    return {{B::Ok, Answer::Ok}};
}

QMessageBox::Icon iconOf(Icon icon)
{
    switch (icon) {
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString wordOf(const DialogLanguage& language, Answer answer)
{
    switch (answer) {
    case Answer::Ok: return language.ok;
    case Answer::Cancel: return language.cancel;
    case Answer::Yes: return language.yes;
    case Answer::No: return language.no;
    case Answer::Retry: return language.retry;
    case Answer::Abort: return language.abort;
    case Answer::Ignore: return language.ignore;
    }
    return {};
}

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// The widths of the window's border and title bar. With the inside at 101, 130 and the frame at
// 100, 100, the left is 1 and the top 30; a window without a frame gives zeros.
QMargins frameOf(const QWidget& window)
{
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Qt guesses the frame and lets it run off screen:
// centre it on its owner, frame and all, on screen.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // takes its final size
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QRect screen = (owner ? owner->screen() : this->screen())->availableGeometry();
        // Unframed yet: take the owner's frame.
        const QMargins frame = frameGeometry() != geometry() || !owner ? frameOf(*this) : frameOf(*owner);
        // The size with its frame: 400 by 150 with margins of 1, 30, 1 and 1 becomes 402 by 181.
        const QSize outer = size().grownBy(frame);
        const QPoint middle = owner ? owner->frameGeometry().center() : screen.center();
        // The lower limit wins, so a box larger than the screen keeps its top left corner in view.
        const auto within = [](int start, int low, int high) { return std::max(low, std::min(start, high)); };
        // On a screen from 0 to 1919, a box 400 wide over a middle of 100 would start at -100 and
        // is moved to 0; over a middle of 1900 it would start at 1700 and is moved to 1520.
        const QPoint corner(within(middle.x() - outer.width() / 2, screen.left(), screen.right() + 1 - outer.width()),
                            within(middle.y() - outer.height() / 2, screen.top(), screen.bottom() + 1 - outer.height()));
        // By its inside: an unknown frame counts as none.
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
    }
};

// Our own breaks: Qt wraps at half the screen (max
// 500 px) and past its widest breaks anywhere.
void setLaidOutText(QMessageBox& box, const QString& text)
{
    // The label's object name inside Qt. If it isn't found, the text is set as it is and Qt does
    // the wrapping.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) {
        box.setText(text);
        return;
    }
    // Has the layout place the label before the box is shown, since the next line subtracts its
    // width.
    box.layout()->activate();
    const int around = box.width() - label->width(); // icon and margins
    const QRect screen = box.screen()->availableGeometry();
    // A screen 1920 wide gives 1000 here and 500 for prose; one of 1280 gives 800 and 500; one of
    // 800 gives 800 and 400. The icon and margins then come off both.
    const int widest = screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
    const LineWidths widths{std::min(screen.width() / 2, 500) - around, widest - around};
    box.setTextFormat(Qt::RichText);
    const QString lines = boxLines(text, label->fontMetrics(), widths).join(u'\n');
    // The pre style keeps the breaks and runs of blanks. Escaping comes after the breaking, so
    // that "&" is measured as one character and not as "&amp;", and a "<" in the text isn't read
    // as markup.
    box.setText(QStringLiteral("<p style=\"white-space:pre\">") + lines.toHtmlEscaped() + QStringLiteral("</p>"));
}

} // namespace

void QtDialogs::setLanguage(const DialogLanguage& language)
{
    language_ = language;
    // The old translation goes first; if none loads for the new locale, Qt's texts stay in their
    // built-in English.
    QCoreApplication::removeTranslator(&qtTranslation_);
    const QLocale locale(language.qtLocale);
    QLocale::setDefault(locale);
    if (qtTranslation_.loadFor(locale))
        QCoreApplication::installTranslator(&qtTranslation_);
}

// Checked at every call, as a remembered folder may have been deleted or unmounted since.
QString QtDialogs::startFolder(const QString& asked) const
{
    if (isFolder(asked))
        return asked;
    // Never the working folder: meaningless to users.
    return isFolder(lastFolder_) ? lastFolder_ : QDir::homePath();
}

Answer QtDialogs::message(const Message& message)
{
    CentredBox box(iconOf(message.icon), message.title, QString(), QMessageBox::NoButton, owner());
    const auto specs = buttonsOf(message.buttons);
    for (const auto& spec : specs) {
        QPushButton* button = box.addButton(spec.button);
        if (const QString word = wordOf(language_, spec.answer); !word.isEmpty())
            button->setText(word);
    }
    setLaidOutText(box, message.text);
    // Kept within the buttons there are: -1 gives the first, 5 with two buttons gives the second.
    const std::size_t defaultIndex = std::min<std::size_t>(std::max(message.defaultButton, 0), specs.size() - 1);
    box.setDefaultButton(specs[defaultIndex].button);
    const int chosen = box.exec();
    for (const auto& spec : specs)
        if (spec.button == chosen)
            return spec.answer;
    // Close box: Cancel if any, else the last button.
    for (const auto& spec : specs)
        if (spec.answer == Answer::Cancel)
            return Answer::Cancel;
    return specs.back().answer;
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title, const QString& initial,
                                        const TypedRefusal& refused)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    // Typed as into the text boxes.
    ui::TypingRules typing;
    typing.accepted = initial;
    typing.refusedHere = refused.characters;
    // The initial text is set before the validator and the connection, so it isn't treated as
    // typing. textEdited comes from the user's edits alone, not from text set by code.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        auto* guard = new ui::TypingGuard(edit, typing);
        edit->setValidator(guard);
        // typing and refused are captured by reference, which holds because exec() below returns
        // before either goes out of scope.
        QObject::connect(edit, &QLineEdit::textEdited, [this, &typing, &refused, guard, edit](const QString& text) {
            typing.accepted = text;
            ui::tellTakenOut(*this, guard->takeTakenOut(), refused.notice, *edit);
        });
    }
    if (!language_.ok.isEmpty())
        dialog.setOkButtonText(language_.ok);
    if (!language_.cancel.isEmpty())
        dialog.setCancelButtonText(language_.cancel);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty text that was accepted comes back as an empty string; nullopt means cancelled.
    return dialog.textValue();
}

void QtDialogs::note(const QString& text, QWidget& box) { TypingNote::tell(box, text); }

std::optional<QString> QtDialogs::choose(QFileDialog& dialog)
{
    // Qt's own: it speaks the program's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Must come before exec(), as the fitting starts at the dialog's Show event, and needs the
    // option above, as it looks for Qt's own widgets.
    fitToContents(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // value(0) gives an empty string for an empty list, so both cases end as nothing chosen.
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogs::openFile(const FileRequest& request)
{
    QFileDialog dialog(owner(), request.title, startFolder(request.initialFolder), request.filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const std::optional<QString> path = choose(dialog);
    // Cancelling leaves the remembered folder alone. For a file it is the folder around it:
    // /data/a/x.jpg leaves /data/a, where browseFolder then starts too if its own folder is empty
    // or gone.
    if (path)
        lastFolder_ = QFileInfo(*path).absolutePath();
    return path;
}

std::optional<std::uint32_t> QtDialogs::chooseColour()
{
    return chooseBasicColour(owner(), language_.ok, language_.cancel);
}

std::optional<QString> QtDialogs::browseFolder(const QString& title, const QString& preselected)
{
    QFileDialog dialog(owner(), title, startFolder(preselected));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const std::optional<QString> path = choose(dialog);
    // The chosen folder itself is kept here, not its parent.
    if (path)
        lastFolder_ = *path;
    return path;
}

} // namespace platform::dialogs
