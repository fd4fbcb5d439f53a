#pragma once
// Language-file text numbers (text N is line N + 1), one name each.
// A run of captions is named by its first (and last) number.
namespace texts {

// Menus and the page tabs
inline constexpr int MenuFile = 4;
inline constexpr int MenuSaveFolder = 6;
inline constexpr int MenuTools = 7;
inline constexpr int MenuBackup = 8;
inline constexpr int MenuEnd = 9;
inline constexpr int PageCustomersCaption = 10;

// Customer page and its commands
inline constexpr int FrameData = 11;
inline constexpr int FieldCaptions = 12; // 12 to 22, boxes 0 to 10
inline constexpr int NewCustomer = 23;
inline constexpr int SaveCustomer = 24;
inline constexpr int SortList = 25;
inline constexpr int DeleteCustomer = 26;
inline constexpr int FrameSite = 27;
inline constexpr int ArrayTotal = 28;
inline constexpr int ArrayWindow = 29;
inline constexpr int CustomerDocuments = 30;
inline constexpr int FrameWork = 31;
inline constexpr int DeleteHistory = 32;
inline constexpr int HistoryName = 33;
inline constexpr int TotalPm = 34;
inline constexpr int TotalVoc = 35;
inline constexpr int TotalIsc = 36;
inline constexpr int HistoryMemo = 37;
inline constexpr int RegisterPicture = 39;
inline constexpr int FrameContractors = 40;
inline constexpr int ContractorCompany = 41;
inline constexpr int ContractorTel = 42;
inline constexpr int ContractorCharge = 43;
inline constexpr int ListHeaders = 44; // 44 to 51, columns 0 to 7
inline constexpr int MeasurementDate = 52;
inline constexpr int FrameList = 54;

// Menus and the page tabs
inline constexpr int MenuUpdate = 55;
inline constexpr int MenuUpdateInternet = 56;
inline constexpr int PageDataViewCaption = 70;

// Data-view page
inline constexpr int ViewIdentityCaptions = 71;
inline constexpr int ViewArrayFrame = 75;
inline constexpr int ViewRatedPm = 76;
inline constexpr int ViewModuleFrame = 77;
inline constexpr int ViewModuleMaker = 78;
inline constexpr int ViewModuleModel = 79;
inline constexpr int ViewModuleSeries = 80;
inline constexpr int ViewModulePm = 81;
inline constexpr int ViewModuleVoc = 82;
inline constexpr int ViewModuleIsc = 83;
inline constexpr int PowConFrame = 84;
inline constexpr int ViewPowConGroup = 85;
inline constexpr int ViewPowConMaker = 86;
inline constexpr int ViewPowConModel = 87;
inline constexpr int ViewOtherEquipmentFrame = 88;
inline constexpr int ViewShowCurves = 89;
inline constexpr int ViewClearCurves = 90;
inline constexpr int DeleteMeasurements = 91;
inline constexpr int MakeReport = 92;
inline constexpr int ListDateHeader = 93;
inline constexpr int ListFillFactorHeader = 108;
inline constexpr int JudgementRating = 113;
inline constexpr int JudgementPct = 117;
inline constexpr int JudgementResult = 118;
inline constexpr int ViewStringPm = 120;
inline constexpr int ViewCoefficientFrame = 121;
inline constexpr int PmTempCoefficient = 122;
inline constexpr int ListStringHeader = 123;
inline constexpr int ViewTabMeasured = 125;
inline constexpr int ViewTabNormalised = 126;
inline constexpr int Judgement = 127;
inline constexpr int JudgementOff = 128;

// Menus and the page tabs
inline constexpr int PageReceivedCaption = 130;

// Received-data page
inline constexpr int ReceivedIdentityCaptions = 131;
inline constexpr int ReceivedShowCurves = 136;
inline constexpr int ReceivedClearCurves = 137;
inline constexpr int MoveFiles = 138;
inline constexpr int DeleteFiles = 139;
inline constexpr int ReadInstrument = 140;
inline constexpr int ClearInstrument = 141;
inline constexpr int ReceivedDateHeader = 142;
inline constexpr int ReceivedPositionHeader = 145;
inline constexpr int ReceivedFillFactorHeader = 157;
inline constexpr int ReceivedTiltHeader = 160;
inline constexpr int ReceivedResultHeader = 167;
inline constexpr int ReceivedStringHeader = 169;

// Instrument
inline constexpr int Receiving = 171;

// Data-view page
inline constexpr int RsHeader = 172;

// Menus and the page tabs
inline constexpr int PageCatalogueCaption = 180;

// Catalogue page
inline constexpr int ModuleSheet = 181;
inline constexpr int ModuleNewMaker = 182;
inline constexpr int ModuleDeleteMaker = 183;
inline constexpr int ModuleNewModel = 184;
inline constexpr int ModuleDeleteModel = 185;
inline constexpr int ModuleCaptionsFirst = 186; // cell type to memo
inline constexpr int ModuleCaptionsLast = 201;
inline constexpr int ModulePhotoFrame = 202;
inline constexpr int ModulePhotoButton = 203;
inline constexpr int ModuleCoefficientFrame = 204;
inline constexpr int CoefficientCaptionsFirst = 205; // alpha, beta, Rs, K
inline constexpr int CoefficientCaptionsLast = 208;
inline constexpr int ModuleStore = 209;
inline constexpr int ModuleDocuments = 210;
inline constexpr int ModuleMakersHeader = 211;
inline constexpr int ModuleModelsHeader = 212;
inline constexpr int PmCoefficientFrame = 217;
inline constexpr int PmCoefficientCaption = 218;
inline constexpr int PowConSheet = 230;
inline constexpr int PowConNewMaker = 231;
inline constexpr int PowConDeleteMaker = 232;
inline constexpr int PowConNewModel = 233;
inline constexpr int PowConDeleteModel = 234;
inline constexpr int PowConCaptionsFirst = 235;
inline constexpr int PowConCaptionsLast = 258;
inline constexpr int PowConPhotoFrame = 259;
inline constexpr int PowConPhotoButton = 260;
inline constexpr int PowConMemoFrame = 261;
inline constexpr int PowConStore = 262;
inline constexpr int PowConDocuments = 263;
inline constexpr int PowConMakersHeader = 264;
inline constexpr int PowConModelsHeader = 265;

// Array-layout window
inline constexpr int LayoutTitle = 280;

// Report window
inline constexpr int GroupModuleFrame = 281;

// Array-layout window
inline constexpr int ModuleMaker = 282;
inline constexpr int ModuleModel = 283;
inline constexpr int InSeries = 284;
inline constexpr int LayoutRatedPm = 285;
inline constexpr int RatedVoc = 286;
inline constexpr int RatedIsc = 287;
inline constexpr int LayoutPowerConditionerFrame = 288;
inline constexpr int GroupNumber = 289;
inline constexpr int LayoutPowerConditionerMaker = 290;
inline constexpr int LayoutPowerConditionerModel = 291;
inline constexpr int LayoutOtherEquipmentFrame = 292;
inline constexpr int LayoutTotalPm = 293;
inline constexpr int LayoutSave = 294;
inline constexpr int LayoutCancel = 295;

// Data-view page
inline constexpr int StringGroupFrame = 296;

// Array-layout window
inline constexpr int GroupPm = 297;

// Report window
inline constexpr int GroupCoefficientFrame = 298; // holds the Pm coefficient and curve corrections

// Array-layout window
inline constexpr int PmTemperatureCoefficient = 299;

// Printed report
inline constexpr int InParallel = 300;

// Customer page and its commands
inline constexpr int SortCaption = 310;
inline constexpr int SortBy = 311;
inline constexpr int FirstColumnOption = 312; // 312 to 316
inline constexpr int SortOrder = 317;
inline constexpr int Ascending = 319;
inline constexpr int Descending = 320;
inline constexpr int RunSort = 321;
inline constexpr int SortClose = 322;

// Printed report
inline constexpr int PrintCustomerFrame = 341;
inline constexpr int PrintFirstCustomerField = 342; // printed LblRepoMess k: 342 + k
inline constexpr int PrintHistoryFrame = 352;
inline constexpr int PrintFirstHistoryField = 353; // printed LblRepoMess 10 + k: 353 + k

// Report window
inline constexpr int Page1Word = 375;

// Printed report
inline constexpr int InspectedStamp = 380;
inline constexpr int ApprovedStamp = 381;
inline constexpr int PrintMemo = 382;
inline constexpr int PrintArrayFrame = 391;
inline constexpr int CombinedPm = 392;
inline constexpr int PrintOtherEquipmentFrame = 393;
inline constexpr int PrintGroupFrame = 394;
inline constexpr int PrintGroupMaker = 395;
inline constexpr int ModelColumn = 396;
inline constexpr int SeriesColumn = 397;
inline constexpr int PmColumn = 398;
inline constexpr int VocColumn = 399;
inline constexpr int IscColumn = 400;
inline constexpr int PrintPowerConditionerFrame = 401;
inline constexpr int PrintPowerConditionerGroup = 402;
inline constexpr int PrintPowerConditionerMaker = 403;
inline constexpr int PrintPowerConditionerModel = 404;

// Report window
inline constexpr int Page2Word = 412;

// Printed report
inline constexpr int PrintStringPm = 420;
inline constexpr int PmCorrectionFrame = 421;
inline constexpr int PrintPmTempCoef = 422;

// Report window
inline constexpr int ReportWindowTitle = 430;
inline constexpr int StandardPrint = 431;
inline constexpr int DetailedPrint = 432;
inline constexpr int SiteTab = 433;
inline constexpr int ReportCustomerFrame = 434;
inline constexpr int ReportFirstCustomerField = 435; // LblRepoMess k: 435 + k
inline constexpr int ReportHistoryFrame = 445;
inline constexpr int ReportFirstHistoryField = 446; // LblRepoMess 10 + k: 446 + k
inline constexpr int ContractorFrame = 452;
inline constexpr int FirstContractorColumn = 453;
inline constexpr int TableTab = 456;
inline constexpr int EquipmentTab = 476;
inline constexpr int ReportArrayFrame = 477;
inline constexpr int ArrayPmMax = 478;
inline constexpr int ReportOtherEquipmentFrame = 479;
inline constexpr int ReportGroupFrame = 480;
inline constexpr int ReportGroupMaker = 481;
inline constexpr int ReportPowerConditionerFrame = 487;
inline constexpr int ReportStringPm = 501;
inline constexpr int ReportPmTempCoef = 503;
inline constexpr int ReportTitle = 504;

// Data-view page
inline constexpr int ViewNameMeasured = 505;
inline constexpr int ViewNameNormalised = 506;
inline constexpr int ViewNameStc = 508;

// Report window
inline constexpr int CurveSheet = 509;

// Main window, data folder, backup and import
inline constexpr int ProductDescription = 510;

// Data-view page
inline constexpr int SoilingYes = 511;
inline constexpr int SoilingNo = 512;

// Charts and the curve-colour dialog
inline constexpr int ChartTitle = 513;

// Main window, data folder, backup and import
inline constexpr int EndQuestion = 516;

// Customer page and its commands
inline constexpr int DeleteCustomerFirst = 517;
inline constexpr int DeleteCustomerSecond = 518;
inline constexpr int NumberAndNameNeeded = 519;
inline constexpr int CustomerDocumentsFolder = 520;
inline constexpr int CustomerDocumentsMarker = 521;
inline constexpr int NewMakerPrompt = 522;
inline constexpr int DeleteModuleMakerQuestion = 523;
inline constexpr int DeleteModuleMakerModels = 524;
inline constexpr int DeleteModuleMakerFinal = 525;
inline constexpr int DeletePowConMakerQuestion = 526;
inline constexpr int DeletePowConMakerModels = 527;
inline constexpr int DeletePowConMakerFinal = 528;
inline constexpr int NewModulePrompt = 529;
inline constexpr int NewPowConPrompt = 530;
inline constexpr int DeleteModuleModelQuestion = 531;
inline constexpr int DeleteModuleModelFinal = 532;
inline constexpr int DeletePowConModelQuestion = 533;
inline constexpr int DeletePowConModelFinal = 534;
inline constexpr int ModuleDocumentsFolder = 535;
inline constexpr int ModuleDocumentsMarker = 536;

// Messages shared by several pages
inline constexpr int PictureFilter = 539;

// Customer page and its commands
inline constexpr int PicturesFolder = 540;
inline constexpr int ModulePhotoFolder = 541;
inline constexpr int PowConPhotoFolder = 542;

// Main window, data folder, backup and import
inline constexpr int NoCustomerOpen = 545;
inline constexpr int CustomerLost = 546;

// Data-view page
inline constexpr int CombinedLabel = 547;

// Instrument
inline constexpr int ClearQuestion = 548;

// Data-view page
inline constexpr int DeleteMeasurementsQuestion = 549;

// Received-data page
inline constexpr int NoHistoryChosen = 550;
inline constexpr int MoveQuestion = 551;
inline constexpr int DeleteReceivedQuestion = 552;

// Customer page and its commands
inline constexpr int DeleteHistoryFirst = 553;
inline constexpr int DeleteHistorySecond = 554;
inline constexpr int NumberOrNameEmpty = 555;
inline constexpr int NumberForbiddenCharacter = 556;
inline constexpr int NameForbiddenCharacter = 557;
inline constexpr int HistoryNameForbiddenCharacter = 558;
inline constexpr int HistoryNameTwice = 559;
inline constexpr int HistoryDateWithoutName = 560;

// Main window, data folder, backup and import
inline constexpr int BackupTitle = 561;

// Instrument
inline constexpr int FaultTitle = 563;

// Received-data page
inline constexpr int InstrumentNotOpened = 564;

// Instrument
inline constexpr int ReplyPipeFailed = 565;
inline constexpr int CommandPipeFailed = 566;
inline constexpr int WriteFailed = 567;
inline constexpr int ReadFailed = 568;
inline constexpr int BadLength = 569;
inline constexpr int RecordRefused = 570;

// Customer page and its commands
inline constexpr int FileUnreadable = 571;

// Instrument
inline constexpr int FlashRefused = 572;
inline constexpr int EraseRefused = 573;
inline constexpr int EraseStepRefused = 574;

// Customer page and its commands
inline constexpr int BadName = 575;
inline constexpr int NoHistoryName = 576;

// Data-view page
inline constexpr int TooManyForReport = 577;

// Messages shared by several pages
inline constexpr int SaveQuestion = 578;

// Data-view page
inline constexpr int JudgementGood = 580;
inline constexpr int JudgementCaution = 581;
inline constexpr int JudgementPoor = 582;

// Menus and the page tabs
inline constexpr int LanguageChanged = 583;

// Received-data page
inline constexpr int HistoryFull = 585;

// Customer page and its commands
inline constexpr int PathTooLong = 586;
inline constexpr int RenameHistory = 588;

// Main window, data folder, backup and import
inline constexpr int NoFolderGiven = 589;
inline constexpr int FolderWindowTitle = 590;
inline constexpr int FolderOk = 591;
inline constexpr int FolderCancel = 592;
inline constexpr int FolderNotUsable = 594;
inline constexpr int FolderChanged = 595;
inline constexpr int CurrentFolder = 669;

// Customer page and its commands
inline constexpr int NumberNotSingleByte = 675;

// Instrument
inline constexpr int ReceiveCompleted = 676;

// Data-view page
inline constexpr int DataDeleted = 677;

// Report window
inline constexpr int BackToMain = 678;

// Main window, data folder, backup and import
inline constexpr int DataFolderMissing = 679;
inline constexpr int BackupDone = 680;

// Data-view page
inline constexpr int Alpha = 683;
inline constexpr int Beta = 684;
inline constexpr int Rs = 685;
inline constexpr int K = 686;

// Customer page and its commands
inline constexpr int FolderExists = 687;

// Charts and the curve-colour dialog
inline constexpr int ColoursCaption = 688;
inline constexpr int ColoursOk = 689;
inline constexpr int ColoursCancel = 690;
inline constexpr int CurveLines1To10 = 691; // curves 1 to 10: 691 + k
inline constexpr int IvHeading = 701;
inline constexpr int PvHeading = 702;

// Report window
inline constexpr int IvColumn = 703;
inline constexpr int PvColumn = 704;

// Instrument
inline constexpr int TooManyFiles = 705;

// Data-view page
inline constexpr int VpmHeader = 706;
inline constexpr int IpmHeader = 707;
inline constexpr int ViewTabStc = 708;

// Menus and the page tabs
inline constexpr int MenuDelete = 724;
inline constexpr int MenuCopy = 725;
inline constexpr int MenuPaste = 726;

// Main window, data folder, backup and import
inline constexpr int Browse = 727;
inline constexpr int NewFolder = 728;
inline constexpr int ImportModulesTitle = 729;
inline constexpr int ImportPowConTitle = 730;
inline constexpr int NotModuleFolder = 731;
inline constexpr int NotPowConFolder = 732;

// Menus and the page tabs
inline constexpr int MenuImport = 733;

// Main window, data folder, backup and import
inline constexpr int ImportDone = 734;
inline constexpr int CannotCreate = 735;

// Customer page and its commands
inline constexpr int ModelExists = 736;

// Catalogue page
inline constexpr int PmTempCoefNotNegative = 737;

// Charts and the curve-colour dialog
inline constexpr int CurveLines11To20 = 738; // curves 11 to 20: 738 + (k - 10)

// Received-data page
inline constexpr int ReadAndMoveFrame = 769;
inline constexpr int ClearFrame = 772;
inline constexpr int Destination = 773;

// Customer page and its commands
inline constexpr int FolderInUse = 774;

// Messages shared by several pages
inline constexpr int FileInUseQuestion = 775;

// Main window, data folder, backup and import
inline constexpr int LoadingMessage = 776;

// Catalogue page
inline constexpr int NoModelChosen = 777;

// Data-view page
inline constexpr int LongName = 778;
inline constexpr int NameTaken = 779;

// Charts and the curve-colour dialog
inline constexpr int ChartErrorTail = 780; // after the error box's description

// Instrument
inline constexpr int NothingStored = 781;

// Data-view page
inline constexpr int StcCoefficientsMissing = 784;
inline constexpr int PmTempCoefficientMissing = 785;
inline constexpr int PvCurves = 786;

// Instrument
inline constexpr int SensorMissing = 787;
inline constexpr int SensorMissingCheck = 788;
inline constexpr int SensorMissingAdvice = 789;

// Data-view page
inline constexpr int IrradianceOrTemperatureMissing = 790;
inline constexpr int ArrayModelMissing = 791;
inline constexpr int ArrayModelsMixed = 792;
// After 790-792: the measurement refusing the view, and what to do.
inline constexpr int FirstMeasurementConcerned = 916;
inline constexpr int MeasureWithBothSensors = 917;
inline constexpr int CompleteTheArrayLayout = 918;
// Select-all button of the measurement lists.
inline constexpr int SelectAll = 915;
inline constexpr int CommitBackupFailed = 793;
inline constexpr int NameUnlisted = 794;

// Main window, data folder, backup and import
inline constexpr int FolderNotAbsolute = 800;
inline constexpr int FolderPathTooLong = 801;

// Messages shared by several pages
inline constexpr int SettingNotSaved = 802;

// Main window, data folder, backup and import
inline constexpr int PageCannotOpen = 803;
inline constexpr int FolderCannotOpen = 830; // followed by the folder
inline constexpr int OwnCatalogueFolder = 804;
inline constexpr int MergeQuestion = 805;
inline constexpr int ReplaceQuestion = 806;
inline constexpr int BackupInsideData = 807;
inline constexpr int BackupFailed = 808;

// Menus and the page tabs
inline constexpr int MenuLanguage = 809;

// Customer page and its commands
inline constexpr int ChooseMakerFirst = 810;

// Data-view page
inline constexpr int FilesLeftOut = 811;
inline constexpr int FilesUnreadable = 812;
inline constexpr int ValuesOutOfRange = 813;
inline constexpr int PassedOver = 814;

// Received-data page
inline constexpr int NotMovedUnreadable = 815;

// Report window
inline constexpr int InstrumentsHead = 816; // the line's head

// Data-view page
inline constexpr int TicksDidNotFit = 817; // followed by the ticks file

// Array-layout window
inline constexpr int ParallelCountTooLarge = 840;

// Customer page and its commands
inline constexpr int RuleForbiddenCharacter = 842;
inline constexpr int RuleLeadingPeriod = 843;
inline constexpr int SaveLeftAsFound = 845; // a taken-back save's leftovers, one per line
inline constexpr int PageCaption = 860;
inline constexpr int PageOf = 861;

// Language files
inline constexpr int ButtonOk = 870;
inline constexpr int ButtonCancel = 871;
inline constexpr int ButtonYes = 872;
inline constexpr int ButtonNo = 873;
inline constexpr int ButtonRetry = 874;
inline constexpr int ButtonAbort = 875;
inline constexpr int ButtonIgnore = 876;
inline constexpr int QtLocale = 877;
// The error box's descriptions of the run-time errors.
inline constexpr int OverflowDescription = 905;
inline constexpr int SubscriptDescription = 906;
inline constexpr int BadFileNameDescription = 907;
inline constexpr int FileNotFoundDescription = 908;
inline constexpr int DiskFullDescription = 909;
inline constexpr int PermissionDeniedDescription = 910;
inline constexpr int PathFileAccessDescription = 911;
inline constexpr int PathNotFoundDescription = 912;
inline constexpr int InvalidPropertyValueDescription = 913;
inline constexpr int PrinterDescription = 914;
inline constexpr int InvalidCallDescription = 919;
inline constexpr int TypeMismatchDescription = 920;
inline constexpr int InputPastEndDescription = 921;

// Printed sheets
inline constexpr int SumRowLeftOut = 895; // beside the swatches of the combined curve

// Customer page and its commands
inline constexpr int ModelNameCommaRefused = 926; // a comma typed into a new module model's name

// Array-layout window
inline constexpr int ModelWithCommaRefused = 927; // followed by the model's name

// Messages shared by several pages
inline constexpr int NotRegularFileCause = 930; // why a file step was refused, below its file
inline constexpr int NotAFolderCause = 928;     // a file stands where a folder should be, below the file
inline constexpr int MoveUnfinished = 931;      // followed by the files, each with its cause
inline constexpr int MoveDateNotWritten = 932;  // followed by the file and its cause

// Customer page and its commands
inline constexpr int CustomerFilesDamaged = 940;
inline constexpr int DamagedFile = 941;
inline constexpr int UnwritableText = 942; // followed by the box or file that holds the text
inline constexpr int ChangedByOtherProgram = 923; // followed by what was changed, one by one
inline constexpr int ChangedFileChoice = 924;     // what Yes and No do after ChangedByOtherProgram
inline constexpr int ChangedCustomerDetails = 825; // one of the things ChangedByOtherProgram lists
inline constexpr int ChangedArrayLayout = 826;
inline constexpr int ChangedHistory = 827; // %1: the history's name

// Language files
inline constexpr int UnwritableTyped = 943; // followed by the characters a text box left out

// Messages shared by several pages
inline constexpr int NotAWholeNumber = 944;
inline constexpr int NotANumber = 945;
inline constexpr int NotASignedNumber = 946;
inline constexpr int NotADate = 947;

// Data-view page
inline constexpr int NotATime = 948;
inline constexpr int FirstPartRefused = 949;

// Instrument
inline constexpr int FirmwareIncomplete = 950;
inline constexpr int ClearUnconfirmed = 951;
inline constexpr int ClearUnsavedQuestion = 952;

// Data-view page
inline constexpr int NotStorable = 955;
inline constexpr int SecondPartRefused = 956;
inline constexpr int ThirdPartRefused = 957;
inline constexpr int NameCommaRefused = 880; // a comma typed into a measuring-point name

// Language files
inline constexpr int DiskFullCause = 960;
inline constexpr int ReadOnlyCause = 961;
inline constexpr int PathNotFoundCause = 962;
inline constexpr int FileNotFoundCause = 963;

// Report window
inline constexpr int SavedAsPdf = 964;
inline constexpr int SavedAsPdfUnreachable = 933; // the print system could not be reached
inline constexpr int SavedAsPdfSilent = 934; // the print system did not answer
inline constexpr int PdfNotSaved = 929;      // below the folder named in an error box, above the cause

// Printed report
inline constexpr int SheetName = 965;
inline constexpr int PrintRefused = 935; // followed by the printer's name, then why
inline constexpr int PrinterNotAccepting = 936;

// Instrument
inline constexpr int RecordsTooLong = 966; // followed by the image file and line; says what to do
inline constexpr int ImageDamaged = 818;     // followed by the image file, line and damage; says what to do
inline constexpr int ImageFile = 819;        // %1: the image file
inline constexpr int ImageLine = 820;        // %1: the line number
inline constexpr int ImageDamage = 821;      // %1: one of the Damaged texts
inline constexpr int DamagedChecksum = 822;
inline constexpr int DamagedHexDigits = 823;
inline constexpr int DamagedByteCount = 824;
inline constexpr int DamagedRecordType = 828;
inline constexpr int DamagedNoData = 829;
inline constexpr int CheckConnection = 967;

// Data-view page
inline constexpr int NoMeasurementToReport = 968;
inline constexpr int NoneTickedForReport = 969;

// Messages shared by several pages
inline constexpr int NamesNotUtf8 = 970;
inline constexpr int HowToConvertNames = 971;

// Received-data page
inline constexpr int NotMovedVanished = 972;

// Main window, data folder, backup and import
inline constexpr int BackupFolderLabel = 973; // followed by the folder
inline constexpr int FoldersNotCopiedLabel = 974; // followed by the folder names
inline constexpr int BackupNotNamed = 975;
inline constexpr int BackupNameTaken = 976;

// Customer page and its commands
inline constexpr int MemosCut = 978;

// Language files
inline constexpr int UnusableNames = 979;

// Customer page and its commands
inline constexpr int UnnamedHistoryWithMemo = 980;

// Messages shared by several pages
inline constexpr int NotAPicture = 984;

// Data-view page
inline constexpr int CopiesSetAside = 987;

// Received-data page
inline constexpr int ReceivedCopiesSetAside = 988;
inline constexpr int PointNamesSetAside = 989; // followed by the file and its new name
inline constexpr int PointNamesPartlySetAside = 922; // followed by the file and its new name
inline constexpr int EditedFileGone = 925; // followed by the file name

// Messages shared by several pages
inline constexpr int FilesNotRead = 993; // followed by the files, each with its reason
inline constexpr int NotARegularFile = 994;
inline constexpr int CannotBeRead = 995;

// Customer page and its commands
inline constexpr int UnstorablePictureName = 996; // followed by the chosen file

// Texts used together, in the order of their controls.
// The judgement columns of the measurement list.
inline constexpr int JudgementHeaders[] = {JudgementRating, JudgementPct, JudgementResult};
// A string group's module rows on the data-view page.
inline constexpr int ViewModuleCaptions[] = {ViewModuleMaker, ViewModuleModel, ViewModuleSeries,
    InParallel, ViewModulePm, ViewModuleVoc, ViewModuleIsc};
// A string group's power-conditioner rows on the data-view page.
inline constexpr int ViewPowConCaptions[] = {ViewPowConGroup, ViewPowConMaker, ViewPowConModel};
// The view tabs of the data-view page.
inline constexpr int ViewTabs[] = {ViewTabMeasured, ViewTabNormalised, ViewTabStc};
// One per view tab of the data-view page.
inline constexpr int ViewNames[] = {ViewNameMeasured, ViewNameNormalised, ViewNameStc};
// Model, series, parallel, Pm, Voc, Isc.
inline constexpr int ReportGroupColumns[] = {482, 483, InParallel, 484, 485, 486};
// Group, maker, model.
inline constexpr int ReportPowerConditionerFields[] = {488, 489, 490};
// Alpha, beta, Rs, K.
inline constexpr int Coefficients[] = {Alpha, Beta, Rs, K};
// The report preview's table, in the order of the columns.
inline constexpr int PreviewColumnTitles[] = {457, 458, 459, 460, 461, 462, 463, 465, 466, 467, 474, 475,
    492, 496, 497, 507, VpmHeader, IpmHeader, RsHeader};
// The printed table, in the order of the columns.
inline constexpr int SheetColumnTitles[] = {405, 406, 407, 363, 364, 365, 366, 368, 369, 370, 373, 374,
    377, 378, 379, 507, VpmHeader, IpmHeader, RsHeader};
// The stamp boxes of the printed report.
inline constexpr int Stamps[] = {InspectedStamp, ApprovedStamp};
// The questions before a maker or model is deleted.
inline constexpr int DeleteModuleMaker[] = {DeleteModuleMakerQuestion, DeleteModuleMakerModels,
    DeleteModuleMakerFinal};
inline constexpr int DeletePowConMaker[] = {DeletePowConMakerQuestion, DeletePowConMakerModels,
    DeletePowConMakerFinal};
inline constexpr int DeleteModuleModel[] = {DeleteModuleModelQuestion, DeleteModuleModelFinal};
inline constexpr int DeletePowConModel[] = {DeletePowConModelQuestion, DeletePowConModelFinal};
// The steps of the received-data page.
inline constexpr int ReceivedStepCaptions[] = {770, 771};

} // namespace texts
