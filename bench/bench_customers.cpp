// Reading 5,000 "UserData.csv" against their bare bytes.
#include "bench_report.h"
#include "customers/customer_files.h"
#include "platform/files/listing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Times customers::readUserFile over a folder of generated customers against reading the same
// files as plain bytes. Each side lists the folders inside its own timing, so finding the files
// counts for both. The sizes added to sink use the results of the reads, and a total of zero ends
// the run without a report.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString users = dir.path() + "/USER_DATA";
    const int Customers = bench::sized(5000, 100);
    for (int i = 0; i < Customers; ++i) {
        // The number is padded to five digits here but not in the file's text: customer 7 lies in
        // 00007_Customer 00007 and its first line is 7.
        const QString folder = users + QString("/%1_Customer %1").arg(i, 5, 10, QChar('0'));
        QDir().mkpath(folder);
        QFile file(folder + "/UserData.csv");
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        // Thirteen lines, with an empty one between the two memo texts, so the memo runs over
        // several lines.
        file.write(QString("%1\r\nCustomer %1\r\nkana\r\nsite\r\n100-0001\r\naddress\r\n03-1111\r\n03-2222\r\n"
                           "mail@example.jp\r\n2024/01/02\r\nmemo line\r\n\r\nmore\r\n")
                       .arg(i)
                       .toUtf8());
    }

    qsizetype sink = 0;
    const double program = bench::bestSeconds([&] {
        for (const QString& name : platform::files::listNames(users, "*", platform::files::EntryKind::Folders))
            sink += customers::readUserFile(users + '/' + name).user.Name.size();
    });
    const double baseline = bench::bestSeconds([&] {
        for (const QString& name : QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(users + '/' + name + "/UserData.csv");
            if (file.open(QIODevice::ReadOnly))
                sink += file.readAll().size();
        }
    });
    // Names and bytes share this sum, so zero means that neither side read anything.
    if (sink == 0)
        return 1;
    bench::report("customers_read", program, baseline, 5.0);
    return 0;
}
