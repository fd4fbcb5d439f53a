#pragma once
// Every modal question of the program goes through Dialogs, so tests can answer them by script;
// so do the notes that typing lost something.
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

class QWidget;

namespace platform::dialogs {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Warning, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
    QString text;
    QString title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0; // 0 = first button, 1 = second, 2 = third
};

struct FileRequest {
    QString title;
    QString filter; // "Pictures (*.jpg *.bmp)" in Qt's filter form
    QString initialFolder; // empty or gone: the folder last chosen in this run, else the home folder
};

// The words of the dialogs in the program's language. An empty word leaves Qt's own.
struct DialogLanguage {
    QString ok, cancel, yes, no, retry, abort, ignore;
    QString qtLocale; // the locale of Qt's translation for its standard dialogs: "en", "ja"
    // The line the error box adds under a file fault, by error number, saying why it happened.
    std::map<int, QString> faultCauses;
    // That line for fault `number`; empty when it has none.
    QString faultCause(int number) const
    {
        const auto cause = faultCauses.find(number);
        return cause != faultCauses.end() ? cause->second : QString();
    }
    // The notice that typed characters were not taken because the data files cannot hold them
    // (followed by them); none while empty.
    QString unstorableTyped;
    // The description of a run-time error by its number; a number missing here is told in English.
    std::map<int, QString> errorDescriptions;
};

// Characters an input box takes from nobody as they are typed, and the notice that names them.
struct TypedRefusal {
    QString characters;
    QString notice;
};

struct CopyRequest { // a shell copy that asks before merging or replacing
    QString source;
    QString destination;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void setLanguage(const DialogLanguage& language) = 0;
    virtual const DialogLanguage& language() const = 0;
    virtual Answer message(const Message& message) = 0;
    // nullopt when cancelled. The box takes typing as the text boxes do, `refused` included.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial,
                                         const TypedRefusal& refused = {}) = 0;
    // The one thing that is not modal: a note beside `box` that takes neither the focus nor a key
    // and goes by itself, for what typing there lost while the user types on.
    virtual void note(const QString& text, QWidget& box) = 0;
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    // One of the basic colours as &H00BBGGRR; no custom colours are offered; starts on black; nullopt when cancelled.
    virtual std::optional<std::uint32_t> chooseColour() = 0;
    // `preselected` empty or gone: as FileRequest::initialFolder.
    virtual std::optional<QString> browseFolder(const QString& title, const QString& preselected) = 0;
};

// Convenience for the common shapes.
Answer ask(Dialogs& dialogs, const QString& text, const QString& title, Buttons buttons, Icon icon,
           int defaultButton = 0);
void inform(Dialogs& dialogs, const QString& text, const QString& title, Icon icon);

} // namespace platform::dialogs
