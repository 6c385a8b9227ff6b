/*
 * Runs the choose-satellite dialog with a scripted user and checks what it offers and what it
 * leaves in CurrentSatelliteName. Run registers a handler, opens the dialog, notes the list and
 * the selection as they were at opening, and then lets the test's own steps end it. Input and
 * result both pass through the globals SatelliteDatabase and CurrentSatelliteName, so a test sets
 * them before Run and looks at them after it.
 */
#include <cstring>

#include "app/dialogs/choose_satellite_dialog.h"
#include "resources/resource_ids.h"
#include "tests/app/dialogs/dialog_fixture.h"

namespace {

// SetUp fills the global database with four names, out of order on purpose, so that the sorted
// list seen in the dialog is the database's doing.
class ChooseSatelliteTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Database order is byte order: upper case before lower case.
        for (const char* name : {"ao-1", "AO-10", "ISS", "ASTRA 1C"})
            SatelliteDatabase->AddGeoSatellite(name, 1.0);
    }
    void SetCurrent(const char* name) { std::strcpy(CurrentSatelliteName, name); }
    // Opens the dialog; the handler works it.
    int Run(const std::function<void(ModalAccess&)>& work) {
        // The handler has to be in place before Execute, which does not return until the dialog is
        // closed. It notes the list first, since work may change the selection or close the
        // dialog.
        ExpectModal([&](ModalAccess& dialog) {
            items = Items(dialog, IDC_CHOOSE_LIST);
            selected = dialog.ItemText(IDC_CHOOSE_LIST);
            work(dialog);
        });
        ChoosSatellitDialog dialog(nullptr, IDD_CHOOSE_SATELLITE);
        return dialog.Execute();
    }

    // Both hold the state at the opening of the latest Run, not what was selected later.
    std::vector<std::string> items;
    std::string selected;
};

TEST_F(ChooseSatelliteTest, OffersEverySatelliteInDatabaseOrderWithTheCurrentOneSelected) {
    struct Case {
        const char* current;
        const char* selected;
    };
    const Case cases[] = {
        {"ISS", "ISS"},            // the current one
        {"ASTRA 1C", "ASTRA 1C"},  // a blank in the name
        {"", "AO-10"},             // none: the first
        {"GONE", "AO-10"},         // not in the database: the first
        {"iss", "AO-10"},          // letter case counts
        {"ASTRA", "AO-10"},        // only a part of a name
        {"ao-1", "ao-1"},          // not AO-10, which begins with it in another letter case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        SetCurrent(c.current);
        EXPECT_EQ(Run([](ModalAccess& dialog) { dialog.Cancel(); }), IDCANCEL);
        EXPECT_EQ(items, (std::vector<std::string>{"AO-10", "ASTRA 1C", "ISS", "ao-1"}));
        EXPECT_EQ(selected, c.selected);
        // Showing AO-10 in place of a missing satellite is display only: after Cancel the name is
        // still "GONE" or empty, as before.
        EXPECT_STREQ(CurrentSatelliteName, c.current);
    }
}

TEST_F(ChooseSatelliteTest, OkTakesTheSelectedNameAndTheOtherWaysOutKeepTheOld) {
    struct Case {
        const char* what;
        std::function<void(ModalAccess&)> end;
        const char* current;
    };
    const Case cases[] = {
        {"OK", [](ModalAccess& d) { d.Ok(); }, "ASTRA 1C"},
        {"Enter", [](ModalAccess& d) { d.PressEnter(); }, "ASTRA 1C"},
        {"Cancel", [](ModalAccess& d) { d.Cancel(); }, "ISS"},
        {"Esc", [](ModalAccess& d) { d.PressEscape(); }, "ISS"},
        {"system menu", [](ModalAccess& d) { d.SystemClose(); }, "ISS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, because OK and Enter change it.
        SetCurrent("ISS");
        Run([&](ModalAccess& dialog) {
            // Index 1 is ASTRA 1C and ISS is index 2, so a way out that wrongly took the selection
            // would show.
            dialog.Select(IDC_CHOOSE_LIST, 1);
            c.end(dialog);
        });
        EXPECT_STREQ(CurrentSatelliteName, c.current);
    }
}

TEST_F(ChooseSatelliteTest, OkWithoutAChangeKeepsTheCurrentSatellite) {
    SatelliteDatabase->Clear();
    // The current satellite is last, so falling back to the first entry would be noticed. AO-10
    // begins with "ao-1" if letter case is ignored, so a search by prefix would stop at the wrong
    // entry.
    for (const char* name : {"AO-10", "ZZ", "ao-1"}) SatelliteDatabase->AddGeoSatellite(name, 1.0);
    SetCurrent("ao-1");
    Run([](ModalAccess& dialog) { dialog.Ok(); });
    EXPECT_EQ(items, (std::vector<std::string>{"AO-10", "ZZ", "ao-1"}));
    EXPECT_EQ(selected, "ao-1");
    EXPECT_STREQ(CurrentSatelliteName, "ao-1");
}

TEST_F(ChooseSatelliteTest, WorksByKeys) {
    SetCurrent("AO-10");
    std::vector<int> focus;
    Run([&](ModalAccess& dialog) {
        // Taken before any key is pressed, so the picture shows the dialog as it opens.
        SaveDialogPicture(dialog, "choose_satellite");
        focus.push_back(dialog.FocusedId());
        dialog.PressTab();
        focus.push_back(dialog.FocusedId());
        dialog.PressTab();
        focus.push_back(dialog.FocusedId());
        dialog.PressArrow(true);  // the next satellite in the closed list
        dialog.PressArrow(true);
        EXPECT_EQ(dialog.ItemText(IDC_CHOOSE_LIST), "ISS");
        dialog.PressEnter();  // the default button, OK
    });
    // The focus starts on OK, and two Tabs lead over Cancel to the list. From AO-10 the two arrows
    // then pass ASTRA 1C and reach ISS.
    EXPECT_EQ(focus, (std::vector<int>{IDOK, IDCANCEL, IDC_CHOOSE_LIST}));
    EXPECT_STREQ(CurrentSatelliteName, "ISS");
}

}  // namespace
