#pragma once
// Run-time errors with classic numbers.
#include <QString>
#include <exception>
#include <map>

namespace platform {

namespace error {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int Subscript = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int Printer = 482;
} // namespace error

// In English.
QString errorDescription(int number);

// By number; a missing one is told in English.
using ErrorDescriptions = std::map<int, QString>;

class RuntimeError : public std::exception {
public:
    // An empty or standard text gets translated.
    explicit RuntimeError(int number, QString description = {});
    // "Disk full: <path>".
    static RuntimeError about(int number, const QString& subject);
    int number() const { return number_; }
    // In English.
    QString description() const;
    QString description(const ErrorDescriptions& language) const;
    const char* what() const noexcept override;

private:
    int number_;
    QString ownDescription_; // shown as is, never translated
    QString subject_;
    std::string what_;
};

[[noreturn]] void raiseError(int number, const QString& description = {});

// Names the file: "Disk full: <path>".
RuntimeError fileError(int number, const QString& path);
[[noreturn]] void raiseFileError(int number, const QString& path);

} // namespace platform
