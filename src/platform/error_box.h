#pragma once
// The error box of every working procedure: "ERROR No:" + number + " " + description, OK only,
// titled with the procedure's name; the procedure then returns its default result. The
// description and, for a file fault (61, 70, 76, 53), a second line saying why come from the
// dialogs' language.
#include "platform/dialogs/dialogs.h"
#include "platform/errors.h"

#include <type_traits>

namespace platform {

// `cause`, when given, is the second line in place of the number's own.
void showErrorBox(dialogs::Dialogs& dialogs, const QString& procedure, const RuntimeError& error,
                  dialogs::Icon icon = dialogs::Icon::None, const QString& suffix = {}, const QString& cause = {});

// Runs `body`; a run-time error shows the box and gives `fallback`.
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
