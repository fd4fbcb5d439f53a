#pragma once
// Modal questions and typing notes, scriptable.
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
    int defaultButton = 0; // 0 first button, 1 second, 2 third
};

struct FileRequest {
    QString title;
    QString filter; // "Pictures (*.jpg *.bmp)" in Qt's filter form
    QString initialFolder; // empty or gone: last chosen this run, else home
};

// An empty word leaves Qt's own.
struct DialogLanguage {
    QString ok, cancel, yes, no, retry, abort, ignore;
    QString qtLocale; // for Qt's standard dialogs: "en", "ja"
    // Why a file fault happened, by error number.
    std::map<int, QString> faultCauses;
    // Empty when none.
    QString faultCause(int number) const
    {
        const auto cause = faultCauses.find(number);
        return cause != faultCauses.end() ? cause->second : QString();
    }
    // Notice: typed characters no file holds were
    // dropped (they follow); none while empty.
    QString unstorableTyped;
    // Error texts; missing ones are in English.
    std::map<int, QString> errorDescriptions;
};

// An input box's refused characters, and their notice.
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
    // Typing as in the text boxes.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& initial,
                                         const TypedRefusal& refused = {}) = 0;
    // Not modal: takes no focus or key; goes by itself.
    virtual void note(const QString& text, QWidget& box) = 0;
    virtual std::optional<QString> openFile(const FileRequest& request) = 0;
    // Basic colours, &H00BBGGRR; starts on black.
    virtual std::optional<std::uint32_t> chooseColour() = 0;
    // Empty or gone `preselected`: as initialFolder.
    virtual std::optional<QString> browseFolder(const QString& title, const QString& preselected) = 0;
};

Answer ask(Dialogs& dialogs, const QString& text, const QString& title, Buttons buttons, Icon icon,
           int defaultButton = 0);
void inform(Dialogs& dialogs, const QString& text, const QString& title, Icon icon);

} // namespace platform::dialogs
