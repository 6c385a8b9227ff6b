/*
 * Checks the string table and the version resource against fixed values. Strings are looked up by
 * id and compared in full; the size of the table and a test for repeated ids then show that
 * nothing extra is stored. Version values are looked up by key, and a missing key gives null.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/resources/resource_lookup.h"

namespace {

TEST(StringTable, HoldsTheHintTexts) {
    // Texts must match exactly, blanks included, such as the trailing one of 24310. Many ids are
    // command numbers; others belong to a popup and are one less than its first command, as 24330
    // for the popup that starts with 24331.
    const std::pair<int, const char*> expected[] = {
        {100, "Tools for Control of Quadrovel"},
        {101, "Move the Quadrovel via Control Panel"},
        {102, "Set actual Position as Zeropoint"},
        {104, "Set Quadrovel to a Position"},
        {105, "Move Zeropoint on Quadrovel"},
        {106, "Shows current vissible Satellites in a listbox"},
        {109, "Stop Tracking"},
        {110, "Choose Satellite for Tracking"},
        {111, "Change current Location and other local Parameters"},
        {112, "Show Elevation on Quadrovel in a Window"},
        {113, "Show Quadrovel-Status in a Window"},
        {1107, "Automatical Tracking of Satellites"},
        {1108, "Automatical Tracking of Antennas to choosen Satellite"},
        {2000, "Online-Help"},
        {2001, "Help about Kulmo"},
        {2002, "Help about the Windows-Help-System"},
        {2009, "Information about this Application"},
        {2105, "Edit Options for Kulmo"},
        {2106, "Change Current Date And Time"},
        {3106, "Show Current Status Of Quadrovel"},
        {3107, "Show Azimut on Quadrovel in a Window"},
        {24310, "Exit Kulmo "},
        {24323, "Change Database"},
        {24324, "Edit Satellite-Database"},
        {24329, "Edit Location-Database"},
        {24330, "Database Commands"},
        {24331, "Create New Database"},
        {24332, "Open A Database from Disk"},
        {24333, "Save Database to Disk"},
        {24334, "Save Database to Disk with a new Name"},
        {43001, "Import Satellite-Data from a File"},
        {43002, "Import Satellite-Data from a Amsat-File"},
        {43003, "Import Satellite-Data from a Two-Line-Elements-File"},
    };
    for (const auto& [id, text] : expected) EXPECT_EQ(Text(FindString(id)), text) << id;
    // The loop finds texts that are missing or changed; the count finds additional ones.
    EXPECT_EQ(KulmoResources().strings.size(), std::size(expected));
}

TEST(StringTable, IdsAreUnique) {
    // FindString stops at the first match, so repeats are looked for in the table itself. The
    // insert reports false for an id already in the set.
    std::set<int> seen;
    for (const StringResource& s : KulmoResources().strings)
        EXPECT_TRUE(seen.insert(s.id).second) << "string " << s.id << " twice";
}

// Needs a version resource to be present, which the test asserts before its first call. Keys must
// match in full, case included.
const char* VersionValue(const char* key) {
    for (const VersionString& s : KulmoResources().version->Strings())
        if (std::string(s.key) == key) return s.value;
    return nullptr;
}

TEST(VersionResource, HasOneGermanTranslationWithTheAboutBoxValues) {
    const VersionResource* version = KulmoResources().version;
    ASSERT_NE(version, nullptr);
    // Language 0x0407 is German (Germany), and code page 1252 is the Windows one for Western
    // European text.
    EXPECT_EQ(version->language, 0x0407);
    EXPECT_EQ(version->codePage, 1252);
    for (const char* key : {"ProductName", "ProductVersion", "LegalCopyright"}) {
        // Null has to stop the test here, because the next line builds a std::string from the
        // value.
        ASSERT_NE(VersionValue(key), nullptr) << key;
        EXPECT_FALSE(std::string(VersionValue(key)).empty()) << key;
    }
    EXPECT_EQ(VersionValue("SpecialBuild"), nullptr);
    EXPECT_EQ(Text(VersionValue("ProductName")), "Kulmo");
    EXPECT_EQ(Text(VersionValue("ProductVersion")), "1.0");
    EXPECT_EQ(version->productVersion[0], 1);
    EXPECT_EQ(version->productVersion[1], 0);
}

}  // namespace
