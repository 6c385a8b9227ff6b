// The Local Settings dialog, driven as a user drives it: typed fields, a picked location, OK,
// Cancel and the keys.
#include "app/dialogs/local_settings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/winapi/system/resources.h"
#include "resources/kulmo_resources.h"
#include "resources/resource_ids.h"
#include "tests/app/dialogs/dialog_fixture.h"
#include "tests/app/dialogs/same_settings.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/window_helpers.h"

namespace {

// A key as the user presses it, to the control of the dialog that has the focus.
// A key as the user presses it: to an open list (a popup has the keyboard), else to the
// control with the focus.
void KeyOnFocus(ModalAccess& dialog, Qt::Key key) {
    // The focus is asked of the dialog's own widget, which may be missing. With no target the key
    // is dropped, and the test then sees no change instead of a crash.
    QWidget* target = dialog.Widget() != nullptr ? dialog.Widget()->focusWidget() : nullptr;
    // An open popup comes before the dialog's focus. If no child of the popup has the focus, the
    // popup itself gets the key.
    if (QWidget* popup = QApplication::activePopupWidget())
        target = popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
    if (target != nullptr) QTest::keyClick(target, key);
    QCoreApplication::processEvents();
}

// This order is the one in which Texts returns the fields, so the expected lists in the tests
// follow it: longitude, latitude, altitude, UTC offset, update time, minimum elevation.
constexpr int kFields[] = {IDC_LOCAL_LONGITUDE,  IDC_LOCAL_LATITUDE,    IDC_LOCAL_ALTITUDE,
                           IDC_LOCAL_UTC_OFFSET, IDC_LOCAL_UPDATE_TIME, IDC_LOCAL_MIN_ELEVATION};

class LocalSettingsTest : public ApplicationTest {
  protected:
    // The base SetUp runs first, because the locations go into the global SatelliteDatabase that
    // the tests use. The two HOME entries have different coordinates, so a test can tell which of
    // them was taken.
    void SetUp() override {
        ApplicationTest::SetUp();
        // in name order, as the database keeps them; two of one name
        SatelliteDatabase->AddLocation("BERLIN", 13.4, 52.5, 34.0);
        SatelliteDatabase->AddLocation("HOME", 7.25, 50.125, 310.5);
        SatelliteDatabase->AddLocation("HOME", 1.0, 2.0, 3.0);
        SatelliteDatabase->AddLocation("ZUG", -8.5, 47.1666, -99.0);
    }
    // Runs the dialog of command 111 with the handler acting in it.
    int Run(ModalHandler act) {
        return RunDialog<LokaleDialog>(IDD_LOCAL_SETTINGS, std::move(act));
    }
    std::vector<std::string> Texts(ModalAccess& dialog) {
        std::vector<std::string> texts;
        for (int id : kFields) texts.push_back(dialog.ItemText(id));
        return texts;
    }
};

// Coordinates are shown with three decimals and the minimum elevation with one. -2.25 lies exactly
// between two results and goes to the even digit, "-2.2". The very large numbers appear as the
// nearest double, so 123456789012345678 ends in 680.
TEST_F(LocalSettingsTest, SetUpShowsTheSettingsAndTheLocationsInListOrder) {
    struct Case {
        const char* what;
        SiteSettingsRecord settings;
        std::vector<std::string> shown;
    } cases[] = {
        {"defaults", DefaultSiteSettings, {"12.200", "51.200", "100.000", "-1", "2", "3.0"}},
        {"out of range values are shown as they are",
         {500.0, -95.25, -1000.0, 40, -7, -2.25},
         {"500.000", "-95.250", "-1000.000", "40", "-7", "-2.2"}},
        {"a value longer than the set-up's buffer is shown whole",
         {0.0, 0.0, 1e25, 0, 32767, 123456789012345678.0},
         {"0.000", "0.000", "10000000000000000905969664.000", "0", "32767",
          "123456789012345680.0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings must be in place before the dialog runs, since its fields are filled from
        // them during set-up.
        SiteSettings = c.settings;
        std::vector<std::string> shown, locations;
        // The starting values 0 and "unset" differ from the expected -1 and "", so the checks fail
        // if the handler never ran.
        int selected = 0;
        std::string comboText = "unset", caption;
        Run([&](ModalAccess& dialog) {
            caption = dialog.Caption();
            shown = Texts(dialog);
            for (int i = 0; i < dialog.ItemCount(IDC_LOCAL_LOCATIONS); ++i)
                locations.push_back(dialog.ItemTextAt(IDC_LOCAL_LOCATIONS, i));
            selected = dialog.SelectedIndex(IDC_LOCAL_LOCATIONS);
            comboText = dialog.ItemText(IDC_LOCAL_LOCATIONS);
            dialog.Cancel();
        });
        EXPECT_EQ(caption, "Local Settings");
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(locations, (std::vector<std::string>{"BERLIN", "HOME", "HOME", "ZUG"}));
        EXPECT_EQ(selected, -1);
        EXPECT_EQ(comboText, "");
    }
}

// An empty database must not stop the set-up: the combo box has no entries, and a typed longitude
// is still stored by OK.
TEST_F(LocalSettingsTest, WithoutLocationsTheListIsEmptyAndTheFieldsWork) {
    SatelliteDatabase->Clear();
    int count = -1;
    Run([&](ModalAccess& dialog) {
        count = dialog.ItemCount(IDC_LOCAL_LOCATIONS);
        dialog.SetItemText(IDC_LOCAL_LONGITUDE, "-3.5");
        dialog.Ok();
    });
    EXPECT_EQ(count, 0);
    EXPECT_DOUBLE_EQ(SiteSettings.Longitude, -3.5);
}

// One field typed, then OK: what the setting holds afterwards.
struct FieldCase {
    int field;
    const char* typed;
    double stored;
};

// Maps a field id to the setting it feeds, widening the integer ones to double. An id without its
// own case falls through to the minimum elevation.
double SettingOf(int field) {
    switch (field) {
        case IDC_LOCAL_LONGITUDE:
            return SiteSettings.Longitude;
        case IDC_LOCAL_LATITUDE:
            return SiteSettings.Latitude;
        case IDC_LOCAL_ALTITUDE:
            return SiteSettings.Altitude;
        case IDC_LOCAL_UTC_OFFSET:
            return SiteSettings.UtcOffset;
        case IDC_LOCAL_UPDATE_TIME:
            return SiteSettings.UpdateInterval;
        default:
            return SiteSettings.MinElevation;
    }
}

// Values outside the range are replaced, not clamped: longitude beyond 180 and latitude beyond 90
// either way give 0, altitude below -100 gives 100, and a UTC offset beyond 12 gives 0. Update
// time has a lower limit of 1 and minimum elevation one of 0. NaN and infinity are caught too, as
// "nan" gives 0 and "inf" gives 100.
TEST_F(LocalSettingsTest, OkReadsEachFieldAndReplacesValuesOutsideTheirRange) {
    // The settings before: 12.2, 51.2, 100.0, -1, 2, 3.0.
    const FieldCase cases[] = {
        {IDC_LOCAL_LONGITUDE, "180", 180.0},
        {IDC_LOCAL_LONGITUDE, "-180", -180.0},
        {IDC_LOCAL_LONGITUDE, "180.0001", 0.0},
        {IDC_LOCAL_LONGITUDE, "12.5abc", 12.5},
        {IDC_LOCAL_LONGITUDE, "12,5", 12.0},
        {IDC_LOCAL_LONGITUDE, "  7.5", 7.5},
        {IDC_LOCAL_LONGITUDE, "1e2", 100.0},
        {IDC_LOCAL_LONGITUDE, "nan", 0.0},
        {IDC_LOCAL_LATITUDE, "-90", -90.0},
        {IDC_LOCAL_LATITUDE, "-90.5", 0.0},
        {IDC_LOCAL_ALTITUDE, "-100", -100.0},
        {IDC_LOCAL_ALTITUDE, "-100.5", 100.0},
        {IDC_LOCAL_ALTITUDE, "900", 900.0},
        {IDC_LOCAL_ALTITUDE, "inf", 100.0},
        {IDC_LOCAL_UTC_OFFSET, "12", 12},
        {IDC_LOCAL_UTC_OFFSET, "-12", -12},
        {IDC_LOCAL_UTC_OFFSET, "13", 0},
        {IDC_LOCAL_UTC_OFFSET, "010", 8},
        {IDC_LOCAL_UTC_OFFSET, "0x0A", 10},
        {IDC_LOCAL_UTC_OFFSET, "+3h", 3},
        {IDC_LOCAL_UTC_OFFSET, "99999", 0},  // saturates to 32767, then out of range
        {IDC_LOCAL_UTC_OFFSET, "65541", 0},  // not the low 16 bits (5)
        {IDC_LOCAL_UPDATE_TIME, "0", 1},
        {IDC_LOCAL_UPDATE_TIME, "-3", 1},
        {IDC_LOCAL_UPDATE_TIME, "08", 1},  // the octal number ends before the 8
        {IDC_LOCAL_UPDATE_TIME, "9999", 9999},
        {IDC_LOCAL_MIN_ELEVATION, "-0.5", 0.0},
        {IDC_LOCAL_MIN_ELEVATION, "95", 95.0},
        // a field without a number keeps its setting
        {IDC_LOCAL_LONGITUDE, "", 12.2},
        {IDC_LOCAL_LATITUDE, "north", 51.2},
        {IDC_LOCAL_ALTITUDE, " ", 100.0},
        {IDC_LOCAL_UTC_OFFSET, "", -1},
        {IDC_LOCAL_UPDATE_TIME, "x", 2},
        {IDC_LOCAL_MIN_ELEVATION, "-", 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " \"" + c.typed + "\"");
        // Back to the defaults for every case, because the kept values at the end of the table are
        // default values and each OK writes to the global settings.
        SiteSettings = DefaultSiteSettings;
        std::string held;
        const int result = Run([&](ModalAccess& dialog) {
            dialog.SetItemText(c.field, c.typed);
            held = dialog.ItemText(c.field);
            dialog.Ok();
        });
        // Stops here if the control altered or refused the typed text, since the stored value
        // would then say nothing about how that text is read.
        ASSERT_EQ(held, c.typed) << "the field did not take the text";
        EXPECT_EQ(result, IDOK);
        EXPECT_DOUBLE_EQ(SettingOf(c.field), c.stored);
        // the other fields are read back as shown: nothing else changes
        SiteSettingsRecord expected = DefaultSiteSettings;
        // Copies the tested setting into the expected record, so the comparison after the switch
        // covers just the other five. They must equal the defaults even though OK has read them
        // back from their texts.
        switch (c.field) {
            case IDC_LOCAL_LONGITUDE:
                expected.Longitude = SiteSettings.Longitude;
                break;
            case IDC_LOCAL_LATITUDE:
                expected.Latitude = SiteSettings.Latitude;
                break;
            case IDC_LOCAL_ALTITUDE:
                expected.Altitude = SiteSettings.Altitude;
                break;
            case IDC_LOCAL_UTC_OFFSET:
                expected.UtcOffset = SiteSettings.UtcOffset;
                break;
            case IDC_LOCAL_UPDATE_TIME:
                expected.UpdateInterval = SiteSettings.UpdateInterval;
                break;
            default:
                expected.MinElevation = SiteSettings.MinElevation;
                break;
        }
        EXPECT_TRUE(SameSettings(SiteSettings, expected));
    }
}

// The range test also holds for a kept value: a setting out of range from Kulmo.ini, with a
// field emptied, is replaced.
TEST_F(LocalSettingsTest, AKeptValueIsRangeTestedToo) {
    // All six values lie outside their ranges. Clearing the fields keeps them through the scan,
    // and the range test that follows replaces each one: 200 becomes 0, -500 becomes 100 and the
    // interval 0 becomes 1.
    SiteSettings = {200.0, -91.0, -500.0, 20, 0, -1.0};
    Run([&](ModalAccess& dialog) {
        for (int id : kFields) dialog.SetItemText(id, "");
        dialog.Ok();
    });
    EXPECT_TRUE(SameSettings(SiteSettings, {0.0, 0.0, 100.0, 0, 1, 0.0}));
}

// The whole text shown is read back, so OK without a change keeps even a value too long for
// the set-up's buffer.
TEST_F(LocalSettingsTest, OkWithoutChangesKeepsTheSettings) {
    // These values survive the trip through text exactly: they either fit the decimals shown or
    // are large whole numbers whose digits are all written out.
    const SiteSettingsRecord cases[] = {
        DefaultSiteSettings,
        {-179.999, 89.5, 1e25, 12, 32767, 123456789012345678.0},
    };
    for (const auto& settings : cases) {
        SiteSettings = settings;
        Run([](ModalAccess& dialog) { dialog.Ok(); });
        EXPECT_TRUE(SameSettings(SiteSettings, settings)) << settings.Altitude;
    }
    // the shown values are rounded as shown
    SiteSettings = {12.34567, 1.0005, 2.0, 0, 2, 3.25};
    Run([](ModalAccess& dialog) { dialog.Ok(); });
    EXPECT_DOUBLE_EQ(SiteSettings.Longitude, 12.346);
    EXPECT_DOUBLE_EQ(SiteSettings.Latitude, 1.0);  // "1.000": 1.0005 is a little below
    // 3.25 is exact in binary and lies midway between 3.2 and 3.3, so showing one decimal picks
    // the even digit, and "3.2" is what OK stores.
    EXPECT_DOUBLE_EQ(SiteSettings.MinElevation, 3.2);
}

// A pick only rewrites the three coordinate fields; offset, interval and elevation keep their
// texts, and the settings themselves wait for OK. For both HOME entries the coordinates are 1, 2,
// 3, from the HOME that was added last.
TEST_F(LocalSettingsTest, PickingALocationFillsOnlyItsCoordinates) {
    SiteSettings = {12.2, 51.2, 100.0, 3, 4, 5.5};
    struct Case {
        int index;
        std::vector<std::string> shown;
    } cases[] = {
        {0, {"13.400", "52.500", "34.000", "3", "4", "5.5"}},
        // the second of two locations of one name: the first of that name, as the list is
        // searched by name
        {1, {"1.000", "2.000", "3.000", "3", "4", "5.5"}},
        {2, {"1.000", "2.000", "3.000", "3", "4", "5.5"}},
        {3, {"-8.500", "47.167", "-99.000", "3", "4", "5.5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        std::vector<std::string> shown;
        const SiteSettingsRecord before = SiteSettings;
        bool unchangedWhileOpen = false;
        Run([&](ModalAccess& dialog) {
            dialog.SetItemText(IDC_LOCAL_UTC_OFFSET, "3");
            dialog.Select(IDC_LOCAL_LOCATIONS, c.index);
            shown = Texts(dialog);
            // Checked while the dialog is still open, because comparing only after Cancel could
            // not show a pick that wrote to the settings and was then undone.
            unchangedWhileOpen = SameSettings(SiteSettings, before);
            dialog.Cancel();
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(unchangedWhileOpen);
        EXPECT_TRUE(SameSettings(SiteSettings, before));  // Cancel: nothing applied
    }
    // With OK the coordinates are stored as their texts show them, so the latitude 47.1666 of ZUG
    // arrives as 47.167.
    Run([](ModalAccess& dialog) {
        dialog.Select(IDC_LOCAL_LOCATIONS, 3);
        dialog.Ok();
    });
    EXPECT_TRUE(SameSettings(SiteSettings, {-8.5, 47.167, -99.0, 3, 4, 5.5}));
}

// 181 is replaced by 0 when OK applies the fields. The second run builds a new dialog from the
// settings, so it shows the replaced value and not the typed one.
TEST_F(LocalSettingsTest, ReopenedAfterAnOutOfRangeLongitudeShowsZero) {
    Run([](ModalAccess& dialog) {
        dialog.SetItemText(IDC_LOCAL_LONGITUDE, "181");
        dialog.Ok();
    });
    std::string shown;
    Run([&](ModalAccess& dialog) {
        shown = dialog.ItemText(IDC_LOCAL_LONGITUDE);
        dialog.Cancel();
    });
    EXPECT_EQ(shown, "0.000");
}

// Each way of leaving comes from the shared table kWaysOutButOk, and all of them must close the
// dialog with IDCANCEL.
TEST_F(LocalSettingsTest, EveryWayOutButOkLeavesTheSettingsAlone) {
    for (const auto& [what, leave] : kWaysOutButOk) {
        SCOPED_TRACE(what);
        int result = 0;
        bool open = true;
        result = Run([&](ModalAccess& dialog) {
            // Every field is filled and a location picked before leaving, so that settings applied
            // by mistake would differ from the defaults.
            for (int id : kFields) dialog.SetItemText(id, "5");
            dialog.Select(IDC_LOCAL_LOCATIONS, 0);
            leave(dialog);
            open = dialog.IsOpen();
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(SameSettings(SiteSettings, DefaultSiteSettings));
    }
}

TEST_F(LocalSettingsTest, WorksByKeysAlone) {
    std::vector<int> order;
    bool openAfterTyping = false;
    Run([&](ModalAccess& dialog) {
        order.push_back(dialog.FocusedId());
        // The dialog has nine stops, so nine presses after the recorded first focus end on OK
        // again and show that the order is a closed ring.
        for (int i = 0; i < 9; ++i) {
            dialog.PressTab();
            order.push_back(dialog.FocusedId());
        }
        // on the combo box (101, the third stop) an arrow key picks the first location
        while (dialog.FocusedId() != IDC_LOCAL_LOCATIONS) dialog.PressTab();
        // Nothing is selected at first, so one arrow press picks entry 0, BERLIN, and its
        // coordinates go into the fields without the list being opened.
        dialog.PressArrow(true);
        while (dialog.FocusedId() != IDC_LOCAL_UPDATE_TIME) dialog.PressTab();
        // The update time shows "2". Backspace removes that digit and 7 takes its place, giving
        // the interval 7 expected at the end.
        KeyOnFocus(dialog, Qt::Key_Backspace);
        KeyOnFocus(dialog, Qt::Key_7);
        openAfterTyping = dialog.IsOpen();
        dialog.PressEnter();  // the default button: OK
    });
    EXPECT_EQ(order, (std::vector<int>{IDOK, IDCANCEL, IDC_LOCAL_LOCATIONS, IDC_LOCAL_LONGITUDE,
                                       IDC_LOCAL_LATITUDE, IDC_LOCAL_ALTITUDE, IDC_LOCAL_UTC_OFFSET,
                                       IDC_LOCAL_UPDATE_TIME, IDC_LOCAL_MIN_ELEVATION, IDOK}));
    EXPECT_TRUE(openAfterTyping);
    // The coordinates come from BERLIN and the interval from typing, while the offset -1 and the
    // elevation 3.0 are still the defaults.
    EXPECT_TRUE(SameSettings(SiteSettings, {13.4, 52.5, 34.0, -1, 7, 3.0}));
}

// Keys on the open list of the combo box belong to the list: Enter takes the highlighted
// location and Esc closes the list, and neither ends the dialog.
TEST_F(LocalSettingsTest, KeysOnTheOpenLocationListStayInTheList) {
    bool openAfterEnter = false, openAfterEscape = false;
    std::string longitude;
    const int result = Run([&](ModalAccess& dialog) {
        while (dialog.FocusedId() != IDC_LOCAL_LOCATIONS) dialog.PressTab();
        // F4 opens the list, Down moves to the first entry and Return takes it. The second round
        // opens the list again and leaves it with Escape; IsOpen is read after each round, before
        // the final Cancel closes the dialog.
        KeyOnFocus(dialog, Qt::Key_F4);
        KeyOnFocus(dialog, Qt::Key_Down);
        KeyOnFocus(dialog, Qt::Key_Return);
        openAfterEnter = dialog.IsOpen();
        longitude = dialog.ItemText(IDC_LOCAL_LONGITUDE);
        KeyOnFocus(dialog, Qt::Key_F4);
        KeyOnFocus(dialog, Qt::Key_Escape);
        openAfterEscape = dialog.IsOpen();
        dialog.Cancel();
    });
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(longitude, "13.400");  // Enter took the highlighted first location
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(SameSettings(SiteSettings, DefaultSiteSettings));
}

// Picks a location first so that the picture shows filled fields. An empty result from
// SaveScreenshot counts as a failure to save.
TEST_F(LocalSettingsTest, Screenshot) {
    Run([](ModalAccess& dialog) {
        dialog.Select(IDC_LOCAL_LOCATIONS, 0);
        EXPECT_FALSE(
            kulmo_test::SaveScreenshot(dialog.Window(), "local_settings_dialog").isEmpty());
        dialog.Cancel();
    });
}

}  // namespace
