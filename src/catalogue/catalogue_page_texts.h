#pragma once
// The texts of the catalogue page. Captions in runs of consecutive numbers are given by their
// first and last numbers.
namespace catalogue {

namespace texts {
constexpr int ModuleSheet = 181;
constexpr int ModuleNewMaker = 182;
constexpr int ModuleDeleteMaker = 183;
constexpr int ModuleNewModel = 184;
constexpr int ModuleDeleteModel = 185;
constexpr int ModuleCaptionsFirst = 186; // cell type to memo
constexpr int ModuleCaptionsLast = 201;
constexpr int ModulePhotoFrame = 202;
constexpr int ModulePhotoButton = 203;
constexpr int CoefficientFrame = 204;
constexpr int CoefficientCaptionsFirst = 205; // alpha, beta, Rs, K
constexpr int CoefficientCaptionsLast = 208;
constexpr int ModuleStore = 209;
constexpr int ModuleDocuments = 210;
constexpr int ModuleMakersHeader = 211;
constexpr int ModuleModelsHeader = 212;
constexpr int PmCoefficientFrame = 217;
constexpr int PmCoefficientCaption = 218;
constexpr int PowConSheet = 230;
constexpr int PowConNewMaker = 231;
constexpr int PowConDeleteMaker = 232;
constexpr int PowConNewModel = 233;
constexpr int PowConDeleteModel = 234;
constexpr int PowConCaptionsFirst = 235;
constexpr int PowConCaptionsLast = 258;
constexpr int PowConPhotoFrame = 259;
constexpr int PowConPhotoButton = 260;
constexpr int PowConMemoFrame = 261;
constexpr int PowConStore = 262;
constexpr int PowConDocuments = 263;
constexpr int PowConMakersHeader = 264;
constexpr int PowConModelsHeader = 265;
constexpr int ModulePhotoFolder = 541;
constexpr int PowConPhotoFolder = 542;
constexpr int CharactersNotSaved = 942;
} // namespace texts

} // namespace catalogue
