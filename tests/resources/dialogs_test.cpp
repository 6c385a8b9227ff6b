/*
 * Checks the program's dialog templates, read through KulmoResources() and FindDialog(), against
 * tables of expected frames, fonts, control places, texts and style bits. Broad tests go first:
 * frames and control counts, then rules that hold for the controls of all dialogs, then exact
 * layouts in template order. Narrower tests cover what those tables leave open, such as the
 * system-time dialog, the label widths of the Kepler dialog and the grouping of radio buttons.
 * FindControl() picks a control by its number, and ExpectKindStyle() judges its class and style
 * bits. The tests keep no state between them, but their coverage interlocks, so a layout change
 * often has to be entered in several tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/winapi/dialogs/dialog.h"
#include "platform/winapi/styles.h"
#include "resources/resource_ids.h"
#include "tests/resources/resource_lookup.h"

namespace {

// The frame style the dialogs share. Styles are compared for equality, not as a subset, so one
// extra bit in a template fails the test; that is why the row for dialog 2 has to add WS_VISIBLE.
// DS_SETFONT announces that a template carries a point size and a typeface, which the same rows
// check.
constexpr uint32_t kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

// One expected dialog frame. Position and size are in dialog units, which scale with the dialog's
// font, so the font columns also decide how large the layout appears. The position is signed: the
// system-time dialog has y = -3.
struct DialogCase {
    int id;
    const char* caption;
    int x, y, cx, cy;
    const char* font;
    int points;
    int controls;
    uint32_t style;
};

// Looks each dialog up by number and compares the whole frame. A missing dialog ends the test at
// once, because the lines after the lookup dereference the result; any other mismatch is reported
// and the loop goes on.
TEST(DialogTemplates, HaveTheirFramesFontsAndControlCounts) {
    // The sum in the row for dialog 7 counts its controls by group: 2 for OK and Cancel, 2 for the
    // Time and Date labels, 9 digit fields, 4 separators and 28 arrow buttons, 45 in all. The
    // system-time test further down lists the same groups.
    const DialogCase cases[] = {
        {1, "Edit Keplerian Elements", 6, 15, 242, 178, "MS Sans Serif", 8, 25, kModal},
        {2, "Move Quadrovel to Position", 10, 56, 207, 108, "MS Sans Serif", 8, 14,
         kModal | WS_VISIBLE},
        {3, "Location-Database", 6, 15, 203, 218, "MS Sans Serif", 8, 19, kModal},
        {4, "Satellite-Database", 6, 15, 203, 218, "MS Sans Serif", 8, 16, kModal},
        {5, "Choose Satellite", 68, 15, 145, 49, "MS Sans Serif", 8, 3, kModal},
        {6, "Local Settings", 6, 15, 207, 130, "MS Sans Serif", 8, 22, kModal},
        {7, "Change Systemtime/-date", 7, -3, 216, 129, "MS Sans Serif", 8, 2 + 2 + 9 + 4 + 28,
         kModal},
        {10, "Vissible Satellites", 42, 32, 203, 179, "Courier", 10, 3, kModal},
        {20000, "Manual Control", 18, 24, 195, 86, "MS Sans Serif", 8, 10, kModal},
        {22000, "Information About Kulmo", 12, 17, 204, 65, "MS Sans Serif", 8, 6, kModal},
        {30006, "Set Zeropoint", 18, 24, 195, 86, "MS Sans Serif", 8, 10, kModal},
        {30009, "Move Zeropoint", 18, 24, 195, 86, "MS Sans Serif", 8, 10, kModal},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.id);
        const DialogTemplate* d = FindDialog(c.id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Text(d->caption), c.caption);
        EXPECT_EQ(d->x, c.x);
        EXPECT_EQ(d->y, c.y);
        EXPECT_EQ(d->cx, c.cx);
        EXPECT_EQ(d->cy, c.cy);
        EXPECT_EQ(Text(d->fontName), c.font);
        EXPECT_EQ(d->pointSize, c.points);
        EXPECT_EQ(d->controlCount, c.controls);
        EXPECT_EQ(d->style, c.style);
    }
    // Closes the check in the other direction: the loop proves that each listed dialog exists, the
    // equal count that no unlisted one does. Adding a dialog to the resources therefore needs a
    // row here as well.
    EXPECT_EQ(KulmoResources().dialogs.size(), std::size(cases));
}

// Walks the controls in template order and returns the first with this number, or null if there is
// none. Looking for kNoControlId would just yield the first unnumbered control, so callers that
// want such a control must match it by text and place. The loop binds by reference so that the
// address returned is not that of a local copy.
const DialogControlTemplate* FindControl(const DialogTemplate& d, int id) {
    for (const DialogControlTemplate& c : d.Controls())
        if (c.id == id) return &c;
    return nullptr;
}

// Holds rules that need no table, so a new dialog is covered without an edit here. Uniqueness
// matters because FindControl(), like the Windows lookup by control number, can return just one
// control per number.
TEST(DialogTemplates, ControlIdsAreUniqueAndClassesKnown) {
    const std::set<std::string> classes = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX"};
    for (const DialogTemplate& d : KulmoResources().dialogs) {
        // Created afresh for each dialog: numbers may repeat between dialogs, as 101 does, but not
        // within one.
        std::set<int> ids;
        for (const DialogControlTemplate& c : d.Controls()) {
            SCOPED_TRACE(std::to_string(d.id) + "/" + std::to_string(c.id));
            EXPECT_TRUE(classes.count(c.windowClass)) << c.windowClass;
            EXPECT_NE(c.text, nullptr);
            // Tests the two bits one by one; masking with both at once would already be nonzero if
            // a single one were set.
            EXPECT_TRUE((c.style & WS_CHILD) && (c.style & WS_VISIBLE));
            // Unnumbered labels and frames all carry kNoControlId, so several in one dialog are
            // normal and must stay out of the duplicate check.
            if (c.id != kNoControlId) {
                EXPECT_TRUE(ids.insert(c.id).second) << "id twice";
            }
            // Every control lies inside its dialog.
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_LE(c.x + c.cx, d.cx);
            // The height of a drop-down combo box in a template includes its opened list, which
            // may hang out below the dialog. In dialog 5 the combo box at y 16 is 184 high and
            // ends at 200, while the dialog is only 49 high.
            if (std::string(c.windowClass) != "COMBOBOX") {
                EXPECT_LE(c.y + c.cy, d.cy);
            }
        }
    }
}

// Controls where a slip of the pen would change what the user sees or how a dialog works.
struct ControlCase {
    // Must name an existing dialog, since the test dereferences the result of FindDialog()
    // directly.
    int dialog;
    int id;
    const char* windowClass;
    uint32_t kind;  // the class's kind bits
    // Selects the style bits to compare with kind; zero skips the comparison. The mask is needed
    // because some kinds are the value zero, such as BS_PUSHBUTTON, ES_LEFT and SS_LEFT, and can
    // be recognised only by all the masked bits being clear.
    uint32_t kindMask;
    const char* text;
    int x, y, cx, cy;
};

// Spot checks that pick controls by number, so they hold even if the order in a template changes;
// the order itself is checked by the full layout test below.
TEST(DialogTemplates, KeyControlsSitWhereTheyBelong) {
    // Two masks are written as numbers. For EDIT, 0x3 covers ES_CENTER (1) and ES_RIGHT (2), so
    // ES_LEFT, which is 0, demands that both be clear. For LISTBOX, 0x43 is LBS_NOTIFY (1),
    // LBS_SORT (2) and LBS_HASSTRINGS (0x40), so all three must be set.
    const ControlCase cases[] = {
        {20000, 1, "BUTTON", BS_DEFPUSHBUTTON, BS_TYPEMASK, "Close", 111, 46, 50, 14},
        {20000, 109, "EDIT", ES_LEFT, 0x3, "", 122, 23, 16, 12},
        {20000, 104, "BUTTON", BS_PUSHBUTTON, BS_TYPEMASK, "Left", 4, 27, 25, 30},
        {20000, 110, "BUTTON", BS_PUSHBUTTON, BS_TYPEMASK, ">", 138, 23, 8, 12},
        {20000, 111, "BUTTON", BS_PUSHBUTTON, BS_TYPEMASK, "<", 114, 23, 8, 12},
        {2, 106, "EDIT", ES_LEFT, 0x3, "", 48, 9, 50, 12},
        {2, 105, "EDIT", ES_LEFT, 0x3, "", 48, 25, 50, 12},
        {2, 102, "BUTTON", BS_AUTOCHECKBOX, BS_TYPEMASK, "With Zeropoint", 7, 46, 80, 12},
        {2, 103, "BUTTON", BS_AUTORADIOBUTTON, BS_TYPEMASK, "Absolute Value", 14, 65, 60, 12},
        {2, 104, "BUTTON", BS_AUTORADIOBUTTON, BS_TYPEMASK, "Relative Value", 14, 79, 60, 12},
        {2, 101, "COMBOBOX", CBS_DROPDOWNLIST, CBS_TYPEMASK, "", 127, 65, 49, 134},
        {10, 101, "LISTBOX", LBS_SORT | LBS_NOTIFY | LBS_HASSTRINGS, 0x43, "", 7, 8, 184, 140},
        {5, 101, "COMBOBOX", CBS_DROPDOWNLIST, CBS_TYPEMASK, "", 8, 16, 63, 184},
        {4, 41992, "STATIC", SS_BLACKFRAME, SS_TYPEMASK, "", 12, 138, 180, 71},
        {4, 103, "BUTTON", BS_AUTORADIOBUTTON, BS_TYPEMASK, "geosynchronous", 27, 158, 84, 12},
        {4, 109, "BUTTON", BS_AUTORADIOBUTTON, BS_TYPEMASK, "elliptical orbit", 27, 171, 86, 12},
        {4, 110, "BUTTON", BS_PUSHBUTTON, BS_TYPEMASK, "OK", 140, 55, 50, 14},
        {3, 1, "BUTTON", BS_PUSHBUTTON, BS_TYPEMASK, "Close", 140, 26, 50, 14},
        {3, 38002, "STATIC", SS_LEFT, SS_TYPEMASK, "Locationname : ", 19, 144, 63, 8},
        {3, 109, "BUTTON", BS_PUSHBUTTON, BS_TYPEMASK, "OK", 139, 53, 50, 14},
        {1, 46001, "STATIC", SS_CENTER, SS_TYPEMASK, "Satellite", 70, 4, 95, 8},
        {1, 101, "EDIT", ES_LEFT, 0x3, "", 56, 20, 73, 12},
        {1, 111, "EDIT", ES_LEFT, 0x3, "", 56, 160, 73, 12},
        {6, 101, "COMBOBOX", CBS_DROPDOWNLIST, CBS_TYPEMASK, "", 60, 75, 54, 33},
        {6, 107, "EDIT", ES_LEFT, 0x3, "", 70, 110, 52, 12},
        {7, 45047, "STATIC", SS_CENTER, SS_TYPEMASK, "12", 49, 41, 13, 8},
        {7, 53000, "STATIC", SS_CENTER, SS_TYPEMASK, "1", 117, 93, 5, 8},
        {7, 117, "BUTTON", BS_PUSHBUTTON, BS_TYPEMASK, "v", 47, 51, 7, 14},
        {7, 114, "BUTTON", BS_PUSHBUTTON, BS_TYPEMASK, "^", 116, 78, 7, 14},
        {22000, 22001, "STATIC", SS_CENTER, SS_TYPEMASK, "Version", 2, 14, 200, 8},
        {22000, 22003, "STATIC", SS_RIGHT, SS_TYPEMASK, "", 136, 55, 66, 8},
        {22000, 1, "BUTTON", BS_DEFPUSHBUTTON, BS_TYPEMASK, "OK", 82, 48, 40, 14},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialog) + "/" + std::to_string(c.id));
        const DialogControlTemplate* control = FindControl(*FindDialog(c.dialog), c.id);
        ASSERT_NE(control, nullptr);
        // The std::string makes this compare characters; two char pointers would be compared by
        // address.
        EXPECT_EQ(std::string(control->windowClass), c.windowClass);
        if (c.kindMask) {
            EXPECT_EQ(control->style & c.kindMask, c.kind);
        }
        EXPECT_EQ(Text(control->text), c.text);
        EXPECT_EQ(control->x, c.x);
        EXPECT_EQ(control->y, c.y);
        EXPECT_EQ(control->cx, c.cx);
        EXPECT_EQ(control->cy, c.cy);
    }
}

// Every control of every dialog whose layout is fixed, in template order (the tab order).
enum ControlKind {
    kDefPush,
    kPush,
    kAutoCheck,
    kAutoRadio,
    kEdit,
    kLText,
    kCText,
    kRText,
    kFrame,
    kIcon,
    kList,
    kCombo
};

// One expected control, written in the order kind, text, number, place, so that a table row reads
// like a line of a dialog script.
struct FullControl {
    ControlKind kind;
    const char* text;
    int id;
    int x, y, cx, cy;
};

struct FullDialog {
    int id;
    std::vector<FullControl> controls;
};

constexpr int kNone = kNoControlId;
// Negative, so it cannot be mistaken for a real width. Only the labels of the Kepler dialog use
// it, and a later test bounds their width instead.
constexpr int kOpenWidth = -1;  // a width the layout leaves free

// The style bits each kind of control must carry (required) and must not carry (forbidden).
void ExpectKindStyle(const DialogControlTemplate& c, ControlKind kind) {
    const uint32_t s = c.style;
    const std::string cls = c.windowClass;
    switch (kind) {
        case kDefPush:
        case kPush:
            EXPECT_EQ(cls, "BUTTON");
            // Button types are numbers in the low bits and not independent flags, so the masked
            // value has to be compared as a whole. BS_AUTOCHECKBOX is 3 and BS_AUTORADIOBUTTON is
            // 9; both contain the bit of BS_DEFPUSHBUTTON, which is 1, and would pass a plain bit
            // test.
            EXPECT_EQ(s & BS_TYPEMASK, kind == kDefPush ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            EXPECT_TRUE(s & WS_TABSTOP);
            break;
        case kAutoCheck:
            EXPECT_EQ(cls, "BUTTON");
            EXPECT_EQ(s & BS_TYPEMASK, BS_AUTOCHECKBOX);
            break;
        case kAutoRadio:
            EXPECT_EQ(cls, "BUTTON");
            EXPECT_EQ(s & BS_TYPEMASK, BS_AUTORADIOBUTTON);
            break;
        case kEdit:
            // Single-line, left-aligned, bordered tab stop that does not scroll sideways.
            EXPECT_EQ(cls, "EDIT");
            EXPECT_EQ(s & (ES_CENTER | ES_RIGHT | ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY), 0u);
            EXPECT_TRUE(s & WS_BORDER);
            EXPECT_TRUE(s & WS_TABSTOP);
            break;
        case kLText:
        case kCText:
        case kRText:
        case kFrame:
        case kIcon: {
            EXPECT_EQ(cls, "STATIC");
            // Static types are numbers too: SS_LEFT is 0, SS_CENTER 1, SS_RIGHT 2, SS_ICON 3 and
            // SS_BLACKFRAME 7. An icon thus contains the bits of both centred and right-aligned
            // text, and only equality under SS_TYPEMASK tells them apart.
            const uint32_t type = kind == kLText   ? SS_LEFT
                                  : kind == kCText ? SS_CENTER
                                  : kind == kRText ? SS_RIGHT
                                  : kind == kFrame ? SS_BLACKFRAME
                                                   : SS_ICON;
            EXPECT_EQ(s & SS_TYPEMASK, type);
            EXPECT_FALSE(s & WS_TABSTOP);
            break;
        }
        case kList:
            EXPECT_EQ(cls, "LISTBOX");
            // Comparing with the complete set demands all four bits; a test for nonzero would
            // accept any one of them. Multiple selection lies outside this mask and is excluded on
            // its own below.
            EXPECT_EQ(s & (LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER),
                      LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER);
            EXPECT_FALSE(s & LBS_MULTIPLESEL);
            break;
        case kCombo:
            // The combo boxes keep their items in the order the program adds them.
            EXPECT_EQ(cls, "COMBOBOX");
            // CBS_DROPDOWNLIST is 3, the bits of CBS_SIMPLE (1) and CBS_DROPDOWN (2) together, so
            // here too the masked value must be equal. This type lets the user pick an entry but
            // not type one.
            EXPECT_EQ(s & CBS_TYPEMASK, CBS_DROPDOWNLIST);
            EXPECT_FALSE(s & CBS_SORT);
            EXPECT_TRUE(s & WS_TABSTOP);
            break;
    }
}

// Compares by index, so swapping two controls fails even if each is right in itself. That is
// intended: Windows moves the focus, forms groups and draws in template order.
TEST(DialogTemplates, HoldEveryControlInTemplateOrder) {
    // Dialogs 7, 30006 and 30009 are left out because other tests cover them: the system-time
    // tests the first, the comparison with the manual control dialog the other two. Rows for
    // unnumbered controls use kNone, and their index is what identifies them.
    const FullDialog dialogs[] = {
        {20000,
         {
             {kDefPush, "Close", 1, 111, 46, 50, 14},
             {kEdit, "", 109, 122, 23, 16, 12},
             {kLText, "Speed", kNone, 101, 11, 59, 8},
             {kPush, "Up", 107, 29, 7, 38, 21},
             {kPush, "Left", 104, 4, 27, 25, 30},
             {kPush, "Down", 106, 29, 56, 38, 21},
             {kPush, "Right", 105, 66, 27, 26, 30},
             {kPush, "Stop", 108, 29, 27, 38, 30},
             {kPush, "<", 111, 114, 23, 8, 12},
             {kPush, ">", 110, 138, 23, 8, 12},
         }},
        {2,
         {
             {kDefPush, "OK", 1, 141, 5, 50, 14},
             {kPush, "Cancel", 2, 141, 25, 50, 14},
             {kEdit, "", 106, 48, 9, 50, 12},
             {kLText, "Elevation", kNone, 7, 11, 39, 8},
             {kLText, "DEG", kNone, 100, 11, 18, 8},
             {kEdit, "", 105, 48, 25, 50, 12},
             {kLText, "Azimut", kNone, 8, 27, 35, 8},
             {kLText, "DEG", kNone, 100, 27, 18, 8},
             {kAutoCheck, "With Zeropoint", 102, 7, 46, 80, 12},
             {kFrame, "", kNone, 6, 62, 83, 37},
             {kAutoRadio, "Absolute Value", 103, 14, 65, 60, 12},
             {kAutoRadio, "Relative Value", 104, 14, 79, 60, 12},
             {kLText, "geosync. Satellites", 47002, 114, 53, 60, 8},
             {kCombo, "", 101, 127, 65, 49, 134},
         }},
        {10,
         {
             {kDefPush, "OK", 1, 7, 155, 50, 14},
             {kList, "", 101, 7, 8, 184, 140},
             {kPush, "Choose Satellite", 102, 90, 155, 68, 14},
         }},
        {5,
         {
             {kDefPush, "OK", 1, 86, 6, 50, 14},
             {kPush, "Cancel", 2, 86, 24, 50, 14},
             {kCombo, "", 101, 8, 16, 63, 184},
         }},
        {4,
         {
             {kDefPush, "Close", 1, 140, 26, 50, 14},
             {kList, "", 101, 17, 27, 99, 97},
             {kFrame, "", 41992, 12, 138, 180, 71},
             {kLText, "Satellite Name : ", 41002, 19, 144, 71, 8},
             {kLText, "Longitude", 37000, 16, 191, 68, 8},
             {kEdit, "", 104, 88, 189, 60, 12},
             {kPush, "New", 105, 139, 54, 50, 14},
             {kPush, "Edit", 106, 139, 73, 50, 14},
             {kPush, "Delete", 107, 139, 93, 50, 14},
             {kEdit, "", 108, 91, 141, 72, 12},
             {kPush, "Keplerian Elements", 102, 54, 188, 71, 14},
             {kAutoRadio, "geosynchronous", 103, 27, 158, 84, 12},
             {kAutoRadio, "elliptical orbit", 109, 27, 171, 86, 12},
             {kLText, "DEG", 37001, 150, 191, 19, 8},
             {kPush, "OK", 110, 140, 55, 50, 14},
             {kPush, "Cancel", 111, 141, 74, 50, 14},
         }},
        {3,
         {
             {kPush, "Close", 1, 140, 26, 50, 14},
             {kList, "", 101, 17, 27, 99, 97},
             {kFrame, "", 38001, 12, 138, 180, 71},
             {kLText, "Locationname : ", 38002, 19, 144, 63, 8},
             {kLText, "Longitude", 38003, 19, 158, 68, 8},
             {kLText, "Lattitude", 38004, 19, 171, 66, 8},
             {kLText, "Attitude", 38005, 20, 184, 57, 8},
             {kEdit, "", 102, 91, 156, 60, 12},
             {kEdit, "", 103, 91, 169, 60, 12},
             {kEdit, "", 104, 91, 182, 60, 12},
             {kPush, "New", 105, 139, 54, 50, 14},
             {kPush, "Edit", 106, 139, 73, 50, 14},
             {kPush, "Delete", 107, 139, 93, 50, 14},
             {kEdit, "", 108, 91, 143, 60, 12},
             {kLText, "DEG", 38006, 152, 158, 15, 9},
             {kLText, "DEG", 38007, 152, 171, 15, 8},
             {kLText, "m", 38008, 152, 184, 13, 8},
             {kPush, "OK", 109, 139, 53, 50, 14},
             {kPush, "Cancel", 110, 139, 73, 50, 14},
         }},
        {6,
         {
             {kDefPush, "OK", 1, 148, 6, 50, 14},
             {kPush, "Cancel", 2, 148, 24, 50, 14},
             {kLText, "Longitude", kNone, 4, 7, 60, 8},
             {kLText, "Lattitude", kNone, 3, 22, 60, 8},
             {kLText, "Attitude", kNone, 3, 37, 60, 8},
             {kLText, "Timeoffset to UTC", kNone, 3, 50, 65, 18},
             {kCombo, "", 101, 60, 75, 54, 33},
             {kLText, "Location-Database", kNone, 3, 77, 53, 8},
             {kEdit, "", 102, 70, 5, 42, 12},
             {kEdit, "", 103, 70, 20, 42, 12},
             {kEdit, "", 104, 70, 35, 42, 12},
             {kEdit, "", 105, 70, 50, 42, 12},
             {kLText, "Update-Time for elliptical-orbit Satellites", kNone, 4, 96, 136, 11},
             {kEdit, "", 106, 137, 93, 21, 12},
             {kLText, "DEG", kNone, 114, 7, 19, 8},
             {kLText, "DEG", kNone, 114, 22, 19, 8},
             {kLText, "m", kNone, 114, 37, 19, 8},
             {kLText, "h", kNone, 114, 52, 19, 8},
             {kLText, "*30s", kNone, 161, 95, 19, 8},
             {kLText, "Minimum of Elevation", kNone, 6, 112, 60, 8},
             {kEdit, "", 107, 70, 110, 52, 12},
             {kLText, "DEG", kNone, 124, 112, 19, 8},
         }},
        {1,
         {
             {kEdit, "", 101, 56, 20, 73, 12},
             {kEdit, "", 102, 56, 34, 73, 12},
             {kEdit, "", 103, 56, 48, 73, 12},
             {kEdit, "", 104, 56, 62, 73, 12},
             {kEdit, "", 105, 56, 76, 73, 12},
             {kEdit, "", 106, 56, 90, 73, 12},
             {kEdit, "", 107, 56, 104, 73, 12},
             {kEdit, "", 108, 56, 118, 73, 12},
             {kEdit, "", 109, 56, 132, 73, 12},
             {kEdit, "", 110, 56, 146, 73, 12},
             {kEdit, "", 111, 56, 160, 73, 12},
             {kPush, "Cancel", 2, 169, 42, 50, 14},
             {kDefPush, "OK", 1, 169, 18, 50, 14},
             {kLText, "Mean Anomaly", kNone, 4, 22, kOpenWidth, 8},
             {kLText, "R.A.A.N", kNone, 4, 36, kOpenWidth, 8},
             {kLText, "Inclination", kNone, 4, 50, kOpenWidth, 8},
             {kLText, "Arg.  Perig.", kNone, 4, 64, kOpenWidth, 9},
             {kLText, "Eccentricity", kNone, 3, 78, kOpenWidth, 8},
             {kLText, "Mean Motion", kNone, 3, 92, kOpenWidth, 8},
             {kLText, "Decay", kNone, 3, 106, kOpenWidth, 8},
             {kLText, "Ballist. Coeff.", kNone, 3, 120, kOpenWidth, 8},
             {kLText, "BSTAR Term", kNone, 3, 134, kOpenWidth, 8},
             {kLText, "Epoch (Year)", kNone, 3, 148, kOpenWidth, 8},
             {kLText, "Epoch ", kNone, 3, 162, kOpenWidth, 8},
             {kCText, "Satellite", 46001, 70, 4, 95, 8},
         }},
        {22000,
         {
             {kCText, "Satellite-Antenna-Tracking-System", kNone, 2, 4, 200, 8},
             {kCText, "Version", 22001, 2, 14, 200, 8},
             {kCText, "", 22002, 2, 27, 200, 17},
             {kRText, "", 22003, 136, 55, 66, 8},
             {kIcon, "#1001", kNone, 2, 2, 14, 16},
             {kDefPush, "OK", 1, 82, 48, 40, 14},
         }},
    };
    for (const FullDialog& expected : dialogs) {
        const DialogTemplate* d = FindDialog(expected.id);
        ASSERT_NE(d, nullptr) << expected.id;
        // The sizes must agree before the loop, which uses one index for both lists. The assertion
        // leaves the whole test, so the dialogs after a failing one are not examined in that run.
        ASSERT_EQ(d->Controls().size(), expected.controls.size()) << expected.id;
        for (size_t i = 0; i < expected.controls.size(); ++i) {
            const FullControl& want = expected.controls[i];
            const DialogControlTemplate& got = d->Controls()[i];
            SCOPED_TRACE(std::to_string(expected.id) + " #" + std::to_string(i) + " (" + want.text +
                         ")");
            EXPECT_EQ(got.id, want.id);
            EXPECT_EQ(Text(got.text), want.text);
            // The width is missing from the tuple because it may be open; it gets its own
            // comparison below.
            EXPECT_EQ(std::make_tuple(got.x, got.y, got.cy),
                      std::make_tuple(want.x, want.y, want.cy));
            if (want.cx != kOpenWidth) {
                EXPECT_EQ(got.cx, want.cx);
            }
            ExpectKindStyle(got, want.kind);
        }
    }
}

// Style bits that ExpectKindStyle() leaves free, since they do not hold for all controls of a
// kind.
TEST(DialogTemplates, ControlStylesThatSingleDialogsAsk) {
    // The local settings' location combo has no scroll bar.
    EXPECT_FALSE(FindControl(*FindDialog(IDD_LOCAL_SETTINGS), IDC_LOCAL_LOCATIONS)->style &
                 WS_VSCROLL);
    // The visible-satellites list holds strings.
    EXPECT_TRUE(FindControl(*FindDialog(IDD_VISIBLE_SATELLITES), IDC_VISIBLE_LIST)->style &
                LBS_HASSTRINGS);
    // In the satellite editor every text control starts a new group.
    for (const DialogControlTemplate& c : FindDialog(IDD_SATELLITE_EDIT)->Controls()) {
        // SS_LEFT is zero, so left-aligned text shows as no type bits at all. The rule matters for
        // the radio buttons of this dialog: the label "DEG" right after the pair ends their group
        // by starting a new one.
        if (std::string(c.windowClass) == "STATIC" && (c.style & SS_TYPEMASK) == SS_LEFT) {
            EXPECT_TRUE(c.style & WS_GROUP) << c.id;
        }
    }
}

// One numbered control of the system-time dialog. The kind is not stored, as it follows from the
// number.
struct TimeControl {
    int id;
    const char* text;
    int x, y, cx, cy;
};

// Checks this dialog by number and place and not by index; the tab order has its own test. The 28
// arrows, 9 digit fields, OK, Cancel and 6 unnumbered texts looked up here add up to the 45
// controls the first test counts, which leaves no room for an unlisted one.
TEST(DialogTemplates, SystemTimeButtonsAndFieldsSitOnTheirPlaces) {
    const TimeControl cases[] = {
        {101, "^", 48, 25, 7, 14},    {102, "^", 55, 25, 7, 14},    {103, "^", 71, 25, 7, 14},
        {104, "^", 78, 25, 7, 14},    {105, "^", 95, 25, 7, 14},    {106, "^", 102, 25, 7, 14},
        {107, "^", 48, 78, 7, 14},    {108, "^", 55, 78, 7, 14},    {109, "^", 71, 78, 7, 14},
        {110, "^", 78, 78, 7, 14},    {111, "^", 95, 78, 7, 14},    {112, "^", 102, 78, 7, 14},
        {113, "^", 109, 78, 7, 14},   {114, "^", 116, 78, 7, 14},   {115, "v", 48, 102, 7, 14},
        {116, "v", 55, 102, 7, 14},   {117, "v", 47, 51, 7, 14},    {118, "v", 54, 51, 7, 14},
        {119, "v", 71, 51, 7, 14},    {120, "v", 78, 51, 7, 14},    {121, "v", 95, 51, 7, 14},
        {122, "v", 102, 51, 7, 14},   {123, "v", 71, 102, 7, 14},   {124, "v", 78, 102, 7, 14},
        {125, "v", 95, 102, 7, 14},   {126, "v", 102, 102, 7, 14},  {127, "v", 109, 102, 7, 14},
        {128, "v", 116, 102, 7, 14},  {45047, "12", 49, 41, 13, 8}, {45010, "12", 72, 41, 13, 8},
        {45023, "12", 96, 41, 13, 8}, {45123, "12", 49, 93, 13, 8}, {47934, "12", 72, 93, 13, 8},
        {45006, "1", 97, 93, 5, 8},   {45003, "1", 104, 93, 5, 8},  {45002, "1", 110, 93, 5, 8},
        {53000, "1", 117, 93, 5, 8},
    };
    const DialogTemplate* d = FindDialog(IDD_SYSTEM_TIME);
    for (const TimeControl& c : cases) {
        SCOPED_TRACE(c.id);
        const DialogControlTemplate* control = FindControl(*d, c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(Text(control->text), c.text);
        EXPECT_EQ(std::make_tuple(control->x, control->y, control->cx, control->cy),
                  std::make_tuple(c.x, c.y, c.cx, c.cy));
        // Arrow buttons are numbered 101 to 128 and digit fields from 45002 up, so the limit of
        // 1000 separates the two groups. A new control has to keep to these ranges to be judged as
        // the right kind.
        ExpectKindStyle(*control, c.id < 1000 ? kPush : kCText);
    }
    ExpectKindStyle(*FindControl(*d, IDOK), kDefPush);
    ExpectKindStyle(*FindControl(*d, IDCANCEL), kPush);
    // Both buttons share the column at 153 and the size 50 by 14; only the height at which they
    // sit differs.
    for (const auto& [id, y] : {std::pair{IDOK, 14}, std::pair{IDCANCEL, 35}}) {
        const DialogControlTemplate* button = FindControl(*d, id);
        EXPECT_EQ(std::make_tuple(button->x, button->y, button->cx, button->cy),
                  std::make_tuple(153, y, 50, 14))
            << id;
    }
    // The unnumbered labels and separators, by text and place.
    struct Unnumbered {
        ControlKind kind;
        const char* text;
        int x, y, cx, cy;
    };
    const Unnumbered statics[] = {
        {kLText, "Time", 13, 41, 32, 8}, {kLText, "Date", 13, 93, 32, 8},
        {kCText, ":", 64, 41, 7, 8},     {kCText, ":", 87, 41, 7, 8},
        {kCText, ".", 64, 93, 7, 8},     {kCText, ".", 86, 93, 7, 8},
    };
    for (const Unnumbered& want : statics) {
        SCOPED_TRACE(std::string(want.text) + " at " + std::to_string(want.x) + "," +
                     std::to_string(want.y));
        const DialogControlTemplate* found = nullptr;
        // Text alone would not do: ":" and "." each occur twice, for example ":" at x 64 and at x
        // 87. Size is left out of the search so that a wrong size is reported as such and not as a
        // missing control.
        for (const DialogControlTemplate& c : d->Controls())
            if (c.id == kNone && Text(c.text) == want.text && c.x == want.x && c.y == want.y)
                found = &c;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(std::make_tuple(found->cx, found->cy), std::make_tuple(want.cx, want.cy));
        ExpectKindStyle(*found, want.kind);
    }
}

// Compares the two zeropoint dialogs with the manual control dialog control by control, so the
// exact layout needs to be listed only for the latter. A change to one of the three has to be made
// in all of them.
TEST(DialogTemplates, JogDialogsDifferOnlyInCaption) {
    const DialogTemplate* manual = FindDialog(IDD_MANUAL_CONTROL);
    for (int id : {IDD_SET_ZEROPOINT, IDD_MOVE_ZEROPOINT}) {
        const DialogTemplate* d = FindDialog(id);
        // Equal counts keep the shared index below valid in both arrays.
        ASSERT_EQ(d->controlCount, manual->controlCount);
        for (int i = 0; i < d->controlCount; ++i) {
            const DialogControlTemplate& a = manual->controls[i];
            const DialogControlTemplate& b = d->controls[i];
            EXPECT_EQ(std::string(a.text), std::string(b.text));
            EXPECT_EQ(a.id, b.id);
            EXPECT_EQ(a.style, b.style);
            EXPECT_EQ(std::tie(a.x, a.y, a.cx, a.cy), std::tie(b.x, b.y, b.cx, b.cy));
        }
    }
}

// Automatic radio buttons switch each other off only inside one group.
TEST(DialogTemplates, RadioButtonPairsFormOneGroup) {
    const std::tuple<int, int, int> pairs[] = {
        {IDD_GOTO, IDC_GOTO_ABSOLUTE, IDC_GOTO_RELATIVE},
        {IDD_SATELLITE_EDIT, IDC_SATEDIT_GEOSYNC, IDC_SATEDIT_ELLIPTICAL}};
    for (const auto& [dialog, first, second] : pairs) {
        SCOPED_TRACE(dialog);
        const DialogTemplate* d = FindDialog(dialog);
        // Stays -1 while nothing is found. If neither button exists, the test below compares -1
        // with 0 and stops before the values are used as indexes.
        int a = -1, b = -1;
        for (int i = 0; i < d->controlCount; ++i) {
            if (d->controls[i].id == first) a = i;
            if (d->controls[i].id == second) b = i;
        }
        // The two must be neighbours, in this order. In dialog 4 "geosynchronous" has index 11 and
        // "elliptical orbit" 12, so the control at index 13, the label "DEG", has to open the next
        // group.
        ASSERT_EQ(b, a + 1);
        EXPECT_TRUE(d->controls[a].style & WS_GROUP);
        EXPECT_FALSE(d->controls[b].style & WS_GROUP);
        // Some control has to follow the pair, both to close its group and to keep the next index
        // inside the array.
        ASSERT_LT(b + 1, d->controlCount);
        EXPECT_TRUE(d->controls[b + 1].style & WS_GROUP);
    }
}

// Ties each input field to its label by arithmetic, which the full layout test does not do, and
// bounds the label widths that test leaves open.
TEST(DialogTemplates, KeplerFieldsFollowTheirRowsAndLabels) {
    const DialogTemplate* d = FindDialog(IDD_KEPLER);
    // One label per field, in the order of the field numbers. The loop uses the row as an index,
    // so the numbers must be consecutive and a new field needs its label added at the matching
    // place.
    const char* labels[] = {"Mean Anomaly", "R.A.A.N",      "Inclination", "Arg.  Perig.",
                            "Eccentricity", "Mean Motion",  "Decay",       "Ballist. Coeff.",
                            "BSTAR Term",   "Epoch (Year)", "Epoch "};
    for (int id = IDC_KEPLER_MEAN_ANOMALY; id <= IDC_KEPLER_EPOCH_DAY; ++id) {
        const int row = id - IDC_KEPLER_MEAN_ANOMALY;
        const DialogControlTemplate* field = FindControl(*d, id);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->x, 56);
        // Rows are 14 units apart, starting at 20: row 0 sits at 20 and row 10, the last, at 20 +
        // 140 = 160.
        EXPECT_EQ(field->y, 20 + 14 * row);
        EXPECT_FALSE(field->style & ES_AUTOHSCROLL);
        // The template holds the 11 fields first, then Cancel and OK, so the labels start at index
        // 13. Inserting a control before them shifts this offset.
        const DialogControlTemplate& label = d->controls[13 + row];
        EXPECT_EQ(Text(label.text), labels[row]);
        // Two units down centres a label 8 high beside a field 12 high.
        EXPECT_EQ(label.y, field->y + 2);
        // The first four rows, up to the argument of perigee, start at 4 and the others at 3.
        EXPECT_EQ(label.x, id <= IDC_KEPLER_ARG_PERIGEE ? 4 : 3);
        EXPECT_GE(label.cx, 44);
        // Keeps the label clear of its field: starting at 4 and at most 51 wide it ends at 55, and
        // the field begins at 56.
        EXPECT_LE(label.cx, 51);
        EXPECT_EQ(label.cy, id == IDC_KEPLER_ARG_PERIGEE ? 9 : 8);
    }
}

// Collects the tab stops in template order and compares the sequence, so a missing, additional or
// misplaced stop fails. The order goes by number and not by place on the screen: 115 and 116 sit
// in the bottom row at y 102, 117 to 122 in the row at y 51, and 123 goes back to the bottom.
TEST(DialogTemplates, SystemTimeTabOrderRunsOkCancelThenButtonsByRisingId) {
    std::vector<int> tabStops;
    for (const DialogControlTemplate& c : FindDialog(IDD_SYSTEM_TIME)->Controls())
        if (c.style & WS_TABSTOP) tabStops.push_back(c.id);
    std::vector<int> expected = {IDOK, IDCANCEL};
    for (int id = IDC_SYSTIME_FIRST_BUTTON; id <= IDC_SYSTIME_LAST_BUTTON; ++id)
        expected.push_back(id);
    EXPECT_EQ(tabStops, expected);
}

// An icon control names its picture in its text, where "#" and a decimal number mean a resource
// with that number. The literal is not parsed here and the icon is looked up through its constant,
// so renumbering the icon means changing this text and the row in the full layout table as well.
TEST(DialogTemplates, AboutBoxIconNamesAnExistingIcon) {
    const DialogControlTemplate* icon = nullptr;
    for (const DialogControlTemplate& c : FindDialog(IDD_ABOUT)->Controls())
        if ((c.style & SS_TYPEMASK) == SS_ICON) icon = &c;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(Text(icon->text), "#1001");
    EXPECT_NE(FindIcon(IDI_KULMO), nullptr);
}

}  // namespace
