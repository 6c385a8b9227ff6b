// The three jog dialogs, driven through their buttons and keys against the stand-in rotator.
#include "app/rotor/jog_dialogs.h"

#include <gtest/gtest.h>

#include "app/rotor/jog_rules.h"
#include "tests/app/rotor/rotor_fixture.h"
#include "tests/support/window_helpers.h"

namespace {

// The dialogs whose shared behaviour is tested in loops. An id added here also needs its own case
// in RunJogDialog, or the default branch would open the move-zeropoint dialog under that id.
constexpr int kJogDialogs[] = {IDD_MANUAL_CONTROL, IDD_SET_ZEROPOINT, IDD_MOVE_ZEROPOINT};

// Runs the jog dialog of that resource as its command does (without a parent), with the
// handler inside; answers what Execute answered.
int RunJogDialog(int resource, ModalHandler handler) {
    // Queued before the dialog runs, since running it blocks until the handler has ended it.
    ExpectModal(std::move(handler));
    switch (resource) {
        case IDD_MANUAL_CONTROL:
            return ExecuteDialog<KulmoManuellControlDialog>(nullptr, resource);
        case IDD_SET_ZEROPOINT:
            return ExecuteDialog<KulmoZeroSetDialog>(nullptr, resource);
        // Stands for IDD_MOVE_ZEROPOINT, the one id in the table without a case of its own.
        default:
            return ExecuteDialog<KulmoZeroMoveDialog>(nullptr, resource);
    }
}

// Clicks in list order, which matters: a direction pressed before the speed reaches 8 is sent as
// slow, one pressed after as fast.
void Press(ModalAccess& dialog, const std::vector<int>& buttons) {
    for (int id : buttons) dialog.Click(id);
}

// The round brackets ask for count copies of id, so Times(5, id) is five presses; braces would ask
// for a list of two numbers. The count must not be negative, because it is converted to an
// unsigned size.
std::vector<int> Times(int count, int id) { return std::vector<int>(std::size_t(count), id); }

// Takes first by value and extends that copy. Then({left, down}, Times(5, faster)) is seven
// presses: both directions, then the speed from 2 to 7.
std::vector<int> Then(std::vector<int> first, const std::vector<int>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

using JogDialogTest = RotorDialogTest;

TEST_F(JogDialogTest, SetUpSendsAndShowsSpeedTwo) {
    for (int resource : kJogDialogs) {
        SCOPED_TRACE(resource);
        // Taken before the dialog is built, because the command to be seen is sent while it opens.
        const std::size_t mark = Mark();
        std::string caption, speed;
        std::vector<std::string> sentAtOpen;
        RunJogDialog(resource, [&](ModalAccess& dialog) {
            caption = dialog.Caption();
            speed = dialog.ItemText(IDC_JOG_SPEED);
            // Read before Cancel, so that a command sent on leaving could not be mistaken for one
            // from the set-up.
            sentAtOpen = SentSince(mark);
            dialog.Cancel();
        });
        EXPECT_EQ(sentAtOpen, std::vector<std::string>{"SETROTORSPEED 2"});
        EXPECT_EQ(speed, "2");
        EXPECT_EQ(JogSpeed, 2);
    }
}

// One sequence of presses. What before sends is not compared, but the speed and directions it sets
// up decide what pressed must send.
struct ButtonCase {
    const char* what;
    std::vector<int> before;   // pressed first
    std::vector<int> pressed;  // pressed while the commands are recorded
    std::vector<std::string> sent;
    const char* speedField;
    std::vector<int> flags;  // left, right, up, down
};

// Speeds 1 to 7 use the slow commands and 8 the fast ones. Crossing between 7 and 8 therefore
// sends the speed and then the matching command for each active direction, while a step such as 5
// to 4 sends the speed alone. A new direction replaces its opposite and keeps the other axis, so
// left then up is a diagonal.
TEST_F(JogDialogTest, ButtonsSendTheirCommandsAtOnce) {
    const int left = IDC_JOG_LEFT, right = IDC_JOG_RIGHT, up = IDC_JOG_UP, down = IDC_JOG_DOWN;
    const int stop = IDC_JOG_STOP, faster = IDC_JOG_FASTER, slower = IDC_JOG_SLOWER;
    // Each dialog opens at speed 2, which gives the press counts: five times faster reaches 7 and
    // six times reaches 8. In the row with stop, four presses reach 6, so the two after it make 7
    // and 8; with the directions cleared they bring no jog command.
    const ButtonCase cases[] = {
        {"slow left, then slow up: a diagonal",
         {},
         {left, up},
         {"SENDSLOWLEFT", "SENDSLOWUP"},
         "2",
         {1, 0, 1, 0}},
        {"right straight after left, no stop between",
         {left},
         {right},
         {"SENDSLOWRIGHT"},
         "2",
         {0, 1, 0, 0}},
        {"the same button again sends again", {down}, {down}, {"SENDSLOWDOWN"}, "2", {0, 0, 0, 1}},
        {"7 to 8 with left and down sends their fast commands",
         Then({left, down}, Times(5, faster)),
         {faster},
         {"SETROTORSPEED 8", "SENDFASTLEFT", "SENDFASTDOWN"},
         "8",
         {1, 0, 0, 1}},
        {"at 8 each > sends the active fast command again, without a speed",
         Then({right}, Times(6, faster)),
         {faster, faster},
         {"SENDFASTRIGHT", "SENDFASTRIGHT"},
         "8",
         {0, 1, 0, 0}},
        {"at 8 the directions are fast",
         Times(6, faster),
         {left, up, right},
         {"SENDFASTLEFT", "SENDFASTUP", "SENDFASTRIGHT"},
         "8",
         {0, 1, 1, 0}},
        {"8 to 7 with right and up sends their slow commands",
         Then(Times(6, faster), {right, up}),
         {slower},
         {"SETROTORSPEED 7", "SENDSLOWRIGHT", "SENDSLOWUP"},
         "7",
         {0, 1, 1, 0}},
        {"5 to 4 with a direction sends the speed alone",
         Then(Times(3, faster), {left}),
         {slower},
         {"SETROTORSPEED 4"},
         "4",
         {1, 0, 0, 0}},
        {"< at 1 sends nothing", {slower}, {slower}, {}, "1", {0, 0, 0, 0}},
        {"stop, then 7 to 8 sends no jog command",
         Then({left, up}, Times(4, faster)),
         {stop, faster, faster},
         {"SENDSTOP", "SETROTORSPEED 7", "SETROTORSPEED 8"},
         "8",
         {0, 0, 0, 0}},
        {"stop keeps the speed",
         Then(Times(2, faster), {left}),
         {stop},
         {"SENDSTOP"},
         "4",
         {0, 0, 0, 0}},
    };
    for (const ButtonCase& c : cases) {
        for (int resource : kJogDialogs) {
            SCOPED_TRACE(testing::Message() << c.what << " in dialog " << resource);
            std::vector<std::string> sent;
            std::string field;
            JogDirectionFlagSet flags{};
            RunJogDialog(resource, [&](ModalAccess& dialog) {
                Press(dialog, c.before);
                // Set after the preparing presses, which leaves their commands and those of the
                // set-up out of the comparison.
                const std::size_t mark = Mark();
                Press(dialog, c.pressed);
                sent = SentSince(mark);
                field = dialog.ItemText(IDC_JOG_SPEED);
                // Copied while the dialog is open, right after the presses, so that nothing done
                // on leaving can alter what is compared.
                flags = JogDirectionFlags;
                // Leaves the shared speed and direction flags as the presses made them. The next
                // round starts from that state and depends on its own set-up to clear it.
                dialog.PressEscape();
            });
            EXPECT_EQ(sent, c.sent);
            EXPECT_EQ(field, c.speedField);
            EXPECT_EQ(Flags(flags), c.flags);
        }
    }
}

// Each of the three, opened after a dialog that ended at speed 8 jogging left and up, starts
// at speed 2 with no direction: raising the speed to 8 then sends no jog command.
TEST_F(JogDialogTest, EachDialogStartsAgainAtSpeedTwoWithNoDirection) {
    for (int resource : kJogDialogs) {
        SCOPED_TRACE(resource);
        // Leaves the shared state as far from the defaults as possible: top speed and two active
        // directions.
        RunJogDialog(IDD_MOVE_ZEROPOINT, [](ModalAccess& dialog) {
            Press(dialog, Then(Times(6, IDC_JOG_FASTER), {IDC_JOG_LEFT, IDC_JOG_UP}));
            dialog.PressEscape();
        });
        // These guard the test itself. Without the leftover speed and flags, a dialog that reset
        // nothing would pass as well.
        ASSERT_EQ(JogSpeed, 8);
        ASSERT_EQ(Flags(JogDirectionFlags), (std::vector<int>{1, 0, 1, 0}));
        std::vector<int> flagsAtOpen;
        std::vector<std::string> sentAtOpen, sent;
        std::string field;
        const std::size_t opened = Mark();
        RunJogDialog(resource, [&](ModalAccess& dialog) {
            flagsAtOpen = Flags(JogDirectionFlags);
            field = dialog.ItemText(IDC_JOG_SPEED);
            sentAtOpen = SentSince(opened);
            const std::size_t mark = Mark();
            Press(dialog, Times(6, IDC_JOG_FASTER));  // back at 8: no direction to send
            // If left and up had survived, SENDFASTLEFT and SENDFASTUP would follow SETROTORSPEED
            // 8 here.
            sent = SentSince(mark);
            dialog.PressEscape();
        });
        EXPECT_EQ(flagsAtOpen, (std::vector<int>{0, 0, 0, 0}));
        EXPECT_EQ(field, "2");
        EXPECT_EQ(sentAtOpen, std::vector<std::string>{"SETROTORSPEED 2"});
        EXPECT_EQ(sent, (std::vector<std::string>{"SETROTORSPEED 3", "SETROTORSPEED 4",
                                                  "SETROTORSPEED 5", "SETROTORSPEED 6",
                                                  "SETROTORSPEED 7", "SETROTORSPEED 8"}));
    }
}

// The typed 7 stays in the field until a speed button rewrites it. The next speed is counted from
// the kept 2, so faster gives 3 and not 8.
TEST_F(JogDialogTest, TypedSpeedIsNeverRead) {
    std::vector<std::string> sent;
    std::string fieldAfterTyping, fieldAfterClick;
    RunJogDialog(IDD_MANUAL_CONTROL, [&](ModalAccess& dialog) {
        dialog.SetItemText(IDC_JOG_SPEED, "7");
        const std::size_t mark = Mark();
        dialog.Click(IDC_JOG_LEFT);
        fieldAfterTyping = dialog.ItemText(IDC_JOG_SPEED);
        dialog.Click(IDC_JOG_FASTER);
        fieldAfterClick = dialog.ItemText(IDC_JOG_SPEED);
        sent = SentSince(mark);
        dialog.PressEscape();
    });
    EXPECT_EQ(fieldAfterTyping, "7");
    EXPECT_EQ(fieldAfterClick, "3");
    EXPECT_EQ(sent, (std::vector<std::string>{"SENDSLOWLEFT", "SETROTORSPEED 3"}));
}

// One way of pressing Close. When jog is false the rotator stays at openedAt and jogTo is not
// used.
struct CloseCase {
    const char* what;
    int resource;
    RotatorSteps openedAt, zeroBefore;
    bool jog;
    RotatorSteps jogTo;
    std::vector<std::string> sent;
    RotatorSteps zeroAfter;
};

TEST_F(JogDialogTest, CloseStopsTheRotatorAndSetsTheZeroPoint) {
    // Set takes the position at Close as it is, so {7, 7} gives way to {300, 40}. Move adds the
    // distance to the old zero point: 50 + (1100 - 1000) is 150 and 10 + (150 - 200) is -40, so a
    // zero point may become negative.
    const CloseCase cases[] = {
        {"manual control only stops",
         IDD_MANUAL_CONTROL,
         {1000, 200},
         {50, 10},
         true,
         {1100, 150},
         {"SENDSLOWRIGHT", "SENDSTOP"},
         {50, 10}},
        {"set zeropoint takes the position at Close",
         IDD_SET_ZEROPOINT,
         {0, 0},
         {7, 7},
         true,
         {300, 40},
         {"SENDSLOWRIGHT", "SENDSTOP"},
         {300, 40}},
        {"move zeropoint adds the distance moved",
         IDD_MOVE_ZEROPOINT,
         {1000, 200},
         {50, 10},
         true,
         {1100, 150},
         {"SENDSLOWRIGHT", "SENDSTOP"},
         {150, -40}},
        {"move zeropoint without movement",
         IDD_MOVE_ZEROPOINT,
         {1000, 200},
         {50, 10},
         false,
         {1000, 200},
         {"SENDSTOP"},
         {50, 10}},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the dialog is built, since the move dialog takes its start position
        // in its constructor.
        PlaceRotor(c.openedAt);
        ZeroPoint = c.zeroBefore;
        std::vector<std::string> sent;
        const int result = RunJogDialog(c.resource, [&](ModalAccess& dialog) {
            // Inside the handler, so the SETROTORSPEED 2 of the set-up is not in the list.
            const std::size_t mark = Mark();
            if (c.jog) {
                dialog.Click(IDC_JOG_RIGHT);
                PlaceRotor(c.jogTo);  // where the rotator got to
            }
            dialog.Click(IDC_JOG_CLOSE);
            sent = SentSince(mark);
        });
        // Close counts as OK; the other ways out, tested further down, answer IDCANCEL.
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Steps(ZeroPoint), Steps(c.zeroAfter));
    }
}

// The start position is the rotator's own at construction, not the last polled one.
TEST_F(JogDialogTest, MoveZeropointStartsFromTheRotatorsPositionAtConstruction) {
    // Each possible start gives a different result. From the constructor's {1000, 200} to {1200,
    // 300} is {200, 100}; from the polled {5, 5} it would be {1195, 295}, and from the position at
    // set-up {190, 110}.
    PlaceRotor({1000, 200});
    LastRotatorPosition = {5, 5};
    ZeroPoint = {0, 0};
    ExpectModal([](ModalAccess& dialog) {
        PlaceRotor({1200, 300});
        dialog.Click(IDC_JOG_CLOSE);
    });
    // Built by hand instead of through RunJogDialog, because the rotator has to move between
    // construction and Execute.
    KulmoZeroMoveDialog dialog(nullptr, IDD_MOVE_ZEROPOINT);
    PlaceRotor({1010, 190});  // moved by the timer between construction and the set-up
    dialog.Execute();
    EXPECT_EQ(Steps(ZeroPoint), (std::vector<int>{200, 100}));
}

TEST_F(JogDialogTest, ZeroPointShiftWrapsInSixteenBits) {
    // The arguments are the old zero point, the start and the end. 32000 + 2000 is 34000, which
    // wraps to 34000 - 65536 = -31536; the second axis mirrors it, with -34000 becoming 31536.
    // Equal start and end leave the zero point as it was.
    EXPECT_EQ(Steps(ShiftedZeroPoint({32000, -32000}, {0, 2000}, {2000, 0})),
              (std::vector<int>{-31536, 31536}));
    EXPECT_EQ(Steps(ShiftedZeroPoint({-5, 5}, {100, 100}, {100, 100})), (std::vector<int>{-5, 5}));
}

// These endings leave out both halves of Close: no SENDSTOP goes out and the zero point stays,
// even in the two dialogs that would change it. The direction flag stays set too, until the next
// dialog's set-up clears it.
TEST_F(JogDialogTest, EscapeSystemCloseAndAltF4SkipTheCloseStep) {
    using End = void (*)(ModalAccess&);
    const std::pair<const char*, End> ends[] = {
        {"Esc", [](ModalAccess& d) { d.PressEscape(); }},
        {"system menu Close", [](ModalAccess& d) { d.SystemClose(); }},
        {"Alt+F4", [](ModalAccess& d) { d.PressAltF4(); }},
    };
    for (int resource : kJogDialogs) {
        for (auto [name, end] : ends) {
            SCOPED_TRACE(testing::Message() << name << " in dialog " << resource);
            PlaceRotor({1000, 200});
            ZeroPoint = {50, 10};
            std::vector<std::string> sent;
            bool endedByKey = false;
            const int result = RunJogDialog(resource, [&](ModalAccess& dialog) {
                const std::size_t mark = Mark();
                dialog.Click(IDC_JOG_LEFT);
                // The move makes a wrongly run Close step visible: setting would give {900, 200}
                // and moving {-50, 10} in place of {50, 10}.
                PlaceRotor({900, 200});
                end(dialog);
                endedByKey = !dialog.IsOpen();
                sent = SentSince(mark);
            });
            EXPECT_TRUE(endedByKey);
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(sent, std::vector<std::string>{"SENDSLOWLEFT"});  // left keeps moving
            EXPECT_EQ(Steps(ZeroPoint), (std::vector<int>{50, 10}));
            EXPECT_EQ(JogDirectionFlags.Left, 1);
        }
    }
}

// Focus starts on Close, Tab walks the template order, Space and Enter press the focused
// button, and Enter in the speed field presses the default button Close.
TEST_F(JogDialogTest, WorksByKeysAlone) {
    PlaceRotor({1000, 200});
    ZeroPoint = {0, 0};
    std::vector<int> focus;
    std::vector<std::string> sent;
    bool open = true;
    // Before the dialog opens, which is why the expected list begins with the set-up's
    // SETROTORSPEED 2.
    const std::size_t mark = Mark();
    const int result = RunJogDialog(IDD_SET_ZEROPOINT, [&](ModalAccess& dialog) {
        focus.push_back(dialog.FocusedId());
        // Nine steps visit the other eight controls and come back to Close, making ten entries
        // with the opening focus.
        for (int i = 0; i < 9; ++i) {
            dialog.PressTab();
            focus.push_back(dialog.FocusedId());
        }
        dialog.PressTab(true);  // back to ">"
        PressSpace(dialog);
        // Six steps back from ">": "<", Stop, Right, Down, Left and Up. A change in the template's
        // tab order would make this and the steps below press other buttons.
        for (int i = 0; i < 6; ++i) dialog.PressTab(true);  // "Up"
        dialog.PressEnter();
        dialog.PressTab();  // "Left"
        PressSpace(dialog);
        dialog.PressTab();
        dialog.PressTab();
        dialog.PressTab();  // "Stop"
        PressSpace(dialog);
        // Placed after Stop and before Close, so the zero point shows which moment the position
        // was read at.
        PlaceRotor({1040, 230});
        // The limit on the recorded entries ends the walk if the speed field cannot be reached;
        // Enter would then go to another control and the checks below would tell.
        while (dialog.FocusedId() != IDC_JOG_SPEED && focus.size() < 40) {
            dialog.PressTab();
            focus.push_back(dialog.FocusedId());
        }
        dialog.PressEnter();
        open = dialog.IsOpen();
    });
    // The first ten entries are the full round; the search for the speed field appended more
    // behind them.
    EXPECT_EQ(std::vector<int>(focus.begin(), focus.begin() + 10),
              (std::vector<int>{IDC_JOG_CLOSE, IDC_JOG_SPEED, IDC_JOG_UP, IDC_JOG_LEFT,
                                IDC_JOG_DOWN, IDC_JOG_RIGHT, IDC_JOG_STOP, IDC_JOG_SLOWER,
                                IDC_JOG_FASTER, IDC_JOG_CLOSE}));
    EXPECT_FALSE(open);
    EXPECT_EQ(result, IDOK);
    // The first SENDSTOP comes from the Stop button and the second from Close, which sends it
    // again although the directions are already cleared.
    EXPECT_EQ(SentSince(mark),
              (std::vector<std::string>{"SETROTORSPEED 2", "SETROTORSPEED 3", "SENDSLOWUP",
                                        "SENDSLOWLEFT", "SENDSTOP", "SENDSTOP"}));
    EXPECT_EQ(Steps(ZeroPoint), (std::vector<int>{1040, 230}));
}

TEST_F(JogDialogTest, Screenshots) {
    const std::pair<int, const char*> shots[] = {
        {IDD_MANUAL_CONTROL, "manual_control_dialog"},
        {IDD_SET_ZEROPOINT, "set_zeropoint_dialog"},
        {IDD_MOVE_ZEROPOINT, "move_zeropoint_dialog"},
    };
    // Grows by two per dialog, so the pictures show the speeds 3, 5 and 7 instead of the same
    // opening 2.
    int faster = 1;
    for (auto [resource, name] : shots) {
        std::string saved;
        RunJogDialog(resource, [&](ModalAccess& dialog) {
            Press(dialog, Times(faster, IDC_JOG_FASTER));
            // Puts the focus on Right for the picture without pressing it, so no direction is
            // sent; the bound ends the walk if the button is not reached.
            for (int i = 0; i < 10 && dialog.FocusedId() != IDC_JOG_RIGHT; ++i) dialog.PressTab();
            saved = kulmo_test::SaveScreenshot(dialog.Window(), name).toStdString();
            dialog.PressEscape();
        });
        EXPECT_FALSE(saved.empty()) << name;
        faster += 2;
    }
}

}  // namespace
