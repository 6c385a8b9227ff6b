/*
 * Opens the Keplerian elements dialog modally, acts in it as a user would, and checks what its
 * fields show and what it leaves in KeplerEdit. The dialog takes its input from the program-wide
 * KeplerEdit and KeplerEditName, so these must be filled before it runs. Each test hands Run a
 * handler that works inside the open dialog and has to end it; results are captured in locals and
 * compared once the dialog has closed.
 */
#include "app/dialogs/kepler_dialog.h"

#include <cstring>

#include "app/dialogs/satellite_editor_rules.h"
#include "resources/resource_ids.h"
#include "tests/app/dialogs/dialog_fixture.h"

namespace {

class KeplerDialogTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        KeplerEdit = kNewSatelliteElements;
        // Has more digits than a field shows. After OK the value is the rounded 2.058825123, after
        // Cancel it is still the full one, which tells whether the fields were read back.
        KeplerEdit.MeanMotion = 2.05882512345678;
        std::strcpy(KeplerEditName, "AO-40");
    }
    // The handler is queued first because Execute returns only when the dialog has ended. A
    // handler that leaves the dialog open would therefore block the test.
    int Run(const std::function<void(ModalAccess&)>& work) {
        ExpectModal(work);
        Keplerdlg dialog(nullptr, IDD_KEPLER);
        return dialog.Execute();
    }
};

TEST_F(KeplerDialogTest, ShowsTheNameAndTheValuesInTheirFields) {
    std::string caption, name;
    std::vector<std::string> fields;
    int focus = 0;
    Run([&](ModalAccess& d) {
        caption = d.Caption();
        name = d.ItemText(IDC_KEPLER_NAME);
        // The field controls have consecutive ids, 101 for the mean anomaly up to 111 for the
        // epoch day, so the expected texts below stand in id order.
        for (int id = 101; id <= 111; ++id) fields.push_back(d.ItemText(id));
        focus = d.FocusedId();
        SaveDialogPicture(d, "kepler_elements");
        d.Cancel();
    });
    EXPECT_EQ(caption, "Edit Keplerian Elements");
    EXPECT_EQ(name, "AO-40");
    EXPECT_EQ(fields,
              (std::vector<std::string>{"2.95", "227.15", "26.4", "345.59", "0.59823",
                                        "2.058825123", "-2.3e-06", "0", "0", "96", "25.6777196"}));
    EXPECT_EQ(focus, IDC_KEPLER_MEAN_ANOMALY);
}

TEST_F(KeplerDialogTest, OkReadsEveryFieldBackAndCancelLeavesKeplerEdit) {
    struct Case {
        const char* what;
        std::function<void(ModalAccess&)> work;
        // Applied to a fresh kNewSatelliteElements, not to the record with the long mean motion,
        // so every row has to state the mean motion it expects.
        std::function<void(KeplerElements&)> expected;  // changes to the starting values
    };
    const Case cases[] = {
        {"OK unchanged: the values as shown, ten digits", [](ModalAccess& d) { d.Ok(); },
         [](KeplerElements& e) { e.MeanMotion = 2.058825123; }},
        {"typed values, a number followed by letters, an emptied field",
         [](ModalAccess& d) {
             d.SetItemText(IDC_KEPLER_INCLINATION, "12.5deg");
             // A field without a number keeps its old value, so neither this one nor the epoch day
             // "day" appears among the expected changes.
             d.SetItemText(IDC_KEPLER_ARG_PERIGEE, "");
             // A leading zero makes the year octal: "010" is 1 * 8 + 0 = 8.
             d.SetItemText(IDC_KEPLER_EPOCH_YEAR, "010");
             d.SetItemText(IDC_KEPLER_EPOCH_DAY, "day");
             d.PressEnter();  // in a field: the default button, OK
         },
         [](KeplerElements& e) {
             e.MeanMotion = 2.058825123;
             e.Inclination = 12.5;
             e.EpochYear = 8;
         }},
        {"values that are not finite: each value stays",
         [](ModalAccess& d) {
             d.SetItemText(IDC_KEPLER_MEAN_ANOMALY, "nan");
             d.SetItemText(IDC_KEPLER_RAAN, "inf");
             d.SetItemText(IDC_KEPLER_INCLINATION, "-inf");
             // Too large for a double, so it overflows to infinity and is refused like the "inf"
             // typed above.
             d.SetItemText(IDC_KEPLER_ECCENTRICITY, "1e999");
             d.SetItemText(IDC_KEPLER_DECAY, "-1e999");
             d.SetItemText(IDC_KEPLER_EPOCH_DAY, "NaN");
             d.Ok();
         },
         [](KeplerElements& e) { e.MeanMotion = 2.058825123; }},
        {"Cancel after typing",
         [](ModalAccess& d) {
             d.SetItemText(IDC_KEPLER_INCLINATION, "1");
             d.Cancel();
         },
         [](KeplerElements& e) { e.MeanMotion = 2.05882512345678; }},
        {"Esc after typing",
         [](ModalAccess& d) {
             d.SetItemText(IDC_KEPLER_EPOCH_YEAR, "1");
             d.PressEscape();
         },
         [](KeplerElements& e) { e.MeanMotion = 2.05882512345678; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // OK writes into the shared record, so it is restored before each case; otherwise a typed
        // inclination would leak into the next one.
        KeplerEdit = kNewSatelliteElements;
        KeplerEdit.MeanMotion = 2.05882512345678;
        Run(c.work);
        KeplerElements expected = kNewSatelliteElements;
        c.expected(expected);
        EXPECT_TRUE(KeplerEdit == expected);
        // The comparison of whole records only says that they differ. These checks print the
        // actual numbers for some of the fields.
        EXPECT_DOUBLE_EQ(KeplerEdit.Decay, -2.3e-06);
        EXPECT_DOUBLE_EQ(KeplerEdit.Inclination, expected.Inclination);
        EXPECT_EQ(KeplerEdit.EpochYear, expected.EpochYear);
    }
}

TEST_F(KeplerDialogTest, TabWalksTheFieldsThenCancelAndOk) {
    std::vector<int> order;
    Run([&](ModalAccess& d) {
        // The focus starts on 101, so ten tabs reach 111, two more pass Cancel and OK, and the
        // last two show that the walk wraps round to 101 and 102.
        for (int i = 0; i < 14; ++i) {
            d.PressTab();
            order.push_back(d.FocusedId());
        }
        d.Cancel();
    });
    EXPECT_EQ(order, (std::vector<int>{102, 103, 104, 105, 106, 107, 108, 109, 110, 111, IDCANCEL,
                                       IDOK, 101, 102}));
}

}  // namespace
