#pragma once
// Why a file-system step failed.
#include <optional>
#include <utility>

namespace platform::files {

// 61 disk full, 70 refused, 76 path missing, 75 other.
int faultNumber(int errnoValue);

class [[nodiscard]] FileResult {
public:
    // Done.
    constexpr FileResult() = default;
    // errno, or 0 when the system gave none.
    static constexpr FileResult failure(int cause) { return FileResult(cause); }
    // Call at once, before clean-ups change errno.
    static FileResult lastFailure();
    // Not tried: what stands there is unfit (75).
    static FileResult refused();

    constexpr bool ok() const { return !failed_; }
    constexpr explicit operator bool() const { return ok(); }
    // 0 when done, else the classic number.
    int number() const { return failed_ ? faultNumber(cause_) : 0; }
    // errno; 0 when done or none given.
    constexpr int cause() const { return cause_; }

    // Nothing there, or a parent folder missing.
    bool missing() const;
    // A link, folder or device stands there.
    bool notRegularFile() const;

private:
    constexpr explicit FileResult(int cause) : failed_(true), cause_(cause) {}

    bool failed_ = false;
    int cause_ = 0;
};

// A value from the disk, or why there is none.
template <class T>
class [[nodiscard]] Fallible : public std::optional<T> {
public:
    Fallible(T value) : std::optional<T>(std::move(value)) {}
    Fallible(FileResult failure) : result_(failure) {}

    const FileResult& result() const { return result_; }

private:
    FileResult result_;
};

// A caller's outcome, with the disk's refusal.
template <class Kind>
struct WithCause {
    WithCause(Kind kind, FileResult cause = {}) : kind(kind), cause(cause) {}
    bool operator==(Kind other) const { return kind == other; }

    Kind kind;
    FileResult cause; // ok() unless the disk refused
};

} // namespace platform::files
