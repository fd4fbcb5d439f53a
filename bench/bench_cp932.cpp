// The round trip every keystroke and save asks for,
// against encoding alone, as a file writer does.
#include "bench_report.h"
#include "platform/files/cp932.h"

#include <QString>
#include <vector>

int main()
{
    // Short names and addresses; a memo growing as typed.
    const QString name = QString::fromUtf8("\u682A\u5F0F\u4F1A\u793E\u30AA\u30EB\u30D0\u30F3\u30BF\u96FB\u6C17");
    const QString memoLine = QString::fromUtf8("\u5C4B\u6839\u306E\u30D1\u30CD\u30EB\u3092\u70B9\u691C\u3002 String 3, 12 modules\r\n");
    std::vector<QString> texts;
    for (int i = 0; i < 2000; ++i)
        texts.push_back(name + QString::number(i));
    QString memo;
    for (int i = 0; i < 40; ++i) {
        memo += memoLine;
        texts.push_back(memo);
    }

    qsizetype sink = 0;
    const double program = bench::bestSeconds([&] {
        for (const QString& text : texts)
            sink += platform::files::fitsCp932(text) ? 1 : 0;
    });
    const double baseline = bench::bestSeconds([&] {
        for (const QString& text : texts)
            sink += platform::files::encodeCp932(text).size() > 0 ? 1 : 0;
    });
    if (sink == 0)
        return 1;
    bench::report("cp932_read_back_check", program, baseline, 2.5);
    return 0;
}
