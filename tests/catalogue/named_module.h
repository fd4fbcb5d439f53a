/*
 * Builds a module whose derived texts show which module and field they came from; fields not set
 * here, such as the memo and photo, stay at their defaults.
 */
#pragma once
// Every text names module and field: "SR-200-alpha".
#include "catalogue/core/catalogue_model.h"

inline catalogue::ModuleModel namedModule(const QString& name, const QString& pm, const QString& pmTempCoef)
{
    catalogue::ModuleModel m;
    m.Name = name;
    m.Pm = pm;
    m.Voc = name + "-voc";
    m.Isc = name + "-isc";
    m.PmTempCoef = pmTempCoef;
    m.Alpha = name + "-alpha";
    m.Beta = name + "-beta";
    m.Rs = name + "-rs";
    m.K = name + "-k";
    m.CellsV = name + "-v";
    m.CellsH = name + "-h";
    return m;
}
