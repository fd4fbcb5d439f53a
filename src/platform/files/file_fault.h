#pragma once
// Why a file-system step failed, handed back with its result: the errno value the failing call
// left, taken at once, so that no later call (a clean-up, a destructor, a Qt call) can change
// it. Told by the classic error numbers: 61 a full disk (no space, a quota or a file size limit),
// 70 read-only or not permitted, 76 a folder of the path missing, 75 anything else.
#include <optional>
#include <utility>

namespace platform::files {

int faultNumber(int errnoValue);

class [[nodiscard]] FileResult {
public:
    // Done.
    constexpr FileResult() = default;
    // Failed for `cause`, an errno value; 0 when the system gave none.
    static constexpr FileResult failure(int cause) { return FileResult(cause); }
    // failure(errno): right after the failing call, before anything else can change errno.
    static FileResult lastFailure();
    // Not tried, as what stands there is unfit for the step (75).
    static FileResult refused();

    constexpr bool ok() const { return !failed_; }
    constexpr explicit operator bool() const { return ok(); }
    // 0 when done, else the classic number.
    int number() const { return failed_ ? faultNumber(cause_) : 0; }
    // The errno value; 0 when done or when the system gave none.
    constexpr int cause() const { return cause_; }

    // Nothing stands at the path, or a folder on the way is missing.
    bool missing() const;
    // Refused as something other than a regular file stands at the path: a link, a folder, a
    // device (replacing_write.h, whole_read.h).
    bool notRegularFile() const;

private:
    constexpr explicit FileResult(int cause) : failed_(true), cause_(cause) {}

    bool failed_ = false;
    int cause_ = 0;
};

// A value read from the disk, or why it could not be had (result() is ok() while there is one).
template <class T>
class [[nodiscard]] Fallible : public std::optional<T> {
public:
    Fallible(T value) : std::optional<T>(std::move(value)) {}
    Fallible(FileResult failure) : result_(failure) {}

    const FileResult& result() const { return result_; }

private:
    FileResult result_;
};

// A caller's own outcome of a file step, with the cause where the disk refused it.
template <class Kind>
struct WithCause {
    WithCause(Kind kind, FileResult cause = {}) : kind(kind), cause(cause) {}
    bool operator==(Kind other) const { return kind == other; }

    Kind kind;
    FileResult cause; // ok() unless the disk refused
};

} // namespace platform::files
