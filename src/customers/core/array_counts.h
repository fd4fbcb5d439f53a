#pragma once
// Module-row Pm and counts that read as the numbers they show.
#include <QStringView>

namespace customers {

// Totals take "1O" (letter O) as 1 where 10 was meant. Refuses
// "1O", "10a"; takes "2.5", "-1", "1e1", " 1 0" (10), blank (0).
bool readsAsNumber(QStringView text);

bool rowReadsAsNumbers(QStringView pm, QStringView series, QStringView parallel);

} // namespace customers
