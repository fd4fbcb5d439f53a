#pragma once
// The catalogue in memory: module and power-conditioner models grouped by maker, in the order the
// catalogue folders list them. A slot number is a position in these vectors and is valid only
// until the next read. Every look-up is checked: a stale or out-of-range index gives an empty entry.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace catalogue {

inline constexpr int MaxMakers = 256;
inline constexpr int MaxModelsPerMaker = 256;

// The two kinds, numbered as the catalogue page's sheets.
enum class Kind { Module = 0, PowCon = 1 };

struct ModuleModel {
    // Field positions k; the files and the page address fields by them.
    enum Field {
        NameField = 0, CellTypeField, PmField, VpmField, IpmField, VocField, IscField,
        CellEfficiencyField, ModuleEfficiencyField, WidthField, DepthField, HeightField, MassField,
        EffectiveAreaField, CellsHField, CellsVField, AlphaField, BetaField, RsField, KField,
        MemoField, PhotoFileField, PmTempCoefField, ReservedField, FieldCount
    };

    QString Name;
    QString CellType; // list position of the cell type as decimal text, "-1" = none
    QString Pm, Vpm, Ipm, Voc, Isc;
    QString CellEfficiency, ModuleEfficiency;
    QString Width, Depth, Height, Mass, EffectiveArea;
    QString CellsH, CellsV;
    QString Alpha, Beta, Rs, K;
    QString Memo;
    QString PhotoFile; // bare file name inside the maker's photo folder
    QString PmTempCoef;
    QString Reserved; // never set; kept for the reserved lines of the file

    // Field k (0 to FieldCount - 1); std::out_of_range otherwise.
    QString& field(int k);
    const QString& field(int k) const;
    bool operator==(const ModuleModel&) const = default;
};

struct PowConModel {
    enum Field {
        NameField = 0, InputCircuitsField, RatedInputVoltageField, InputVoltageRangeField,
        MaxInputVoltageField, GridOutputVoltageField, GridFrequencyField, StandaloneOutputVoltageField,
        StandaloneFrequencyField, GridOutputPowerField, StandaloneOutputPowerField,
        ConversionEfficiencyField, PowerFactorField, HarmonicDistortionField, NoiseField,
        InverterTypeField, SwitchingTypeField, InsulationTypeField, GridElectricalSystemField,
        StandaloneElectricalSystemField, ProtectionField, MassField, WidthField, DepthField,
        HeightField, MemoField, PhotoFileField, FieldCount
    };

    QString Name;
    QString InputCircuits, RatedInputVoltage, InputVoltageRange, MaxInputVoltage;
    QString GridOutputVoltage, GridFrequency, StandaloneOutputVoltage, StandaloneFrequency;
    QString GridOutputPower, StandaloneOutputPower;
    QString ConversionEfficiency, PowerFactor, HarmonicDistortion, Noise;
    QString InverterType, SwitchingType, InsulationType;
    QString GridElectricalSystem, StandaloneElectricalSystem, Protection;
    QString Mass, Width, Depth, Height;
    QString Memo;
    QString PhotoFile;

    QString& field(int k);
    const QString& field(int k) const;
    bool operator==(const PowConModel&) const = default;
};

template <class ModelType>
struct Maker {
    QString Name;
    std::vector<ModelType> Model; // at most MaxModelsPerMaker

    std::int32_t ModelCount() const { return static_cast<std::int32_t>(Model.size()); }
    bool operator==(const Maker&) const = default;
};

template <class ModelType>
class Catalog {
public:
    using MakerType = Maker<ModelType>;

    std::int32_t MakerCount() const { return static_cast<std::int32_t>(makers_.size()); }
    const std::vector<MakerType>& makers() const { return makers_; }

    // Adds a maker when there is room; false when the table is full.
    bool addMaker(MakerType maker)
    {
        if (makers_.size() >= MaxMakers)
            return false;
        if (maker.Model.size() > MaxModelsPerMaker)
            maker.Model.resize(MaxModelsPerMaker);
        makers_.push_back(std::move(maker));
        return true;
    }

    const MakerType& maker(std::int32_t index) const
    {
        static const MakerType empty;
        return hasMaker(index) ? makers_[index] : empty;
    }
    const ModelType& model(std::int32_t makerIndex, std::int32_t modelIndex) const
    {
        static const ModelType empty;
        const ModelType* found = find(makerIndex, modelIndex);
        return found ? *found : empty;
    }
    // The entry itself for changing it in place; nullptr for an index out of range.
    ModelType* modelSlot(std::int32_t makerIndex, std::int32_t modelIndex)
    {
        return const_cast<ModelType*>(find(makerIndex, modelIndex));
    }

    bool hasMaker(std::int32_t index) const { return index >= 0 && index < MakerCount(); }
    bool hasModel(std::int32_t makerIndex, std::int32_t modelIndex) const
    {
        return find(makerIndex, modelIndex) != nullptr;
    }

    QStringList makerNames() const
    {
        QStringList names;
        for (const MakerType& m : makers_)
            names << m.Name;
        return names;
    }
    QStringList modelNames(std::int32_t makerIndex) const
    {
        QStringList names;
        for (const ModelType& m : maker(makerIndex).Model)
            names << m.Name;
        return names;
    }

    bool operator==(const Catalog&) const = default;

private:
    const ModelType* find(std::int32_t makerIndex, std::int32_t modelIndex) const
    {
        if (!hasMaker(makerIndex))
            return nullptr;
        const auto& models = makers_[makerIndex].Model;
        if (modelIndex < 0 || modelIndex >= static_cast<std::int32_t>(models.size()))
            return nullptr;
        return &models[modelIndex];
    }

    std::vector<MakerType> makers_;
};

using ModuleMaker = Maker<ModuleModel>;
using PowConMaker = Maker<PowConModel>;
using ModuleTable = Catalog<ModuleModel>;
using PowConTable = Catalog<PowConModel>;

// Program-wide state of the catalogue page and its tables.
struct CatalogueState {
    ModuleTable ModuleCatalog;
    PowConTable PowConCatalog;
    // The page's selection: slots of the tables above, -1 = none.
    std::int32_t ModuleMakerCur = -1;
    std::int32_t ModuleModelCur = -1;
    std::int32_t PowConMakerCur = -1;
    std::int32_t PowConModelCur = -1;
    // Per sheet: the photo shown, handed to the viewer on a double-click; empty when none.
    std::array<QString, 2> CatalogPhotoPath;
};

// The photo field of the model chosen on `sheet` (0 modules, 1 power conditioners), for changing
// it in place; nullptr while none is chosen.
QString* chosenPhotoFile(CatalogueState& state, int sheet);

} // namespace catalogue
