#pragma once
// A customer tree in a temporary folder.
#include "customers/customer_files.h"
#include "support/program_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class CustomerTree : public ::testing::Test {
protected:
    QTemporaryDir dir;
    customers::CustomerPlace place{dir.path(), {{"Docs"}, {"Docs.txt"}, {"Pictures"}}};
    customers::CustomerState state;

    QString customer(const QString& folderName = "0001_Yamada") const { return place.customer(folderName); }
    // CR LF after each line; bytes, for code page 932.
    static QByteArray crlf(std::initializer_list<QByteArray> lines)
    {
        QByteArray bytes;
        for (const QByteArray& line : lines)
            bytes += line + "\r\n";
        return bytes;
    }
};
