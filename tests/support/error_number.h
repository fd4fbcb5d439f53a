#pragma once
// The number of the run-time error that `code` raises; 0 when it raises none.
#include "platform/errors.h"

#include <functional>

inline int errorOf(const std::function<void()>& code)
{
    try {
        code();
    } catch (const platform::RuntimeError& error) {
        return error.number();
    }
    return 0;
}
