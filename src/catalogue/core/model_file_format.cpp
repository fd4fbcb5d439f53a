/*
 * Translates between model files and model structs by layout tables, which list in file order the
 * field each line fills; the same tables drive parsing, normalising and writing. Bytes are decoded
 * and split into lines first, and for modules the first line then chooses between two layouts.
 * Writing uses the current layout only, so a module read from an old file gains the version line
 * when it is stored. The model's name is not among the lines; modelNameOfFile derives one from a
 * file name.
 */
#include "catalogue/core/model_file_format.h"

#include "platform/files/cp932.h"
#include "platform/files/text_file.h"

#include <span>

namespace catalogue {

namespace {

// Negative, so it cannot equal a field position. Loops over a layout must test for it before
// calling field(k), which throws on it.
constexpr int ReservedLine = -1; // read and thrown away; written empty

constexpr int moduleCurrentLayout[] = {
    ModuleModel::CellTypeField, ModuleModel::PmField, ModuleModel::VpmField, ModuleModel::IpmField,
    ModuleModel::VocField, ModuleModel::IscField, ModuleModel::CellEfficiencyField,
    ModuleModel::ModuleEfficiencyField, ModuleModel::WidthField, ModuleModel::DepthField,
    ModuleModel::HeightField, ModuleModel::MassField, ModuleModel::EffectiveAreaField,
    ModuleModel::CellsHField, ModuleModel::CellsVField, ModuleModel::AlphaField,
    ModuleModel::BetaField, ModuleModel::RsField, ModuleModel::KField,
    ModuleModel::PmTempCoefField, ReservedLine, ReservedLine, ReservedLine, ReservedLine,
    ModuleModel::PhotoFileField,
};

constexpr int moduleLegacyLayout[] = {
    ModuleModel::CellTypeField, ModuleModel::PmField, ModuleModel::VpmField, ModuleModel::IpmField,
    ModuleModel::VocField, ModuleModel::IscField, ModuleModel::CellEfficiencyField,
    ModuleModel::ModuleEfficiencyField, ModuleModel::WidthField, ModuleModel::DepthField,
    ModuleModel::HeightField, ModuleModel::MassField, ModuleModel::EffectiveAreaField,
    ModuleModel::CellsHField, ModuleModel::CellsVField, ModuleModel::AlphaField,
    ModuleModel::BetaField, ModuleModel::RsField, ModuleModel::KField,
    ModuleModel::PhotoFileField,
};

constexpr int powConLayout[] = {
    PowConModel::InputCircuitsField, PowConModel::RatedInputVoltageField,
    PowConModel::InputVoltageRangeField, PowConModel::MaxInputVoltageField,
    PowConModel::GridOutputVoltageField, PowConModel::GridFrequencyField,
    PowConModel::StandaloneOutputVoltageField, PowConModel::StandaloneFrequencyField,
    PowConModel::GridOutputPowerField, PowConModel::StandaloneOutputPowerField,
    PowConModel::ConversionEfficiencyField, PowConModel::PowerFactorField,
    PowConModel::HarmonicDistortionField, PowConModel::NoiseField, PowConModel::InverterTypeField,
    PowConModel::SwitchingTypeField, PowConModel::InsulationTypeField,
    PowConModel::GridElectricalSystemField, PowConModel::StandaloneElectricalSystemField,
    PowConModel::ProtectionField, PowConModel::MassField, PowConModel::WidthField,
    PowConModel::DepthField, PowConModel::HeightField, PowConModel::PhotoFileField,
};

const QString crlf = QStringLiteral("\r\n");

template <class ModelType>
ModelType parseLayout(const QStringList& lines, qsizetype first, std::span<const int> layout)
{
    ModelType model;
    qsizetype line = first;
    for (int k : layout) {
        // A short file ends the parse here; the remaining fields and the memo stay empty.
        if (line >= lines.size())
            return model;
        if (k != ReservedLine)
            model.field(k) = lines[line];
        ++line;
    }
    // The memo's lines are joined with CR LF whatever line ends the file had, which matches the
    // form storedLayoutForm gives.
    if (line < lines.size())
        model.Memo = lines.sliced(line).join(crlf);
    return model;
}

QString singleLine(QString value)
{
    // Each character is replaced on its own, so a CR LF turns into two spaces.
    value.replace('\r', ' ');
    value.replace('\n', ' ');
    return value;
}

template <class ModelType>
ModelType storedLayoutForm(ModelType model, std::span<const int> layout)
{
    for (int k : layout)
        if (k != ReservedLine)
            model.field(k) = singleLine(model.field(k));
    // All breaks become LF first and then CR LF. The pair has to go first: otherwise the CR of
    // "a\r\nb" would become a second LF and the memo would gain an empty line.
    model.Memo.replace(crlf, QStringLiteral("\n"));
    model.Memo.replace('\r', '\n');
    model.Memo.replace(QStringLiteral("\n"), crlf);
    return model;
}

template <class ModelType>
void appendLayout(QStringList& lines, const ModelType& model, std::span<const int> layout)
{
    // Normalises here as well, so a stray line break cannot shift the lines even if the caller
    // passes a model that has not been through storedForm.
    const ModelType stored = storedLayoutForm(model, layout);
    for (int k : layout)
        lines << (k == ReservedLine ? QString() : stored.field(k));
    lines << stored.Memo;
}

QStringList decodedLines(QByteArrayView bytes)
{
    return platform::files::splitLines(platform::files::decodeCp932(bytes));
}

} // namespace

bool hasVersionLine(QStringView firstLine)
{
    // A first line shorter than four characters simply fails to match. In an old file that line is
    // the cell type, a decimal number, so it is not mistaken for a version.
    return firstLine.left(4).compare(QLatin1String("VER."), Qt::CaseInsensitive) == 0;
}

ModuleModel parseModuleLines(const QStringList& lines)
{
    // Starting at 1 skips the version line. An empty list takes the old layout and gives an empty
    // model.
    if (!lines.isEmpty() && hasVersionLine(lines.front()))
        return parseLayout<ModuleModel>(lines, 1, moduleCurrentLayout);
    return parseLayout<ModuleModel>(lines, 0, moduleLegacyLayout);
}

PowConModel parsePowConLines(const QStringList& lines)
{
    return parseLayout<PowConModel>(lines, 0, powConLayout);
}

ModuleModel parseModuleFile(QByteArrayView bytes) { return parseModuleLines(decodedLines(bytes)); }
PowConModel parsePowConFile(QByteArrayView bytes) { return parsePowConLines(decodedLines(bytes)); }

QStringList moduleFileLines(const ModuleModel& model)
{
    QStringList lines{QString::fromLatin1(ModuleVersionLine)};
    appendLayout(lines, model, moduleCurrentLayout);
    return lines;
}

QStringList powConFileLines(const PowConModel& model)
{
    QStringList lines;
    appendLayout(lines, model, powConLayout);
    return lines;
}

ModuleModel storedForm(ModuleModel model) { return storedLayoutForm(std::move(model), moduleCurrentLayout); }
PowConModel storedForm(PowConModel model) { return storedLayoutForm(std::move(model), powConLayout); }

QString modelNameOfFile(const QString& fileName)
{
    // "A.B.dat" gives "A.B", so a model name containing dots survives the ".dat" that storing
    // adds.
    const qsizetype dot = fileName.lastIndexOf('.');
    return dot < 0 ? fileName : fileName.left(dot);
}

} // namespace catalogue
