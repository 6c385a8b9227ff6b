// Storing imported element sets in the database, and the two imports from a file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/data/element_lines.h"
#include "app/data/satellite_database.h"

// Asked before a set replaces a satellite of the same name (given as it is stored); true
// (OK) replaces it, false (Cancel) keeps the old one.
using ConfirmReplace = std::function<bool(const char* name)>;

// The question and caption of the confirmation box for a name.
std::string ReplaceQuestion(const char* name);
inline constexpr const char* ReplaceQuestionCaption = "Confirmation";

// Stores one set as an elliptical-orbit satellite. Its name is cut to MaxRecordNameLength
// characters first. A name that the .sdb file cannot carry (NameFitsDatabaseFile) is skipped:
// false, nothing asked, nothing changed. When the name exists, confirm is asked; on true the
// old satellite is deleted and the set added, on false nothing changes.
bool StoreElementSet(Satellitendatenbank& database, const ElementSet& set,
                     const ConfirmReplace& confirm);

// Stores each set in order, asking confirm for every name that exists at that moment; gives
// the number of sets skipped for their names.
int StoreElementSets(Satellitendatenbank& database, const std::vector<ElementSet>& sets,
                     const ConfirmReplace& confirm);

struct ImportResult {
    bool Opened = false;  // false: the file could not be opened; nothing changed, nothing asked
    int Skipped = 0;      // sets not stored for their names
    // A read failed part-way: the sets read before it are stored, the rest of the file is not.
    bool ReadFailed = false;
};

// Reads the AMSAT or two-line element file at path and stores each set as soon as it is read,
// so that the memory used does not grow with the file.
ImportResult ImportAmsatFile(Satellitendatenbank& database, const std::string& path,
                             const ConfirmReplace& confirm);
ImportResult ImportTwoLineFile(Satellitendatenbank& database, const std::string& path,
                               const ConfirmReplace& confirm);
