#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/winapi/styles.h"
#include "tests/resources/resource_lookup.h"

namespace {

constexpr uint32_t kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

struct DialogCase {
  int id;
  const char* caption;
  int x, y, cx, cy;
  const char* font;
  int points;
  int controls;
  uint32_t style;
};

TEST(DialogTemplates, HaveTheirFramesFontsAndControlCounts) {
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
  EXPECT_EQ(KulmoResources().dialogs.size(), std::size(cases));
}

const DialogControlTemplate* FindControl(const DialogTemplate& d, int id) {
  for (const DialogControlTemplate& c : d.Controls())
    if (c.id == id) return &c;
  return nullptr;
}

TEST(DialogTemplates, ControlIdsAreUniqueAndClassesKnown) {
  const std::set<std::string> classes = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "COMBOBOX"};
  for (const DialogTemplate& d : KulmoResources().dialogs) {
    std::set<int> ids;
    for (const DialogControlTemplate& c : d.Controls()) {
      SCOPED_TRACE(std::to_string(d.id) + "/" + std::to_string(c.id));
      EXPECT_TRUE(classes.count(c.windowClass)) << c.windowClass;
      EXPECT_NE(c.text, nullptr);
      EXPECT_TRUE((c.style & WS_CHILD) && (c.style & WS_VISIBLE));
      if (c.id != kNoControlId) {
        EXPECT_TRUE(ids.insert(c.id).second) << "id twice";
      }
      // Every control lies inside its dialog.
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_LE(c.x + c.cx, d.cx);
      if (std::string(c.windowClass) != "COMBOBOX") {
        EXPECT_LE(c.y + c.cy, d.cy);
      }
    }
  }
}

// Controls where a slip of the pen would change what the user sees or how a dialog works.
struct ControlCase {
  int dialog;
  int id;
  const char* windowClass;
  uint32_t kind;  // the class's kind bits
  uint32_t kindMask;
  const char* text;
  int x, y, cx, cy;
};

TEST(DialogTemplates, KeyControlsSitWhereTheyBelong) {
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

TEST(DialogTemplates, JogDialogsDifferOnlyInCaption) {
  const DialogTemplate* manual = FindDialog(20000);
  for (int id : {30006, 30009}) {
    const DialogTemplate* d = FindDialog(id);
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
  const std::tuple<int, int, int> pairs[] = {{2, 103, 104}, {4, 103, 109}};
  for (const auto& [dialog, first, second] : pairs) {
    SCOPED_TRACE(dialog);
    const DialogTemplate* d = FindDialog(dialog);
    int a = -1, b = -1;
    for (int i = 0; i < d->controlCount; ++i) {
      if (d->controls[i].id == first) a = i;
      if (d->controls[i].id == second) b = i;
    }
    ASSERT_EQ(b, a + 1);
    EXPECT_TRUE(d->controls[a].style & WS_GROUP);
    EXPECT_FALSE(d->controls[b].style & WS_GROUP);
    ASSERT_LT(b + 1, d->controlCount);
    EXPECT_TRUE(d->controls[b + 1].style & WS_GROUP);
  }
}

TEST(DialogTemplates, KeplerFieldsFollowTheirRowsAndLabels) {
  const DialogTemplate* d = FindDialog(1);
  const char* labels[] = {"Mean Anomaly", "R.A.A.N",         "Inclination", "Arg.  Perig.",
                          "Eccentricity", "Mean Motion",     "Decay",       "Ballist. Coeff.",
                          "BSTAR Term",   "Epoch (Year)",    "Epoch "};
  for (int id = 101; id <= 111; ++id) {
    const DialogControlTemplate* field = FindControl(*d, id);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->x, 56);
    EXPECT_EQ(field->y, 20 + 14 * (id - 101));
    EXPECT_FALSE(field->style & ES_AUTOHSCROLL);
    const DialogControlTemplate& label = d->controls[13 + (id - 101)];
    EXPECT_EQ(Text(label.text), labels[id - 101]);
    EXPECT_EQ(label.y, field->y + 2);
    EXPECT_EQ(label.x, id <= 104 ? 4 : 3);
    EXPECT_GE(label.cx, 44);
    EXPECT_LE(label.cx, 51);
    EXPECT_EQ(label.cy, id == 104 ? 9 : 8);
  }
}

TEST(DialogTemplates, SystemTimeTabOrderRunsOkCancelThenButtonsByRisingId) {
  std::vector<int> tabStops;
  for (const DialogControlTemplate& c : FindDialog(7)->Controls())
    if (c.style & WS_TABSTOP) tabStops.push_back(c.id);
  std::vector<int> expected = {1, 2};
  for (int id = 101; id <= 128; ++id) expected.push_back(id);
  EXPECT_EQ(tabStops, expected);
}

TEST(DialogTemplates, AboutBoxIconNamesAnExistingIcon) {
  const DialogControlTemplate* icon = nullptr;
  for (const DialogControlTemplate& c : FindDialog(22000)->Controls())
    if ((c.style & SS_TYPEMASK) == SS_ICON) icon = &c;
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(Text(icon->text), "#1001");
  EXPECT_NE(FindIcon(1001), nullptr);
}

}  // namespace
