// No crash; what is read writes back alike.
#include "customers/core/customer_formats.h"
#include "platform/files/cp932.h"
#include "platform/files/text_file.h"

#include <cstdint>
#include <cstdlib>

using namespace customers;

// Decodes the input once and hands the same lines to five parsers, whatever kind of file they came
// from. Four of the results are written out as lines and parsed again; the parsed values are
// compared, not the lines, so a parser may tidy up sloppy input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = platform::files::decodeCp932(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList lines = platform::files::splitLines(text);

    const UserRecord user = formats::parseUserData(lines);
    if (formats::parseUserData(formats::userDataLines(user)) != user)
        std::abort();

    ArrayLayout layout;
    formats::parseMakerData(lines, layout);
    // A fresh layout, since the parser fills the object it is given: values left from the first
    // read could hide a line the writer dropped.
    ArrayLayout again;
    formats::parseMakerData(formats::makerDataLines(layout), again);
    if (again.Row != layout.Row || again.Tail != layout.Tail || again.Maker != layout.Maker
        || again.ExDataText != layout.ExDataText)
        std::abort();

    WorkHistory history;
    formats::parseMeasData(lines, history);
    WorkHistory written;
    formats::parseMeasData(formats::measDataLines(history, true), written);
    if (written.Title != history.Title || written.PmTotal != history.PmTotal || written.Memo != history.Memo)
        std::abort();

    // A listed name is joined to a picture folder, so a slash or a bare ".." would lead out of it.
    for (const QString& name : formats::parsePictureData(lines))
        if (name.contains(u'/') || name == QStringLiteral(".."))
            std::abort();

    const ContractorRec contractors = formats::parseContractors(lines);
    if (formats::parseContractors(formats::contractorLines(contractors)) != contractors)
        std::abort();
    return 0;
}
