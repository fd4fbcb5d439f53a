#pragma once
// Why a file-system call failed, told by the classic error numbers from errno as the failing
// call left it: 61 a full disk (no space, a quota or a file size limit), 70 read-only or not
// permitted, 76 a folder of the path missing, 75 anything else.
namespace platform::files {

int faultNumber(int errnoValue);

// faultNumber(errno): read it right after the failing step, before anything else can change
// errno. A step that failed without setting errno gives 75, provided errno was cleared first.
int lastFaultNumber();

} // namespace platform::files
