/*
 * Fills three static texts of the about box from the module's version resource. SetupWindow first
 * binds objects to the controls, then asks ProjectRCVersion for each string; a string that is not
 * found leaves its control with the text from the dialog resource.
 */
#include "app/shell/about_dialog.h"

#include "app/shell/about_rules.h"
#include "resources/resource_ids.h"

namespace {

constexpr unsigned kTextLimit = 255;

}  // namespace

kulmoAboutDlg::kulmoAboutDlg(TWindow* parent, TResId resId, TModule* module)
    : TDialog(parent, resId, module) {}

kulmoAboutDlg::~kulmoAboutDlg() {
    if (IsWindow()) Destroy();
}

void kulmoAboutDlg::SetupWindow() {
    auto* version = new TStatic(this, IDC_ABOUT_VERSION, kTextLimit);
    auto* copyright = new TStatic(this, IDC_ABOUT_COPYRIGHT, kTextLimit);
    auto* specialBuild = new TStatic(this, IDC_ABOUT_SPECIAL_BUILD, kTextLimit);
    TDialog::SetupWindow();

    // The strings queried below point into this object's buffer, so it must outlive the SetText
    // calls.
    ProjectRCVersion info(GetModule());
    const char* name = nullptr;
    const char* productVersion = nullptr;
    if (info.QueryProductName(name) && info.QueryProductVersion(productVersion)) {
        char word[128] = {};
        // The word between name and version comes from the control itself, so it has to be read
        // before SetText replaces it.
        version->GetText(word, sizeof word);
        version->SetText(AboutVersionText(name, word, productVersion).c_str());
    }
    const char* legal = nullptr;
    if (info.QueryLegalCopyright(legal)) copyright->SetText(legal);
    const char* special = nullptr;
    if (info.QuerySpecialBuild(special)) specialBuild->SetText(special);
}
