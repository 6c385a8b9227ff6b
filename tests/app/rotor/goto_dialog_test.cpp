// The move-to-position dialog, driven through its fields, buttons and keys against the
// stand-in rotator and orbit libraries.
#include "app/rotor/goto_dialog.h"

#include <gtest/gtest.h>

#include "app/rotor/goto_rules.h"
#include "platform/winapi/dialogs/message_box.h"
#include "tests/app/rotor/rotor_fixture.h"
#include "tests/support/window_helpers.h"

namespace {

// What the result box showed, copied out because the box is gone by the time the checks run. The
// defaults are values a correct box does not produce: MB_OK is 0, so a zero in flags could not be
// told from a box that was never seen.
struct Box {
    std::string text, caption;
    UINT flags = 0xFFFF;
    bool shown = false;
    const QWidget* owner = nullptr;  // the window the box stands over
};

// Queues a handler for the result box that records it and presses its OK.
void ExpectResultBox(Box& box) {
    // The handler holds box by reference, so the caller's Box has to live until the result box has
    // been answered. In these tests it is a local declared before RunGoto, which returns after
    // both windows have closed.
    ExpectModal([&box](ModalAccess& b) {
        // Nothing is asserted in here. A modal of another kind leaves shown false, and the test
        // reports it once the dialog has ended.
        box.shown = b.Kind() == ModalKind::MessageBox;
        box.text = b.Text();
        box.caption = b.Caption();
        box.flags = b.Flags();
        box.owner = b.Widget() != nullptr ? b.Widget()->parentWidget() : nullptr;
        // The answer comes last because it ends the box; text, caption, flags and owner are read
        // while the box is still open.
        b.Answer(IDOK);
    });
}

// What the dialog shows: the two fields and the three marks.
struct Shown {
    std::string azimuth, elevation;
    bool absolute = false, relative = false, withZero = false;
};
// Copies the state by value while the dialog is open, so a test can compare it after the dialog
// has gone. The values are matched to Shown by position, so a new or moved member there must be
// followed here.
Shown ReadShown(const ModalAccess& dialog) {
    return {dialog.ItemText(IDC_GOTO_AZIMUTH), dialog.ItemText(IDC_GOTO_ELEVATION),
            dialog.IsChecked(IDC_GOTO_ABSOLUTE), dialog.IsChecked(IDC_GOTO_RELATIVE),
            dialog.IsChecked(IDC_GOTO_WITH_ZEROPOINT)};
}

// Execute blocks until the dialog ends, so the handler has to be queued before it, and the handler
// itself has to end the dialog. The answer is what Execute returned: IDOK or IDCANCEL in these
// tests.
int RunGoto(ModalHandler handler) {
    ExpectModal(std::move(handler));
    GotoDialog dialog(nullptr, IDD_GOTO);
    return dialog.Execute();
}

// Adds to the shared rotor fixture a satellite list with one name held twice, so that a lookup by
// name alone would pick the wrong record.
class GotoDialogTest : public RotorDialogTest {
  protected:
    // Two records named ASTRA: the elliptical one, added last, stands first in the list.
    void AddSatellites() {
        SatelliteDatabase->AddGeoSatellite("EUTELSAT", 13.0);
        SatelliteDatabase->AddOrbitSatellite("AO-10", 10, 20, 30, 40, 0.5, 2.0, 0, 0, 0, 123.5, 26);
        SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
        SatelliteDatabase->AddOrbitSatellite("ASTRA", 1, 2, 3, 4, 0.1, 1.0, 0, 0, 0, 1.0, 26);
        SatelliteDatabase->AddGeoSatellite("ARABSAT", 26.0);
        // Proves the trap is set: the name lookup finds the elliptical ASTRA, whose Longitude is
        // null, and not the one at 19.2 degrees. A failed ASSERT here leaves this helper, not the
        // test that called it.
        const SatelliteRecord* first = SatelliteDatabase->FindSatellite("ASTRA");
        ASSERT_NE(first, nullptr);
        ASSERT_EQ(first->Longitude, nullptr);
    }
};

// One row of step counts and the texts they must become, at 6.8 steps per degree of azimuth and
// 6.75 per degree of elevation.
struct ShownCase {
    RotatorSteps last, zero;
    const char* azimuth;
    const char* elevation;
};

TEST_F(GotoDialogTest, SetUpShowsTheLastPolledPositionLessTheZeroPoint) {
    // The shown degrees are (last - zero) / steps per degree. 680 / 6.8 gives 100.0 and 135 / 6.75
    // gives 20.0; a zero point of 68 and 27 under a rotator at 0 gives -10.0 and -4.0, so negative
    // degrees are shown as they are. 2550 and 675 are the top of the range.
    const ShownCase cases[] = {
        {{680, 135}, {0, 0}, "100.0", "20.0"},
        {{680, 135}, {680, 135}, "0.0", "0.0"},
        {{0, 0}, {68, 27}, "-10.0", "-4.0"},
        {{2550, 675}, {0, 0}, "375.0", "100.0"},
    };
    for (const ShownCase& c : cases) {
        SCOPED_TRACE(c.azimuth);
        LastRotatorPosition = c.last;
        ZeroPoint = c.zero;
        PlaceRotor({1, 1});  // the rotator itself is not asked
        std::string caption;
        // The marks start as the opposite of what is expected, so a handler that did not run
        // cannot pass the checks below.
        Shown shown{"", "", false, true, true};
        RunGoto([&](ModalAccess& dialog) {
            caption = dialog.Caption();
            shown = ReadShown(dialog);
            dialog.Cancel();
        });
        EXPECT_EQ(caption, "Move Quadrovel to Position");
        EXPECT_EQ(shown.azimuth, c.azimuth);
        EXPECT_EQ(shown.elevation, c.elevation);
        EXPECT_TRUE(shown.absolute);
        EXPECT_FALSE(shown.relative);
        EXPECT_FALSE(shown.withZero);
    }
}

// One press of OK. An empty sent list means the target was refused before any command went out;
// zeroAnswer matters just for the rows that reach GOTOZEROPOS.
struct OkCase {
    const char* what;
    RotatorSteps zero, rotor;
    const char* azimuth;
    const char* elevation;
    bool relative, withZeroPoint;
    std::uint8_t zeroAnswer;
    std::vector<std::string> sent;
    const char* text;
};

// Degrees become whole steps by truncation, and the target must lie within 0 to 2550 and 0 to 675.
// So 375.1 * 6.8 = 2550.68 still fits as 2550, while 375.2 gives 2551 and is refused. Likewise
// -0.1 degrees becomes 0, but an elevation of -0.2 is -1.35 steps, becomes -1 and is refused.
TEST_F(GotoDialogTest, OkSendsTheTargetOrRefusesIt) {
    const char* at = "Quadrovel at Position";
    const char* out = "Position out of Range";
    // clang-format off
    // what, zero point, rotator, azimuth, elevation, relative, with zero point, answer of
    // GOTOZEROPOS, sent, box text
    const OkCase cases[] = {
        {"absolute adds the zero point", {10, 5}, {0, 0}, "100", "20", false, false, 1, {"GOTOPOS 690 140"}, at},
        {"375.1 degrees truncate to 2550", {0, 0}, {0, 0}, "375.1", "0", false, false, 1, {"GOTOPOS 2550 0"}, at},
        {"375.2 degrees give 2551", {0, 0}, {0, 0}, "375.2", "0", false, false, 1, {}, out},
        {"-0.1 truncates toward zero, 100.1 to 675", {0, 0}, {0, 0}, "-0.1", "100.1", false, false, 1, {"GOTOPOS 0 675"}, at},
        {"-0.2 elevation gives -1", {0, 0}, {0, 0}, "0", "-0.2", false, false, 1, {}, out},
        {"the zero point can push the target out", {-10, 0}, {0, 0}, "1", "1", false, false, 1, {}, out},
        {"10000 degrees absolute, never wrapped", {0, 0}, {0, 0}, "10000", "10", false, false, 1, {}, out},
        {"10000 degrees relative", {0, 0}, {0, 0}, "10000", "0", true, false, 1, {}, out},
        {"-10000 degrees elevation", {0, 0}, {0, 0}, "10", "-10000", false, false, 1, {}, out},
        {"relative beyond the top", {0, 0}, {2500, 600}, "10", "20", true, false, 1, {}, out},
        {"relative ignores the zero point", {33, 7}, {1000, 300}, "-5", "2", true, false, 1, {"GOTOPOS 966 313"}, at},
        {"with zero point, refused by the rotator", {0, 0}, {0, 0}, "100", "20", false, true, 0, {"GOTOZEROPOS 680 135"}, out},
        {"with zero point, done", {0, 0}, {0, 0}, "100", "20", false, true, 7, {"GOTOZEROPOS 680 135"}, at},
        {"with zero point out of range sends nothing", {0, 0}, {0, 0}, "400", "20", false, true, 1, {}, out},
        {"leading blanks and trailing text", {0, 0}, {0, 0}, "  12.5deg", " 1e1", false, false, 1, {"GOTOPOS 85 67"}, at},
        {"empty azimuth: no target", {0, 0}, {0, 0}, "", "20", false, false, 1, {}, out},
        {"letters in the elevation: no target", {0, 0}, {0, 0}, "100", "abc", true, false, 1, {}, out},
        {"a sign alone is no number", {0, 0}, {0, 0}, "-", "20", false, false, 1, {}, out},
        {"nan is no position", {0, 0}, {0, 0}, "nan", "20", false, false, 1, {}, out},
        {"infinity is out of range", {0, 0}, {0, 0}, "100", "inf", false, false, 1, {}, out},
    };
    // clang-format on
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.what);
        ZeroPoint = c.zero;
        PlaceRotor(c.rotor);
        TheFakeRotor().gotoZeroAnswer = c.zeroAnswer;
        // Taken once the rotator has been placed and before the dialog opens, so the comparison
        // covers whatever the dialog sends from its set-up to its end.
        const std::size_t mark = Mark();
        Box box;
        const int runs = ModalRunCount();
        const QWidget* window = nullptr;
        const int result = RunGoto([&](ModalAccess& dialog) {
            // Kept as an address to compare with the box's owner. Both windows are gone when the
            // checks run, so neither pointer may be followed there.
            window = dialog.Widget();
            dialog.SetItemText(IDC_GOTO_AZIMUTH, c.azimuth);
            dialog.SetItemText(IDC_GOTO_ELEVATION, c.elevation);
            // Clicked after the fields are filled; the typed texts have to survive the change of
            // mode.
            if (c.relative) dialog.Click(IDC_GOTO_RELATIVE);
            if (c.withZeroPoint) dialog.Click(IDC_GOTO_WITH_ZEROPOINT);
            // The box opens inside Ok(), which does not return before the box is answered, so its
            // handler must be queued first.
            ExpectResultBox(box);
            dialog.Ok();
        });
        // A refused target also ends with IDOK: the result tells how the dialog was left, not
        // whether the rotator moves.
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(SentSince(mark), c.sent);
        EXPECT_TRUE(box.shown);
        EXPECT_EQ(box.text, c.text);
        // This compares pointers, not characters. It works because each row takes its text from
        // the variables at and out; a row with its own literal could get the wrong caption here
        // even if the words were the same.
        EXPECT_EQ(box.caption, c.text == at ? "Message" : "Error");
        EXPECT_EQ(box.flags, UINT(MB_OK));
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(box.owner, window);  // owned by the dialog, as every outcome's box
        // Two modal runs, the dialog and one box: a second box after an error would be noticed
        // here.
        EXPECT_EQ(ModalRunCount(), runs + 2);
    }
}

// A field is read with its first 19 characters: of "100" after 18 blanks only the 1 is seen.
TEST_F(GotoDialogTest, FieldsAreReadWithTheirFirstNineteenCharacters) {
    const std::size_t mark = Mark();
    Box box;
    RunGoto([&](ModalAccess& dialog) {
        // The field holds 21 characters. The first 19 are the 18 blanks and the 1, so the azimuth
        // is 1 degree, or 6 steps after truncation; read in full it would be 680.
        dialog.SetItemText(IDC_GOTO_AZIMUTH, (std::string(18, ' ') + "100").c_str());
        dialog.SetItemText(IDC_GOTO_ELEVATION, "20");
        ExpectResultBox(box);
        dialog.Ok();
    });
    EXPECT_EQ(SentSince(mark), std::vector<std::string>{"GOTOPOS 6 135"});
    EXPECT_EQ(box.text, "Quadrovel at Position");
}

// Relative mode takes the shown absolute degrees as offsets when nothing is typed.
TEST_F(GotoDialogTest, RelativeStraightAfterTheSetUpTakesTheShownDegreesAsOffsets) {
    // The set-up writes 100.0 and 20.0 into the fields, which are 680 and 135 steps. Relative mode
    // adds them to the rotator's 1000 and 300, giving 1680 and 435; clicking the mark does not
    // clear or convert the fields.
    LastRotatorPosition = {680, 135};
    PlaceRotor({1000, 300});
    const std::size_t mark = Mark();
    Box box;
    RunGoto([&](ModalAccess& dialog) {
        dialog.Click(IDC_GOTO_RELATIVE);
        ExpectResultBox(box);
        dialog.Ok();
    });
    EXPECT_EQ(SentSince(mark), std::vector<std::string>{"GOTOPOS 1680 435"});
    EXPECT_EQ(box.text, "Quadrovel at Position");
}

TEST_F(GotoDialogTest, CancelEscapeSystemCloseAndAltF4SendAndShowNothing) {
    using End = void (*)(ModalAccess&);
    // The lambdas turn into plain function pointers, which works as long as they capture nothing.
    const std::pair<const char*, End> ends[] = {
        {"Cancel", [](ModalAccess& d) { d.Click(IDCANCEL); }},
        {"Esc", [](ModalAccess& d) { d.PressEscape(); }},
        {"system menu Close", [](ModalAccess& d) { d.SystemClose(); }},
        {"Alt+F4", [](ModalAccess& d) { d.PressAltF4(); }},
    };
    // The handler below uses end inside a lambda; capturing a structured binding that way is
    // standard from C++20 on.
    for (auto [name, end] : ends) {
        SCOPED_TRACE(name);
        const std::size_t mark = Mark();
        const int runs = ModalRunCount();
        bool ended = false;
        const int result = RunGoto([&](ModalAccess& dialog) {
            // Gives the dialog a valid target to throw away, so an ending that acted like OK would
            // show up as a sent command.
            dialog.SetItemText(IDC_GOTO_AZIMUTH, "100");
            end(dialog);
            // Asked inside the handler, straight after the key or click, to show that this action
            // itself closed the dialog.
            ended = !dialog.IsOpen();
        });
        EXPECT_TRUE(ended);
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_TRUE(SentSince(mark).empty());
        // One run is the dialog alone, so no result box followed.
        EXPECT_EQ(ModalRunCount(), runs + 1);
    }
}

// The two orbit satellites, AO-10 and the elliptical ASTRA, must be left out, which makes ASTRA
// appear once. EUTELSAT was added first and comes out last. The index -1 means that nothing is
// chosen when the dialog opens.
TEST_F(GotoDialogTest, ListHoldsTheGeosynchronousSatellitesInDatabaseOrder) {
    AddSatellites();
    std::vector<std::string> items;
    int selected = 0;
    RunGoto([&](ModalAccess& dialog) {
        for (int i = 0; i < dialog.ItemCount(IDC_GOTO_SATELLITES); ++i)
            items.push_back(dialog.ItemTextAt(IDC_GOTO_SATELLITES, i));
        selected = dialog.SelectedIndex(IDC_GOTO_SATELLITES);
        dialog.Cancel();
    });
    EXPECT_EQ(items, (std::vector<std::string>{"ARABSAT", "ASTRA", "EUTELSAT"}));
    EXPECT_EQ(selected, -1);
}

TEST_F(GotoDialogTest, ChoosingASatelliteFillsTheFieldsAsAbsoluteDegrees) {
    AddSatellites();
    SiteSettings.Longitude = 7.5;
    SiteSettings.Latitude = 48.25;
    // The fix has more decimals than the fields show: 123.456 must appear as 123.5 and 30.127 as
    // 30.13.
    TheFakeOrbit().geo = FakeFix{123.456, 30.127};
    ZeroPoint = {20, 10};
    Shown shown{"", "", false, true, true};
    Box box;
    const std::size_t mark = Mark();
    RunGoto([&](ModalAccess& dialog) {
        // Both marks are moved off their opening state first, so that the choice of a satellite
        // has something to reset. Left in relative mode, the satellite's direction would be added
        // to the rotator's position as an offset.
        dialog.Click(IDC_GOTO_RELATIVE);
        dialog.Click(IDC_GOTO_WITH_ZEROPOINT);
        dialog.SelectText(IDC_GOTO_SATELLITES, "ASTRA");
        shown = ReadShown(dialog);
        kulmo_test::SaveScreenshot(dialog.Window(), "move_to_position_dialog");
        ExpectResultBox(box);
        dialog.Ok();
    });
    // An ASSERT, because the next line indexes the list. One call also shows that a single choice
    // computes the position once.
    ASSERT_EQ(TheFakeOrbit().geoCalls.size(), 1u);
    const FakeGeoCall& call = TheFakeOrbit().geoCalls[0];
    EXPECT_DOUBLE_EQ(call.satelliteLongitude, 19.2);  // the geosynchronous ASTRA
    EXPECT_DOUBLE_EQ(call.siteLongitude, 7.5);
    EXPECT_DOUBLE_EQ(call.siteLatitude, 48.25);
    EXPECT_EQ(shown.azimuth, "123.5");
    EXPECT_EQ(shown.elevation, "30.13");
    EXPECT_TRUE(shown.absolute);
    EXPECT_FALSE(shown.relative);
    EXPECT_FALSE(shown.withZero);
    // 123.5 * 6.8 + 20 and 30.13 * 6.75 + 10
    EXPECT_EQ(SentSince(mark), std::vector<std::string>{"GOTOPOS 859 213"});
}

TEST_F(GotoDialogTest, SatelliteWithoutPositionLeavesTheFieldsAlone) {
    AddSatellites();
    // With no fix the choice has to change nothing: neither the typed 42 nor the two marks,
    // although a successful choice resets both marks.
    TheFakeOrbit().geo = std::nullopt;
    Shown shown;
    RunGoto([&](ModalAccess& dialog) {
        dialog.SetItemText(IDC_GOTO_AZIMUTH, "42");
        dialog.Click(IDC_GOTO_RELATIVE);
        dialog.Click(IDC_GOTO_WITH_ZEROPOINT);
        dialog.SelectText(IDC_GOTO_SATELLITES, "EUTELSAT");
        shown = ReadShown(dialog);
        dialog.Cancel();
    });
    // The calculation was asked for, so the untouched fields come from its missing answer and not
    // from a choice that went unnoticed.
    EXPECT_EQ(TheFakeOrbit().geoCalls.size(), 1u);
    EXPECT_EQ(shown.azimuth, "42");
    EXPECT_EQ(shown.elevation, "0.0");
    EXPECT_TRUE(shown.relative);
    EXPECT_TRUE(shown.withZero);
}

TEST_F(GotoDialogTest, EmptyDatabaseGivesAnEmptyListAndTypingStillWorks) {
    // Starts at -1 so that the expected 0 must come from the list itself.
    int count = -1;
    Box box;
    const std::size_t mark = Mark();
    RunGoto([&](ModalAccess& dialog) {
        count = dialog.ItemCount(IDC_GOTO_SATELLITES);
        dialog.SetItemText(IDC_GOTO_AZIMUTH, "10");
        dialog.SetItemText(IDC_GOTO_ELEVATION, "10");
        ExpectResultBox(box);
        dialog.Ok();
    });
    EXPECT_EQ(count, 0);
    // 10 * 6.8 is exactly 68, while 10 * 6.75 is 67.5 and truncates to 67.
    EXPECT_EQ(SentSince(mark), std::vector<std::string>{"GOTOPOS 68 67"});
}

// Focus starts on OK; Tab reaches the elevation and azimuth fields (selecting their text, so
// typing replaces it), the check box toggles with Space, an arrow key picks a satellite, and
// Enter in a field presses OK.
TEST_F(GotoDialogTest, WorksByKeysAlone) {
    AddSatellites();
    TheFakeOrbit().geo = FakeFix{200.0, 10.0};
    // Makes the fields open with 100.0 and 20.0. If Tab did not select the old text, the typed
    // digits would join it and the field checks would fail.
    LastRotatorPosition = {680, 135};
    std::vector<int> focus;
    std::string azimuth, elevation;
    bool withZero = false;
    Box box;
    const std::size_t mark = Mark();
    RunGoto([&](ModalAccess& dialog) {
        QWidget* window = dialog.Widget();
        window->activateWindow();  // as the window system does; offscreen it does not
        // Lets the activation be handled before the focus is read; the key clicks below go to
        // whichever widget holds it.
        QCoreApplication::processEvents();
        focus.push_back(dialog.FocusedId());
        dialog.PressTab();
        dialog.PressTab();
        focus.push_back(dialog.FocusedId());
        QTest::keyClicks(window->focusWidget(), "30");
        dialog.PressTab();
        focus.push_back(dialog.FocusedId());
        QTest::keyClicks(window->focusWidget(), "150");
        azimuth = dialog.ItemText(IDC_GOTO_AZIMUTH);
        elevation = dialog.ItemText(IDC_GOTO_ELEVATION);
        dialog.PressTab();
        focus.push_back(dialog.FocusedId());
        PressSpace(dialog);
        withZero = dialog.IsChecked(IDC_GOTO_WITH_ZEROPOINT);
        dialog.PressTab(true);  // back in the azimuth field
        // Enter presses OK and opens the box within that call, so this has to stand before it.
        ExpectResultBox(box);
        dialog.PressEnter();
    });
    EXPECT_EQ(focus, (std::vector<int>{IDOK, IDC_GOTO_ELEVATION, IDC_GOTO_AZIMUTH,
                                       IDC_GOTO_WITH_ZEROPOINT}));
    EXPECT_EQ(azimuth, "150");
    EXPECT_EQ(elevation, "30");
    EXPECT_TRUE(withZero);
    // 150 * 6.8 is 1020 and 30 * 6.75 is 202.5, cut to 202. The command is GOTOZEROPOS and not
    // GOTOPOS because Space set the zero point mark.
    EXPECT_EQ(SentSince(mark), std::vector<std::string>{"GOTOZEROPOS 1020 202"});
    EXPECT_EQ(box.text, "Quadrovel at Position");
}

TEST_F(GotoDialogTest, SatelliteChosenByKeys) {
    AddSatellites();
    TheFakeOrbit().geo = FakeFix{200.0, 10.0};
    int focused = 0;
    std::string azimuth;
    Box box;
    const std::size_t mark = Mark();
    RunGoto([&](ModalAccess& dialog) {
        // The bound of 12 ends the walk if Tab does not reach the list; the check of focused then
        // reports it instead of the test hanging.
        for (int i = 0; i < 12 && dialog.FocusedId() != IDC_GOTO_SATELLITES; ++i) dialog.PressTab();
        focused = dialog.FocusedId();
        dialog.PressArrow(true);  // the first item, ARABSAT
        azimuth = dialog.ItemText(IDC_GOTO_AZIMUTH);
        ExpectResultBox(box);
        dialog.PressEnter();
    });
    EXPECT_EQ(focused, IDC_GOTO_SATELLITES);
    ASSERT_EQ(TheFakeOrbit().geoCalls.size(), 1u);
    // 26.0 is ARABSAT, the first entry, so one arrow press from an empty selection both selects
    // and applies it.
    EXPECT_DOUBLE_EQ(TheFakeOrbit().geoCalls[0].satelliteLongitude, 26.0);
    EXPECT_EQ(azimuth, "200.0");
    EXPECT_EQ(SentSince(mark), std::vector<std::string>{"GOTOPOS 1360 67"});
}

}  // namespace
