#pragma once
// Error boxes, titled with the procedure's name.
// "ERROR No:<n> <description>", OK only.
// Faults 53, 61, 70, 76 add a line saying why.
#include "platform/dialogs/dialogs.h"
#include "platform/errors.h"

#include <type_traits>

namespace platform {

// A given `cause` replaces the second line.
void showErrorBox(dialogs::Dialogs& dialogs, const QString& procedure, const RuntimeError& error,
                  dialogs::Icon icon = dialogs::Icon::None, const QString& suffix = {}, const QString& cause = {});

// A run-time error shows the box, gives `fallback`.
template <class T, class Body>
T guarded(dialogs::Dialogs& dialogs, const QString& procedure, T fallback, Body&& body)
{
    try {
        return body();
    } catch (const RuntimeError& error) {
        showErrorBox(dialogs, procedure, error);
        return fallback;
    }
}

template <class Body>
void guarded(dialogs::Dialogs& dialogs, const QString& procedure, Body&& body)
{
    try {
        body();
    } catch (const RuntimeError& error) {
        showErrorBox(dialogs, procedure, error);
    }
}

} // namespace platform
