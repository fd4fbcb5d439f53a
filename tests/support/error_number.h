#pragma once
// The run-time error number `code` raises; 0 if none.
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
