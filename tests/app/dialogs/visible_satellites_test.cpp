/*
 * Drives the modal list dialog for visible satellites from the outside and checks its lines, its
 * choice and its keys. Orbit positions come from a fake calculator that looks a satellite up by
 * its mean anomaly, so a test states azimuth and elevation directly when it adds the satellite.
 * Run queues a handler, executes the dialog and copies caption, lines and selection into the
 * fixture before the test's own steps act on it. The handler has to close the dialog, because
 * Execute returns only then. The chosen name travels through the global CurrentSatelliteName,
 * which tests set beforehand where an old value could hide a failure.
 */
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <algorithm>
#include <map>

#include "app/dialogs/choose_satellite_dialog.h"
#include "app/dialogs/visible_satellites_dialog.h"
#include "resources/resource_ids.h"
#include "tests/app/dialogs/dialog_fixture.h"
#include "tests/support/fake_clock.h"

namespace {

// n must not be negative: the cast would turn it into a huge size and the string constructor would
// throw.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

class VisibleSatellitesTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Elliptical satellites are told apart by their mean anomaly.
        TheFakeOrbit().orbit = [this](const FakeOrbitCall& call) -> std::optional<FakeFix> {
            // The lookup compares doubles exactly. That works because the keys are small whole
            // numbers that a double holds without rounding. An unknown key and a key stored
            // without a fix both answer "no position".
            auto it = fixes.find(call.meanAnomaly);
            if (it == fixes.end() || !it->second) return std::nullopt;
            return it->second;
        };
    }
    // The key is stored twice, as the satellite's mean anomaly and as the index into fixes. It
    // must be unique within a test, since a second satellite with the same key would replace the
    // first one's fix.
    void AddOrbit(const char* name, double key, std::optional<FakeFix> fix) {
        SatelliteDatabase->AddOrbitSatellite(name, key, 20, 30, 40, 0.5, 2.0, 0, 0, 0, 123.5, 26);
        fixes[key] = fix;
    }
    // The fixture: names with blanks, two of them alike up to a blank, names of 13 and 14
    // characters, a geosynchronous satellite at exactly the minimum elevation, one just below it
    // and one without a position.
    void AddFixture() {
        AddOrbit("AO-10", 1, FakeFix{123.46, 12.3});
        AddOrbit("THIRTEEN-CHAR", 2, FakeFix{200.0, 45.06});
        AddOrbit("FOURTEEN-CHARS", 3, FakeFix{5.0, 88.8});
        // 2.99 would print as 3.0 with one decimal, so this satellite stays out only if the
        // unrounded elevation is compared with the minimum.
        AddOrbit("BELOW", 4, FakeFix{10.0, 2.99});
        AddOrbit("NO-POSITION", 5, std::nullopt);
        AddOrbit("iss", 6, FakeFix{300.04, 3.5});
        AddOrbit("MOLNIYA 3-50", 7, FakeFix{140.7, 31.4});
        AddOrbit("MOLNIYA 1-91", 8, FakeFix{95.2, 54.0});
        TheFakeOrbit().geo = FakeFix{170.26, 3.0};
        SatelliteDatabase->AddGeoSatellite("ASTRA 1C", 19.2);
    }
    // Runs the dialog; the handler works it and the test then reads what it saw.
    void Run(const std::function<void(ModalAccess&)>& work) {
        // The handler is queued before Execute starts the modal loop. It captures by reference,
        // which holds because Execute returns before Run does.
        ExpectModal([&](ModalAccess& dialog) {
            caption = dialog.Caption();
            lines = Items(dialog, IDC_VISIBLE_LIST);
            selected = dialog.SelectedIndex(IDC_VISIBLE_LIST);
            work(dialog);
        });
        result = dialog.Execute();
    }

    FakeClock clock;
    std::map<double, std::optional<FakeFix>> fixes;
    AktivSatDialog dialog{nullptr, IDD_VISIBLE_SATELLITES};
    std::string caption;
    std::vector<std::string> lines;
    // -2 can be told from both a real line and the -1 of a list without a selection, so a handler
    // that never ran shows up.
    int selected = -2;
    int result = 0;
};

TEST_F(VisibleSatellitesTest, ListsTheVisibleSatellitesWithTheirWholeNamesSorted) {
    AddFixture();
    std::vector<std::string> cutOff;
    Run([&](ModalAccess& dialog) {
        SaveDialogPicture(dialog, "visible_satellites");
        // Every line shows whole, also beside a scroll bar.
        auto* list = dialog.Widget()->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        // The width of a scroll bar is taken off even when none is showing, so the lines must
        // still fit once the list grows long enough to need one.
        const int room =
            list->viewport()->width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        for (int i = 0; i < list->count(); ++i) {
            const QString shown = list->item(i)->text();
            if (QFontMetrics(list->font()).horizontalAdvance(shown) + 4 > room)
                cutOff.push_back(shown.toStdString());
        }
        dialog.Ok();
    });
    EXPECT_EQ(caption, "Vissible Satellites");
    // Names are padded to 13 columns, and a name of 13 or more gets one blank instead. The gap
    // before "Elev.:" shrinks to match: 13+12+6, 14+12+5 and 15+12+4 all put it at column 31. The
    // order ignores case, as "iss" stands between F and M, and BELOW and NO-POSITION are missing.
    const std::vector<std::string> expected = {
        "AO-10" + Blanks(8) + "Azim.:123.5\xB0      Elev.: 12.3\xB0",
        "ASTRA 1C" + Blanks(5) + "Azim.:170.3\xB0      Elev.:  3.0\xB0",
        "FOURTEEN-CHARS Azim.:  5.0\xB0    Elev.: 88.8\xB0",
        "iss" + Blanks(10) + "Azim.:300.0\xB0      Elev.:  3.5\xB0",
        "MOLNIYA 1-91 Azim.: 95.2\xB0      Elev.: 54.0\xB0",
        "MOLNIYA 3-50 Azim.:140.7\xB0      Elev.: 31.4\xB0",
        "THIRTEEN-CHAR Azim.:200.0\xB0     Elev.: 45.1\xB0",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(cutOff, std::vector<std::string>{});
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(result, IDOK);
    EXPECT_STREQ(CurrentSatelliteName, "");  // OK only closes
}

TEST_F(VisibleSatellitesTest, PositionsComeWithTheSiteAndAClockReadForEachSatellite) {
    SiteSettings = {7.5, 48.0, 250.0, 2, 2, 3.0};
    AddOrbit("A", 1, FakeFix{1.0, 10.0});
    AddOrbit("B", 2, FakeFix{2.0, 10.0});
    AddOrbit("C", 3, FakeFix{3.0, 10.0});
    SatelliteDatabase->AddGeoSatellite("G", 19.2);
    clock.Set(2026, 7, 14, 10, 0, 0);
    std::deque<PcTime> times;
    // The queued times lie one second apart, and there are more of them than satellites. Further
    // clock reads may therefore fall in between, which is why the checks below compare order and
    // not exact seconds.
    for (uint8_t s = 0; s < 20; ++s) times.push_back(PcTime{10, 0, s, 0});
    clock.QueueTimes(times);
    Run([](ModalAccess& dialog) { dialog.Ok(); });

    const auto& calls = TheFakeOrbit().orbitCalls;
    // Only the three elliptical satellites come through here; "G" is counted in geoCalls. The
    // check has to stop the test, because calls[0] to calls[2] are indexed below.
    ASSERT_EQ(calls.size(), 3u);
    for (const FakeOrbitCall& call : calls) {
        EXPECT_EQ(call.year, 2026);
        EXPECT_EQ(call.month, 7);
        EXPECT_EQ(call.day, 14);
        EXPECT_DOUBLE_EQ(call.siteLongitude, 7.5);
        EXPECT_DOUBLE_EQ(call.siteLatitude, 48.0);
        EXPECT_DOUBLE_EQ(call.siteAltitude, 250.0);
        EXPECT_EQ(call.utcOffset, 2);
    }
    EXPECT_LT(calls[0].second, calls[1].second);  // the clock is read anew per satellite
    EXPECT_LT(calls[1].second, calls[2].second);
    ASSERT_EQ(TheFakeOrbit().geoCalls.size(), 1u);
    EXPECT_DOUBLE_EQ(TheFakeOrbit().geoCalls[0].satelliteLongitude, 19.2);
    EXPECT_DOUBLE_EQ(TheFakeOrbit().geoCalls[0].siteLongitude, 7.5);
    EXPECT_DOUBLE_EQ(TheFakeOrbit().geoCalls[0].siteLatitude, 48.0);
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(VisibleSatellitesTest, ChooseTakesTheNameOfTheSelectedLineAndStaysOpen) {
    AddFixture();
    struct Case {
        int line;  // -1: no line selected
        const char* chosen;
    };
    // Line numbers refer to the sorted list, not to the order of adding. With no selection the
    // first line counts, hence "AO-10" for -1. Names with a blank inside show that the name is not
    // simply cut at the first blank: "MOLNIYA 1-91" must not become "MOLNIYA".
    const Case cases[] = {{-1, "AO-10"},       {1, "ASTRA 1C"},     {2, "FOURTEEN-CHARS"},
                          {4, "MOLNIYA 1-91"}, {5, "MOLNIYA 3-50"}, {6, "THIRTEEN-CHAR"},
                          {3, "iss"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Reset in each round, so that a name left from the round before cannot pass for a new
        // choice.
        std::strcpy(CurrentSatelliteName, "before");
        bool open = false;
        Run([&](ModalAccess& dialog) {
            if (c.line >= 0)
                dialog.Select(IDC_VISIBLE_LIST, c.line);
            else
                this->dialog.SendDlgItemMessage(IDC_VISIBLE_LIST, LB_SETCURSEL, WPARAM(-1));
            dialog.Click(IDC_VISIBLE_CHOOSE);
            open = dialog.IsOpen();
            EXPECT_STREQ(CurrentSatelliteName, c.chosen);
            dialog.PressEscape();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_STREQ(CurrentSatelliteName, c.chosen);  // the choice stays after closing
    }
}

// Padding makes both lines the same: "AO" gets 11 blanks and "AO " gets 10. The name therefore
// cannot be recovered from the text and has to come from the line's position.
TEST_F(VisibleSatellitesTest, ChooseTellsApartSatellitesWhoseLinesAreEqual) {
    TheFakeOrbit().geo = FakeFix{170.26, 30.0};
    SatelliteDatabase->AddGeoSatellite("AO ", 19.2);  // a trailing blank
    SatelliteDatabase->AddGeoSatellite("AO", 19.2);
    for (const char* chosen : {"AO", "AO "}) {
        SCOPED_TRACE(chosen);
        const int line = chosen[2] == '\0' ? 0 : 1;  // the database order: "AO" first
        Run([&](ModalAccess& dialog) {
            dialog.Select(IDC_VISIBLE_LIST, line);
            dialog.Click(IDC_VISIBLE_CHOOSE);
            dialog.Ok();
        });
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], lines[1]);
        EXPECT_STREQ(CurrentSatelliteName, chosen);
    }
}

TEST_F(VisibleSatellitesTest, NothingVisibleLeavesTheListEmptyAndChooseDoesNothing) {
    AddOrbit("BELOW", 1, FakeFix{10.0, 2.99});
    AddOrbit("NONE", 2, std::nullopt);
    TheFakeOrbit().geo = std::nullopt;
    SatelliteDatabase->AddGeoSatellite("GEO", 19.2);
    // The name of a satellite that is in the database but not visible, so a Choose that fell back
    // to some entry or cleared the name would be noticed.
    std::strcpy(CurrentSatelliteName, "BELOW");
    Run([](ModalAccess& dialog) {
        dialog.Click(IDC_VISIBLE_CHOOSE);
        dialog.Ok();
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_STREQ(CurrentSatelliteName, "BELOW");
}

TEST_F(VisibleSatellitesTest, WorksByKeys) {
    AddFixture();
    std::vector<int> focus;
    Run([&](ModalAccess& dialog) {
        focus.push_back(dialog.FocusedId());  // the first tab stop: OK
        dialog.PressTab();
        focus.push_back(dialog.FocusedId());
        dialog.PressArrow(true);  // down to line 1 in the list
        dialog.PressTab();
        focus.push_back(dialog.FocusedId());
        dialog.PressEnter();  // the focused Choose Satellite button
        EXPECT_TRUE(dialog.IsOpen());
        // Tab wraps round from the last stop to OK, where Enter closes the dialog, while Enter on
        // Choose Satellite left it open.
        dialog.PressTab();
        focus.push_back(dialog.FocusedId());
        dialog.PressEnter();
    });
    EXPECT_EQ(focus, (std::vector<int>{IDOK, IDC_VISIBLE_LIST, IDC_VISIBLE_CHOOSE, IDOK}));
    EXPECT_STREQ(CurrentSatelliteName, "ASTRA 1C");
    EXPECT_EQ(result, IDOK);
}

}  // namespace
