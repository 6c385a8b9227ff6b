// File Import: the Amsat and Two-Line Elements commands on the application's file-dialog data.
#pragma once

#include <string>

#include "platform/classlib/file_dialog.h"

enum class ElementFileFormat { Amsat, TwoLine };

// "Import Satellite-Data (Amsat-Format)" or "Import Satellite-Data (Two-Line Elements)".
const char* ImportCaption(ElementFileFormat format);

// The text of the "Error" box that ends an import in which sets were skipped for their names.
std::string SkippedSetsText(int skipped);

// The text of the "Error" box after a read error part way through the file; the sets read
// before it are stored.
inline constexpr const char* kImportReadErrorText =
    "The file could not be read to its end: only the sets before the error were imported.";

// One import command. The file dialog (parent frame) runs on data with an emptied file name,
// flags 6 and the filter of all files. After OK the chosen file's sets go into the database,
// each name that exists asked in a "Confirmation" box owned by boxOwner; a file that cannot be
// opened changes nothing and shows nothing. A read error part way through is said in an
// "Error" box. When sets were skipped for their names, one "Error" box says how many. In every case
// data gets flags 6 and the .sdb filter back; its file name stays as the dialog left it.
void ImportElementFile(TWindow* frame, HWND boxOwner, TOpenSaveDialog::TData& data,
                       ElementFileFormat format);
