// Rebuilding the list of 5,000 customers and one save,
// against plainly reading their files.
#include "bench_program.h"
#include "bench_report.h"
#include "customers/ui/customer_page.h"
#include "shell/ui/main_window.h"

#include <QDir>
#include <QFile>

namespace {

// Writes a data folder of numbered customers and times two actions of the customer page on it:
// rebuilding its list and saving one customer. Both are set against the same baseline, a plain
// read of every customer's two files. The save works on a row of the rebuilt list, so it has to
// come after the rebuild.
bool writeCustomer(const QString& users, int i)
{
    // Every %1 takes the same zero-padded number, so customer 7 gets the folder 00007_Customer
    // 00007.
    const QString folder = users + QString("/%1_Customer %1").arg(i, 5, 10, QChar('0'));
    QDir().mkpath(folder);
    QFile user(folder + "/UserData.csv");
    QFile maker(folder + "/MakerData.csv");
    if (!user.open(QIODevice::WriteOnly) || !maker.open(QIODevice::WriteOnly))
        return false;
    user.write(QString("%1\r\nCustomer %1\r\nkana\r\nsite\r\n100-0001\r\naddress\r\n03-1111\r\n03-2222\r\n"
                       "mail@example.jp\r\n2024/01/02\r\nmemo line\r\n")
                   .arg(i, 5, 10, QChar('0'))
                   .toUtf8());
    // MakerData.csv is 92 empty lines, 184 bytes, so its size is the same for every customer.
    maker.write(QByteArray("\r\n").repeated(92));
    return true;
}

qsizetype readAllCustomers(const QString& users)
{
    qsizetype bytes = 0;
    for (const QString& name : QDir(users).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const char* file : {"/UserData.csv", "/MakerData.csv"}) {
            QFile f(users + '/' + name + file);
            // A file that can't be opened adds nothing to the sum.
            if (f.open(QIODevice::ReadOnly))
                bytes += f.readAll().size();
        }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    bench::BenchProgram bench(argc, argv);
    const QString users = bench.dir.path() + "/data/USER_DATA";
    const int Customers = bench::sized(5000, 100);
    for (int i = 0; i < Customers; ++i)
        if (!writeCustomer(users, i))
            return 1;

    Program& program = bench.program;
    // Must point at the generated data before the page builds its list.
    program.shell.SaveFolder = bench.dir.path() + "/data";
    customers::CustomerPage& page = program.windows.FrmMain->customerPage();

    qsizetype sink = 0;
    const double baseline = bench::bestSeconds([&] { sink += readAllCustomers(users); }, 3);
    const double rebuild = bench::bestSeconds([&] { page.UserListIni(true); }, 3);
    // Selects a customer through the page's own click handler, so that the save has a current
    // customer to write.
    page.MfgUserList.setRow(1);
    page.MfgUserList_Click();
    const double save = bench::bestSeconds([&] { sink += page.CmdBtn0_Click(false) ? 1 : 0; }, 3);
    // An unexpected dialog means that the page took another path than the one to be timed.
    if (sink == 0 || !bench.dialogs.unexpected().isEmpty())
        return 1;
    bench::report("customer_list", rebuild, baseline, 5.0);
    bench::report("customer_save", save, baseline, 5.0);
    return 0;
}
