// The two-mode pattern of the satellite and location editors: one dialog window with a browse
// mode (the list of names with Close, New, Edit and Delete) and an edit mode (one record's
// fields with OK and Cancel). The list stays visible in both modes and holds the names of the
// database's records, which are always found by an entry's text. Its rules without a window are
// in two_mode_editor_rules.h.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/dialog.h"

struct LocationRecord;
struct SatelliteRecord;

// The ids of one editor's controls.
struct TwoModeControls {
    int list;
    std::vector<int> browseSet;     // shown in browse mode only
    std::vector<int> editGroup;     // shown in edit mode
    std::vector<int> alternatives;  // of the edit group: shown in edit mode by choice
    int nameField;
};

// Set-up: the edit group and its alternatives hidden, the name of every record of a database list
// added to the list in list order, entry 0 selected.
void SetupEditor(TDialog& dialog, const TwoModeControls& controls, const LocationRecord* first);
void SetupEditor(TDialog& dialog, const TwoModeControls& controls, const SatelliteRecord* first);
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
bool PrepareStore(TDialog& dialog, const TwoModeControls& controls, const std::string& name,
                  bool exists, const char* questionFormat,
                  const std::function<void()>& removeExisting);

// Delete: asks the question about the selected entry; on OK removes the entry from the list
// and answers its text for the caller to delete from the database; answers false otherwise.
bool ConfirmDelete(TDialog& dialog, const TwoModeControls& controls, const char* questionFormat,
                   std::string& name);
