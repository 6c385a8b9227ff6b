#include "app/dialogs/two_mode_editor.h"

#include "app/data/satellite_database.h"
#include "app/dialogs/two_mode_editor_rules.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/windows/window.h"

namespace {

void AddListEntry(TDialog& dialog, const TwoModeControls& controls, const std::string& name) {
    TListBox(&dialog, controls.list).AddString(name.c_str());
}

template <typename Record>
void SetupRecords(TDialog& dialog, const TwoModeControls& controls, const Record* first) {
    ShowControls(dialog, controls.editGroup, false);
    ShowControls(dialog, controls.alternatives, false);
    for (const Record* record = first; record != nullptr; record = record->Next)
        AddListEntry(dialog, controls, record->Name);
    TListBox(&dialog, controls.list).SetSelIndex(0);
}

bool AcceptStoredName(TDialog& dialog, const std::string& name) {
    if (NameFitsDatabaseFile(name.c_str())) return true;
    MessageBox(dialog.GetHandle(), kNameRefusedText, "Error", MB_OK);
    return false;
}

bool Confirm(TDialog& dialog, const std::string& question) {
    return MessageBox(dialog.GetHandle(), question.c_str(), "Confirmation", MB_OKCANCEL) == IDOK;
}

}  // namespace

void SetupEditor(TDialog& dialog, const TwoModeControls& controls, const LocationRecord* first) {
    SetupRecords(dialog, controls, first);
}

void SetupEditor(TDialog& dialog, const TwoModeControls& controls, const SatelliteRecord* first) {
    SetupRecords(dialog, controls, first);
}

void ShowControls(TDialog& dialog, const std::vector<int>& ids, bool show) {
    for (int id : ids) dialog.ShowDlgItem(id, show);
}

// The alternatives keep their state here; the caller chooses which of them to show.
void ShowEditMode(TDialog& dialog, const TwoModeControls& controls) {
    ShowControls(dialog, controls.editGroup, true);
    ShowControls(dialog, controls.browseSet, false);
}

void FocusNameField(TDialog& dialog, const TwoModeControls& controls) {
    HWND name = dialog.GetDlgItem(controls.nameField);
    if (name == nullptr) return;
    SetFocus(name);
    dialog.SendDlgItemMessage(controls.nameField, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
}

void ShowBrowseMode(TDialog& dialog, const TwoModeControls& controls) {
    ShowControls(dialog, controls.editGroup, false);
    ShowControls(dialog, controls.alternatives, false);
    ShowControls(dialog, controls.browseSet, true);
    if (HWND list = dialog.GetDlgItem(controls.list)) SetFocus(list);
}

ListEntry SelectedEntry(TDialog& dialog, const TwoModeControls& controls) {
    TListBox list(&dialog, controls.list);
    int index = list.GetSelIndex();
    if (index < 0) index = 0;
    return {index, list.GetString(index)};
}

std::string ReadRecordName(TDialog& dialog, const TwoModeControls& controls) {
    char name[MaxRecordNameLength + 1] = {};
    dialog.GetDlgItemText(controls.nameField, name, sizeof name);
    return CutRecordName(name);
}

double ReadNumberField(TDialog& dialog, int id) {
    return FieldNumber(dialog.GetDlgItemString(id).c_str());
}

bool PrepareStore(TDialog& dialog, const TwoModeControls& controls, const std::string& name,
                  bool exists, const char* questionFormat,
                  const std::function<void()>& removeExisting) {
    if (!AcceptStoredName(dialog, name)) return false;
    if (exists) {
        if (!Confirm(dialog, QuestionWithName(questionFormat, name))) return false;
        removeExisting();
    } else {
        AddListEntry(dialog, controls, name);
    }
    return true;
}

bool ConfirmDelete(TDialog& dialog, const TwoModeControls& controls, const char* questionFormat,
                   std::string& name) {
    // The entry is a copy taken before the question, so its text survives DeleteString; name is
    // written only when the answer is true.
    const ListEntry entry = SelectedEntry(dialog, controls);
    if (!Confirm(dialog, QuestionWithName(questionFormat, entry.text))) return false;
    TListBox(&dialog, controls.list).DeleteString(entry.index);
    name = entry.text;
    return true;
}
