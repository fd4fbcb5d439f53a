#pragma once
// FrmReport: the report preview of the marked measurements.
#include "customers/array_layout_labels.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scaled_pictures.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/vscroll_bar.h"
#include "plot/report_chart.h"
#include "report/core/report_row.h"
#include "report/core/report_sources.h"
#include "report/print/sheet_inputs.h"

#include <cstdint>

class Program;

namespace report {

inline constexpr int TableRows = 10;
inline constexpr int DataLabels = HistoryMemo + 1;
inline constexpr int SitePictures = 4;
inline constexpr int Groups = 10;

class FrmReport : public platform::ui::Form {
public:
    explicit FrmReport(Program& program);

    enum PrintButton : int { StandardPrint = 0, DetailedPrint = 1 }; // one page, two pages
    platform::ui::ControlArray<platform::ui::CommandButton> Command1; // indexed by PrintButton
    platform::ui::CommandButton CmdWavePrint{*this};
    platform::ui::CommandButton CmdBack{*this};
    platform::ui::Label LblReportTitle{*this};
    platform::ui::Label LblMeasMachine{*this};
    platform::ui::Image Image2{*this}; // the built-in logo, never shown
    enum ImageSlot : int { Logo = 0 };
    platform::ui::ControlArray<platform::ui::Image> Image1; // indexed by ImageSlot
    platform::ui::TabControl SSTab1{*this, 3};
    platform::ui::MenuItem MnuPicDeleteMenu{*this, QStringLiteral("PicDelete")}; // popup only
    platform::ui::MenuItem MnuPicDelete{MnuPicDeleteMenu, QString()};

    // Tab 0: customer, history and totals.
    platform::ui::Frame FraData{SSTab1.page(0)};
    platform::ui::Frame FraJob{SSTab1.page(0)};
    platform::ui::Frame FraMakers{SSTab1.page(0)};
    platform::ui::ControlArray<platform::ui::Label> LblData; // indexed by ReportField, the customer's from 0
    platform::ui::ControlArray<platform::ui::Label> LblCompanyName, LblCompanyTel, LblCompanyCharge;
    platform::ui::ControlArray<platform::ui::Image> ImgPic;

    // Tab 1: table and curves.
    platform::ui::PictureBox PicWave{SSTab1.page(1)};
    platform::ui::Label LblMeasType{PicWave};
    platform::ui::Label LblJudgeView{SSTab1.page(1)};
    enum WaveTitle : int { IvTitle = 0, PvTitle = 1 };
    platform::ui::ControlArray<platform::ui::Label> LblWaveTitle; // indexed by WaveTitle
    platform::ui::ControlArray<platform::ui::PictureBox> PicIV, PicPV;
    platform::ui::ControlArray<platform::ui::Label> LblTitle; // no element 12
    // One array per column, rows 0 to 9.
    platform::ui::ControlArray<platform::ui::Label> LblDate, LblTime, LblCode, LblPoint, LblPm, LblVoc, LblIsc,
        LblCellT, LblOutT, LblE, LblDust, LblDeg, LblCapa, LblDataMeas, LblDataJudge, LblFF, LblVpm, LblIpm, LblOhm;
    platform::ui::VScrollBar VScroll1{SSTab1.page(1)};

    // Tab 2: installed equipment.
    platform::ui::Frame FraArray{SSTab1.page(2)};
    platform::ui::Label LblMeasPmMax{FraArray};
    platform::ui::Frame FraRepoExt{static_cast<platform::ui::Container&>(FraArray)};
    platform::ui::Label LblExtData{FraRepoExt};
    platform::ui::TabControl SSTab2{FraArray, 2};
    platform::ui::ControlArray<platform::ui::Frame> FraStringSel, FraGroup, FraPmCorrect, FraPowConGroup;
    platform::ui::ControlArray<platform::ui::Label> LblSrMaker, LblStringTotalPm, LblStringPm;
    platform::ui::ControlArray<platform::ui::Label> LblSerial, LblCnt, LblCntH, LblSrPm, LblSrVoc, LblSrIsc; // 5g + j
    platform::ui::ControlArray<platform::ui::Label> LblPowConNo, LblPowConMaker, LblPowConSerial;
    platform::ui::ControlArray<platform::ui::Label> LblPmTemp, LblAlpha, LblBeta, LblRs, LblK;
    platform::ui::ControlArray<platform::ui::Label> LblPmTempCorrectTitle, LblAlphaTitle, LblBetaTitle, LblRsTitle,
        LblKTitle;

    // Field names, tabs 0 and 2: customer's from 0, then these;
    // ten per string group from FirstGroupName.
    enum FieldName : int { FirstHistoryName = CustomerFields, FirstContractorName = 16, ArrayPmMaxName = 19,
                           FirstGroupName = 20 };
    platform::ui::ControlArray<platform::ui::Label> LblRepoMess; // indexed by FieldName

    // Set by the load.
    std::int32_t PicBoxWidth = 0, PicBoxHeight = 0; // twips of a site-picture box
    std::int32_t ReportTopRow = 0;                  // records scrolled off above

    platform::ui::ControlArray<platform::ui::Label>& tableColumn(ReportColumn column);

    void Command1_Click(int index);
    void CmdWavePrint_Click();
    void CmdBack_Click();
    void Image1_DblClick(int index);
    void Image1_MouseDown(int index, int button, int shift);
    void MnuPicDelete_Click();
    // Open the curve-colour dialog.
    void PicPV_DblClick(int index);
    void PicIV_DblClick(int index);
    // While true the preview takes no input.
    bool printing() const { return printing_; }
    // As the preview shows it, logo included.
    print::SheetInputs sheetInputs();
    void VScroll1_Change();
    void LanguageInitial();
    void DataView();

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, platform::ui::CloseReason reason) override;
    void Form_Activate() override;

private:
    void designWindow();
    void designSiteTab();
    void designTableTab();
    void designEquipmentTab();
    void designGroup(int group);

    // The load's steps.
    void emptyLabels();
    void layOutTable(bool columnSetA);
    void showStoredLogo();
    void placeLogo();
    QSize logoRoom() const;
    QPixmap logoPicture(const QString& path); // null when missing or not a picture
    void showLogo(const QPixmap& picture);
    void setUpScrollBar();

    // The fill's steps.
    void emptyTableRows();
    void showCustomer();
    void showHistory(int history);
    void showSitePicture(int slot, const QString& path);
    void showEquipment();
    customers::ArrayLayoutLabels arrayLayoutLabels();
    void showTable();
    // -1 for an empty row.
    int listedCurve(int row, std::size_t markedCount) const;
    void fillRow(int row, const ReportCells& cells, int curveNo);
    void paintSwatches(int row, int curveNo);
    void drawCurves(const std::vector<int>& listed);
    void WaveClear(const std::vector<int>& listed);
    void WaveDraw(int recordIndex, int curveNo);

    Program& program_;
    platform::ui::ScaledPictures pictures_; // site pictures and logo, as shown
    plot::ReportChart chart_;

    class PrintRun;
    void announcePrint();
    bool printing_ = false;
};

} // namespace report
