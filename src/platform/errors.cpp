/*
 * Holds the English error texts and the exception that carries a number, an optional text of its
 * own and an optional subject. A description is worded when asked for, so one error can be told in
 * different languages, while what() keeps an English copy made in advance. The raise functions
 * throw what the constructor or about() builds.
 */
#include "platform/errors.h"

namespace platform {

QString errorDescription(int number)
{
    switch (number) {
    case error::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case error::Overflow: return QStringLiteral("Overflow");
    case error::Subscript: return QStringLiteral("Subscript out of range");
    case error::TypeMismatch: return QStringLiteral("Type mismatch");
    case error::BadFileName: return QStringLiteral("Bad file name or number");
    case error::FileNotFound: return QStringLiteral("File not found");
    case error::DiskFull: return QStringLiteral("Disk full");
    case error::InputPastEnd: return QStringLiteral("Input past end of file");
    case error::PermissionDenied: return QStringLiteral("Permission denied");
    case error::PathFileAccess: return QStringLiteral("Path/File access error");
    case error::PathNotFound: return QStringLiteral("Path not found");
    case error::InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case error::Printer: return QStringLiteral("Printer error");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// A standard text is stored as empty, so it stays translatable: 53 with "File not found" keeps no
// text of its own. what_ must stay the last member, as its initialiser calls description(), which
// reads the others.
RuntimeError::RuntimeError(int number, QString description)
    : number_(number)
    , ownDescription_(description == errorDescription(number) ? QString() : std::move(description))
    , what_(QString("%1 %2").arg(number_).arg(this->description()).toStdString())
{
}

RuntimeError RuntimeError::about(int number, const QString& subject)
{
    RuntimeError error(number);
    error.subject_ = subject;
    // The constructor built what_ before the subject was known. For 61 and "/a/b" it now reads "61
    // Disk full: /a/b".
    error.what_ = QString("%1 %2").arg(number).arg(error.description()).toStdString();
    return error;
}

QString RuntimeError::description() const { return description({}); }

QString RuntimeError::description(const ErrorDescriptions& language) const
{
    if (!ownDescription_.isEmpty())
        return ownDescription_;
    const auto found = language.find(number_);
    // A translation that is present but empty also falls back to English.
    const QString text = found != language.end() && !found->second.isEmpty() ? found->second : errorDescription(number_);
    return subject_.isEmpty() ? text : text + QStringLiteral(": ") + subject_;
}

const char* RuntimeError::what() const noexcept { return what_.c_str(); }

void raiseError(int number, const QString& description) { throw RuntimeError(number, description); }

RuntimeError fileError(int number, const QString& path) { return RuntimeError::about(number, path); }

void raiseFileError(int number, const QString& path) { throw fileError(number, path); }

} // namespace platform
