/*
 * Compares the main menu and its accelerator table with the entries written out here, then checks
 * that menu, hint strings and accelerators agree. Nested menus are walked recursively: one walk
 * flattens them into a list, others check their structure or collect commands and popup hints.
 * Command numbers link the three resources, since an item's hint is the string with the same id
 * and its accelerator carries the same number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/classlib/application.h"
#include "platform/winapi/styles.h"
#include "resources/resource_ids.h"
#include "tests/resources/resource_lookup.h"

namespace {

// One menu entry flattened: its depth, text (or "-" for a separator, "popup:" prefix for a
// popup), command and whether it is stored checked.
struct FlatEntry {
    // 0 for the top bar and one more for each popup entered: File is at 0, Import inside it at 1
    // and Amsat at 2.
    int depth;
    std::string text;
    int command;
    bool checked;
    bool operator==(const FlatEntry&) const = default;
};

// Appends entries depth first: a popup's own row comes before its items, and the items come before
// the popup's next sibling. The list is thus the stored menu read from top to bottom.
void Flatten(std::span<const MenuItemTemplate> items, int depth, std::vector<FlatEntry>* out) {
    for (const MenuItemTemplate& item : items) {
        if (item.IsSeparator()) {
            out->push_back({depth, "-", 0, false});
        } else if (item.IsPopup()) {
            out->push_back({depth, "popup:" + Text(item.text), 0, false});
            Flatten(item.Items(), depth + 1, out);
        } else {
            out->push_back({depth, Text(item.text), item.command, (item.flags & MF_CHECKED) != 0});
        }
    }
}

// GoogleTest prints rows that differ through this operator, which has to be in the namespace of
// FlatEntry to be found.
std::ostream& operator<<(std::ostream& os, const FlatEntry& e) {
    return os << e.depth << " '" << e.text << "' " << e.command << (e.checked ? " checked" : "");
}

TEST(Menu100, HoldsEveryEntryAsStored) {
    const MenuTemplate* menu = FindMenu(IDM_MAIN);
    ASSERT_NE(menu, nullptr);
    std::vector<FlatEntry> actual;
    Flatten(menu->Items(), 0, &actual);
    const std::vector<FlatEntry> expected = {
        {0, "popup:&File", 0, false},
        {1, "&New\tAlt+N", 24331, false},
        {1, "&Open\tF3", 24332, false},
        {1, "&Save\tF2", 24333, false},
        {1, "Save &As\tShft+F2", 24334, false},
        {1, "-", 0, false},
        {1, "popup:&Import", 0, false},
        {2, "Amsat", 43002, false},
        {2, "Two-Line Elements", 43003, false},
        {1, "-", 0, false},
        {1, "&Exit\tAlt+F4", 24310, false},
        {0, "-", 0, false},
        {0, "popup:&Edit", 0, false},
        {1, "&Satellite-Data\tCtrl+S", 24324, false},
        {1, "&Geographical Data\tCtrl+G", 24329, false},
        {0, "-", 0, false},
        {0, "popup:&Satellite Tracking", 0, false},
        {1, "&Start\tF9", 1108, false},
        {1, "S&top\tShft+F9", 109, false},
        {1, "Vissible Satellites\tAlt+F9", 106, false},
        {1, "-", 0, false},
        {1, "&Choose Satellite\tCtrl+F9", 110, false},
        {0, "-", 0, false},
        {0, "popup:&Tools", 0, false},
        {1, "&Manual Control\tCtrl+M", 101, false},
        {1, "Move to &Position\tCtrl+P", 104, false},
        {1, "-", 0, false},
        {1, "Set &Zeropoint\tCtrl+N", 102, false},
        {1, "Move Z&eropoint\tCtrl+V", 105, false},
        {0, "-", 0, false},
        {0, "popup:&Settings", 0, false},
        {1, "Set &Systemtime\tCtrl+T", 2106, false},
        {1, "-", 0, false},
        {1, "&Local Options\tCtrl+L", 111, false},
        {0, "-", 0, false},
        {0, "popup:&Window", 0, false},
        {1, "&Azimut\tAlt+A", 3107, true},
        {1, "&Elevation\tAlt+E", 112, true},
        {1, "&Status\tAlt+S", 113, true},
        {0, "-", 0, false},
        {0, "-", 0, false},
        {0, "popup:&Help", 0, false},
        {1, "&Contents\tCtrl+F1", 2001, false},
        {1, "&Help On Help\tAlt+F1", 2002, false},
        {1, "-", 0, false},
        {1, "A&bout...\tShft+F1", 2009, false},
    };
    // Stops on a different count, because the loop indexes both lists up to the expected length.
    // After that, rows are compared one by one, so a single run reports all that differ.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "entry " << i;
}

TEST(Menu100, SeparatorsAndPopupsAreWellFormed) {
    std::vector<const MenuItemTemplate*> stack;
    // A std::function, because the lambda calls itself by name to enter popups.
    std::function<void(std::span<const MenuItemTemplate>)> walk =
        [&](std::span<const MenuItemTemplate> items) {
            for (const MenuItemTemplate& item : items) {
                if (item.IsSeparator()) {
                    EXPECT_EQ(item.text, nullptr);
                    EXPECT_EQ(item.command, 0);
                    EXPECT_EQ(item.itemCount, 0);
                } else if (item.IsPopup()) {
                    EXPECT_EQ(item.command, 0) << Text(item.text);
                    // PopupHintId reads a popup's first item, so it relies on popups not being
                    // empty.
                    EXPECT_GT(item.itemCount, 0) << Text(item.text);
                    walk(item.Items());
                } else {
                    EXPECT_EQ(item.items, nullptr) << Text(item.text);
                    EXPECT_GT(item.command, 0) << Text(item.text);
                }
            }
        };
    walk(FindMenu(IDM_MAIN)->Items());
}

// The hint of a popup is numbered one less than its first item; a first item that is a
// popup counts with the number of its own hint.
int PopupHintId(const MenuItemTemplate& popup) {
    // Needs a first item that is no separator, as the command 0 would give -1. For File the first
    // item is New with 24331, so the hint is 24330; for Import it is 43002, which gives 43001. A
    // popup in first place would be followed down to its own first item, with one subtracted at
    // each level.
    const MenuItemTemplate& first = popup.Items()[0];
    return (first.IsPopup() ? PopupHintId(first) : first.command) - 1;
}

// Walks in the same order as Flatten, so popups come out as File, Import, Edit and so on. Commands
// go into a set, so one that is used twice is checked once.
void CollectHints(std::span<const MenuItemTemplate> items,
                  std::vector<std::pair<std::string, int>>* popups, std::set<int>* commands) {
    for (const MenuItemTemplate& item : items) {
        if (item.IsPopup()) {
            popups->push_back({Text(item.text), PopupHintId(item)});
            CollectHints(item.Items(), popups, commands);
        } else if (!item.IsSeparator()) {
            commands->insert(item.command);
        }
    }
}

TEST(Menu100, EveryItemAndPopupHasItsHint) {
    std::vector<std::pair<std::string, int>> popups;
    std::set<int> commands;
    CollectHints(FindMenu(IDM_MAIN)->Items(), &popups, &commands);

    const std::vector<std::pair<std::string, std::string>> expectedPopupHints = {
        {"&File", "Database Commands"},
        {"&Import", "Import Satellite-Data from a File"},
        {"&Edit", "Change Database"},
        {"&Satellite Tracking", "Automatical Tracking of Satellites"},
        {"&Tools", "Tools for Control of Quadrovel"},
        {"&Settings", "Edit Options for Kulmo"},
        {"&Window", "Show Current Status Of Quadrovel"},
        {"&Help", "Online-Help"},
    };
    ASSERT_EQ(popups.size(), expectedPopupHints.size());
    for (size_t i = 0; i < popups.size(); ++i) {
        EXPECT_EQ(popups[i].first, expectedPopupHints[i].first);
        // Text turns a missing hint into a visible placeholder, so the comparison fails with a
        // message instead of building a string from null.
        EXPECT_EQ(Text(FindString(popups[i].second)), expectedPopupHints[i].second)
            << popups[i].first << " hint " << popups[i].second;
    }
    for (int command : commands)
        EXPECT_NE(FindString(command), nullptr) << "no hint for " << command;
}

struct AccelCase {
    const char* keystroke;
    // With FVIRTKEY in the flags this is a virtual key code, otherwise a character code.
    uint16_t key;
    uint8_t flags;
    uint16_t command;
};

TEST(Accelerators100, HoldEveryEntryInStoredOrder) {
    // Ctrl plus a letter is stored as its control character with no flags: M is the 13th letter,
    // so Ctrl+M is 13, and Ctrl+S is 19. Alt plus a letter is the lower-case character with FALT
    // but without FVIRTKEY. The order counts, as entries are compared by position.
    const AccelCase expected[] = {
        {"Delete", VK_DELETE, FVIRTKEY, 24325},
        {"Shift+Delete", VK_DELETE, FVIRTKEY | FSHIFT, 24322},
        {"Ctrl+Insert", VK_INSERT, FVIRTKEY | FCONTROL, 24323},
        {"Ctrl+Delete", VK_DELETE, FVIRTKEY | FCONTROL, 24326},
        {"Alt+Backspace", VK_BACK, FVIRTKEY | FALT, 24321},
        {"Ctrl+M", 13, 0, 101},
        {"Ctrl+N", 14, 0, 102},
        {"Ctrl+F1", VK_F1, FVIRTKEY | FCONTROL, 2001},
        {"Alt+F1", VK_F1, FVIRTKEY | FALT, 2002},
        {"Shift+F1", VK_F1, FVIRTKEY | FSHIFT, 2009},
        {"Alt+n", 'n', FALT, 24331},
        {"F3", VK_F3, FVIRTKEY, 24332},
        {"F2", VK_F2, FVIRTKEY, 24333},
        {"Shift+F2", VK_F2, FVIRTKEY | FSHIFT, 24334},
        {"Ctrl+S", 19, 0, 24324},
        {"Ctrl+G", 7, 0, 24329},
        {"F9", VK_F9, FVIRTKEY, 1108},
        {"Shift+F9", VK_F9, FVIRTKEY | FSHIFT, 109},
        {"Ctrl+F9", VK_F9, FVIRTKEY | FCONTROL, 110},
        {"Ctrl+P", 16, 0, 104},
        {"Ctrl+V", 22, 0, 105},
        {"Ctrl+T", 20, 0, 2106},
        {"Ctrl+L", 12, 0, 111},
        {"Alt+a", 'a', FALT, 3107},
        {"Alt+e", 'e', FALT, 112},
        {"Alt+s", 's', FALT, 113},
        {"Alt+F9", VK_F9, FVIRTKEY | FALT, 106},
    };
    const AcceleratorTable* table = FindAccelerators(IDA_MAIN);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Entries().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const AcceleratorEntry& e = table->Entries()[i];
        EXPECT_EQ(e.key, expected[i].key) << expected[i].keystroke;
        EXPECT_EQ(e.flags, expected[i].flags) << expected[i].keystroke;
        EXPECT_EQ(e.command, expected[i].command) << expected[i].keystroke;
    }
}

// Looks from the menu to the table and not back: the table also holds commands such as 24325
// (Delete) that have no menu entry, and those are accepted.
TEST(Accelerators100, EveryMenuKeyTextHasAnEntryForItsCommand) {
    std::set<int> accelerated;
    for (const AcceleratorEntry& e : FindAccelerators(IDA_MAIN)->Entries())
        accelerated.insert(e.command);
    std::set<int> commands;
    std::vector<std::pair<std::string, int>> popups;
    std::function<void(std::span<const MenuItemTemplate>)> walk =
        [&](std::span<const MenuItemTemplate> items) {
            for (const MenuItemTemplate& item : items) {
                // Popups are entered whatever their text. For the others the separator test must
                // come before the text is read, because a separator's text is null. A tab in the
                // text separates the label from the key name, as in Open and F3.
                if (item.IsPopup())
                    walk(item.Items());
                else if (!item.IsSeparator() &&
                         std::string(item.text).find('\t') != std::string::npos)
                    commands.insert(item.command);
            }
        };
    walk(FindMenu(IDM_MAIN)->Items());
    for (int command : commands) {
        if (command == CM_EXIT) continue;  // Alt+F4 is the frame's own close keystroke
        EXPECT_TRUE(accelerated.count(command)) << command;
    }
    EXPECT_FALSE(accelerated.count(CM_EXIT));
}

}  // namespace
