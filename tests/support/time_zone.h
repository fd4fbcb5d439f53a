/*
 * Swaps TZ for a scope, calling tzset() after each change so the C library takes up the zone.
 */
#pragma once
// TZ set to `zone` (such as "EST5") while this lives.
#include <QByteArray>
#include <QtGlobal>
#include <ctime>

struct ScopedTimeZone {
    explicit ScopedTimeZone(const char* zone) : had(qEnvironmentVariableIsSet("TZ")), saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        // An empty TZ means UTC, not the system's zone, so one that was unset is removed.
        if (had)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    bool had;
    QByteArray saved;
};
