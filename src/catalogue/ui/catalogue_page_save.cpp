// Storing the catalogue entry shown on a sheet.
#include "catalogue/ui/catalogue_page.h"
#include "catalogue/core/catalogue_store.h"
#include "catalogue/customer_link.h"
#include "catalogue/core/model_numbers.h"
#include "platform/error_box.h"
#include "program.h"
#include "services/messages.h"
#include "services/core/program_identity.h"
#include "services/typed_value_refusal.h"
#include "services/main_frame.h"
#include "services/ui/message_window.h"
#include "text/core/text_numbers.h"

namespace catalogue {

namespace {

const QString SaveOk = QStringLiteral("Save OK");

} // namespace

// Code page 932 would store such text as "?".
bool CataloguePage::refuseUnwritableEntry(int sheet)
{
    // The result is the index of a field, which entryCaption turns into the name shown in the
    // warning. No index means the whole entry can be written.
    const std::optional<int> field =
        sheet == 0 ? fieldCodePage932CannotHold(moduleFields()) : fieldCodePage932CannotHold(powConFields());
    if (field)
        services::showTextAbout(program_, texts::UnwritableText, platform::dialogs::Icon::Warning,
                                entryCaption(sheet, *field));
    return field.has_value();
}

// Fields computed with must be numbers, unless unchanged:
// stored entries stay storable. Power conditioners have none.
bool CataloguePage::refuseNonNumericEntry(int sheet)
{
    if (sheet != 0)
        return false;
    // The stored model goes in beside the typed fields, so that an unchanged value can be told
    // from a newly typed one.
    const std::optional<NumberField> refused =
        fieldNotANumber(moduleFields(), program_.catalogue.ModuleCatalog.model(makerCur(sheet), modelCur(sheet)));
    if (refused)
        services::showNotANumber(program_, refused->form, entryCaption(sheet, refused->field));
    return refused.has_value();
}

// The file goes first; a failed write leaves entry, file
// and edit mark as they were, for a retry.
bool CataloguePage::CmdModuleReg_Click(int sheet)
{
    return platform::guarded(program_.dialogs(), QStringLiteral("CmdModuleReg_Click"), false, [&] {
        bool& edited = program_.shell.EditFlags[shell::PageCatalogue];
        // The mark goes down before anything is tried, so a path below that must keep the edit
        // pending has to set it again before it returns or raises an error.
        edited = false;
        auto& state = program_.catalogue;
        // The refusal check and the store both take these two values, so they judge and write the
        // same entry.
        const std::int32_t maker = makerCur(sheet);
        const std::int32_t model = modelCur(sheet);
        // The value of a StoreNotice is used directly as the number of its text, so a new notice
        // needs a value that has a text.
        const auto warn = [&](StoreNotice notice) {
            platform::dialogs::inform(program_.dialogs(), program_.langText(int(notice)), services::ProgramTitle,
                                      platform::dialogs::Icon::Warning);
        };
        // Sheet 0 holds modules, any other sheet power conditioners; the same split returns at the
        // store below. The choice of maker and model is judged before the typed fields.
        const StoreNotice refusal =
            sheet == 0 ? storeRefusal(state.ModuleCatalog, maker, model) : storeRefusal(state.PowConCatalog, maker, model);
        if (refusal != StoreNotice::None) {
            warn(refusal);
            return false;
        }
        // The number check runs only when the text can be written, so one attempt shows one of
        // these two messages, not both.
        if (refuseUnwritableEntry(sheet) || refuseNonNumericEntry(sheet)) {
            edited = true;
            return false;
        }
        if (sheet == 0) {
            // Only a warning: the store goes ahead whatever the temperature coefficient is.
            if (const StoreNotice warning = pmTempCoefWarning(moduleFields().PmTempCoef); warning != StoreNotice::None)
                warn(warning);
        }
        const StoreResult stored =
            sheet == 0 ? storeModuleModel(state.ModuleCatalog, program_.shell.SaveFolder, maker, model, moduleFields())
                       : storePowConModel(state.PowConCatalog, program_.shell.SaveFolder, maker, model, powConFields());
        if (stored.outcome != StoreOutcome::Stored) {
            // Set before the outcome is told apart, so the mark stands both after the
            // NoModelChosen return and when the file error is raised.
            edited = true;
            if (stored.outcome == StoreOutcome::NoModelChosen) {
                warn(StoreNotice::NoModelChosen);
                return false;
            }
            platform::raiseFileError(stored.errorNumber, stored.path);
        }
        program_.shell.MessText = SaveOk;
        // The open customer takes the stored values at once.
        if (program_.customers.UserGridRow > 0)
            main_.customerLink().reopenChosenCustomer();
        // Comes last, after the open customer has been reloaded, so the message appears over
        // values that are already up to date.
        program_.windows.FrmMessWindow->Show(&main_);
        return true;
    });
}

} // namespace catalogue
