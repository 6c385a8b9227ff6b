// The two-mode pattern of the satellite and location editors: one dialog window with a browse
// mode (the list of names with Close, New, Edit and Delete) and an edit mode (one record's
// fields with OK and Cancel). The list stays visible in both modes and holds the names of the
// database's records, which are always found by an entry's text.
#pragma once

#include <string>
#include <vector>

#include "platform/classlib/dialog.h"

// The ids of one editor's controls.
struct TwoModeControls {
    int list;
    std::vector<int> browseSet;     // shown in browse mode only
    std::vector<int> editGroup;     // shown in edit mode
    std::vector<int> alternatives;  // of the edit group: shown in edit mode by choice
    int nameField;
};

// Rules without a window.

// A name as a record stores it: the first 14 characters of the text.
std::string CutRecordName(const std::string& text);
// A number field's value (ScanNumberField: "%lf" on its first 19 characters, leading blanks
// skipped, anything after the number ignored); 0 when it begins with no number or with one that
// is not finite.
double FieldNumber(const char* text);
// The text of a question: format with its one "%s" replaced by the name.
std::string QuestionWithName(const char* format, const std::string& name);

inline constexpr const char* kNameRefusedText = "The name can not be stored in the database";

// The pattern on a dialog.

// Set-up: the edit group and its alternatives hidden, the name of every record of a database list
// added to the list in list order, entry 0 selected.
template <typename Record>
void SetupEditor(TDialog& dialog, const TwoModeControls& controls, const Record* first);
// Edit mode: the edit group shown, the browse set hidden.
void ShowEditMode(TDialog& dialog, const TwoModeControls& controls);
// Once the fields are filled: the focus in the name field, its text selected.
void FocusNameField(TDialog& dialog, const TwoModeControls& controls);
// Browse mode: the edit group and its alternatives hidden, the browse set shown, the focus in
// the list.
void ShowBrowseMode(TDialog& dialog, const TwoModeControls& controls);
void ShowControls(TDialog& dialog, const std::vector<int>& ids, bool show);

// The list's selected entry, or entry 0 when none is selected.
struct ListEntry {
    int index;
    std::string text;
};
ListEntry SelectedEntry(TDialog& dialog, const TwoModeControls& controls);

// The name field, read with at most 14 characters.
std::string ReadRecordName(TDialog& dialog, const TwoModeControls& controls);
// A number field's text, through FieldNumber.
double ReadNumberField(TDialog& dialog, int id);

// OK of the edit group once the fields are read: refuses a name that the database file cannot
// carry ("Error" box; nothing changes); when a record of that name exists, asks the question
// (OK and Cancel, caption "Confirmation", no icon) and on OK runs removeExisting; otherwise adds
// the name to the list. Answers whether the caller now adds the record.
template <typename RemoveExisting>
bool PrepareStore(TDialog& dialog, const TwoModeControls& controls, const std::string& name,
                  bool exists, const char* questionFormat, RemoveExisting removeExisting);

// Delete: asks the question about the selected entry; on OK removes the entry from the list
// and answers its text for the caller to delete from the database; answers false otherwise.
bool ConfirmDelete(TDialog& dialog, const TwoModeControls& controls, const char* questionFormat,
                   std::string& name);

// Shared parts of the templates.
void SelectFirstEntry(TDialog& dialog, const TwoModeControls& controls);
bool AcceptStoredName(TDialog& dialog, const std::string& name);
bool Confirm(TDialog& dialog, const std::string& question);
void AddListEntry(TDialog& dialog, const TwoModeControls& controls, const std::string& name);

template <typename Record>
void SetupEditor(TDialog& dialog, const TwoModeControls& controls, const Record* first) {
    ShowControls(dialog, controls.editGroup, false);
    ShowControls(dialog, controls.alternatives, false);
    for (const Record* record = first; record != nullptr; record = record->Next)
        AddListEntry(dialog, controls, record->Name);
    SelectFirstEntry(dialog, controls);
}

template <typename RemoveExisting>
bool PrepareStore(TDialog& dialog, const TwoModeControls& controls, const std::string& name,
                  bool exists, const char* questionFormat, RemoveExisting removeExisting) {
    if (!AcceptStoredName(dialog, name)) return false;
    if (exists) {
        if (!Confirm(dialog, QuestionWithName(questionFormat, name))) return false;
        removeExisting();
    } else {
        AddListEntry(dialog, controls, name);
    }
    return true;
}
