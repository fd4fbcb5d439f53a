/*
 * Turns a fault found in a firmware image into one warning box. The kind of fault is first mapped
 * to text numbers, a head and perhaps a damage detail. The file, line and damage are then gathered
 * into a list and joined below the head, one to a line.
 */
#include "instrument/image_refusal.h"

#include "platform/numbers/number_text.h"
#include "services/messages.h"
#include "services/program_basics.h"
#include "text/core/text_numbers.h"

#include <QDir>
#include <QStringList>

namespace instrument {

namespace {

using Kind = SRecordFault::Kind;

struct RefusalTexts {
    int head;
    int damage = 0; // none: the file is not damaged
};

RefusalTexts refusalTexts(Kind kind)
{
    switch (kind) {
    case Kind::CannotRead: return {texts::FileUnreadable};
    // Overlong records mean another model's image, not damage.
    case Kind::LineLength: return {texts::RecordsTooLong};
    case Kind::Checksum: return {texts::ImageDamaged, texts::DamagedChecksum};
    case Kind::HexDigits: return {texts::ImageDamaged, texts::DamagedHexDigits};
    case Kind::ByteCount: return {texts::ImageDamaged, texts::DamagedByteCount};
    case Kind::RecordType: return {texts::ImageDamaged, texts::DamagedRecordType};
    case Kind::NoData: return {texts::ImageDamaged, texts::DamagedNoData};
    }
    // Reached only by a value outside the listed kinds, which is then told as plain damage without
    // a detail.
    return {texts::ImageDamaged};
}

} // namespace

void tellImageRefused(services::ProgramBasics& program, const QString& imagePath, const SRecordFault& fault)
{
    const RefusalTexts refusal = refusalTexts(fault.kind);
    QStringList place{program.langText(texts::ImageFile).arg(QDir::toNativeSeparators(imagePath))};
    if (fault.line > 0)
        place << program.langText(texts::ImageLine).arg(platform::numbers::general(fault.line));
    if (refusal.damage)
        place << program.langText(texts::ImageDamage).arg(program.langText(refusal.damage));
    // The file is at fault, not the instrument: no instrument error title.
    services::showText(program, refusal.head, platform::dialogs::Icon::Warning, "\n\n" + place.join(u'\n'));
}

} // namespace instrument
