#pragma once
// Captions 600-649, 748 and 749 as "C<n>", so a test
// tells each written line by its caption.
#include "text/core/text_table.h"

#include <QString>

inline text::TextTable measCaptions()
{
    text::TextTable texts;
    texts.reset();
    for (int n = 600; n <= 649; ++n)
        texts.set(n, QStringLiteral("C%1").arg(n));
    texts.set(748, QStringLiteral("C748"));
    texts.set(749, QStringLiteral("C749"));
    return texts;
}
