#pragma once
// The catalogue in memory: models by maker, in listing order.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace catalogue {

inline constexpr int MaxMakers = 256;
inline constexpr int MaxModelsPerMaker = 256;

// Numbered as the catalogue page's sheets.
enum class Kind { Module = 0, PowCon = 1 };

struct ModuleModel {
    // The page and file layouts address fields by k.
    enum Field {
        NameField = 0, CellTypeField, PmField, VpmField, IpmField, VocField, IscField,
        CellEfficiencyField, ModuleEfficiencyField, WidthField, DepthField, HeightField, MassField,
        EffectiveAreaField, CellsHField, CellsVField, AlphaField, BetaField, RsField, KField,
        MemoField, PhotoFileField, PmTempCoefField, ReservedField, FieldCount
    };

    QString Name;
    QString CellType; // cell-type list position as decimal text, "-1" none
    QString Pm, Vpm, Ipm, Voc, Isc;
    QString CellEfficiency, ModuleEfficiency;
    QString Width, Depth, Height, Mass, EffectiveArea;
    QString CellsH, CellsV;
    QString Alpha, Beta, Rs, K;
    QString Memo;
    QString PhotoFile; // bare file name inside the maker's photo folder
    QString PmTempCoef;
    QString Reserved; // never set; kept for the reserved lines of the file

    // std::out_of_range outside 0 to FieldCount - 1.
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

// Slots last until the next read; bad ones give empty entries.
template <class ModelType>
class Catalog {
public:
    using MakerType = Maker<ModelType>;

    std::int32_t MakerCount() const { return static_cast<std::int32_t>(makers_.size()); }
    const std::vector<MakerType>& makers() const { return makers_; }

    // False when full; models past the limit are dropped.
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
    // For changing in place; nullptr out of range.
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

// Program-wide state of the catalogue page.
struct CatalogueState {
    ModuleTable ModuleCatalog;
    PowConTable PowConCatalog;
    // The page's selection; -1 none.
    std::int32_t ModuleMakerCur = -1;
    std::int32_t ModuleModelCur = -1;
    std::int32_t PowConMakerCur = -1;
    std::int32_t PowConModelCur = -1;
    // Per sheet: the photo shown, for the viewer.
    std::array<QString, 2> CatalogPhotoPath;
};

// `sheet`: 0 modules, 1 power conditioners.
QString* chosenPhotoFile(CatalogueState& state, int sheet);

} // namespace catalogue
