// Shared set-up of the dialog tests: the program's resources, a clean program-wide state with an
// open, empty database, helpers to answer message boxes and read what dialogs show, and the
// fixture of the two-mode database editors.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/data/program_state.h"
#include "app/shell/shell_state.h"
#include "app/tracking/track_schedule.h"
#include "platform/classlib/dialog.h"
#include "platform/winapi/dialogs/message_box.h"
#include "tests/support/application_test.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/fake_elements.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/program_state_reset.h"
#include "tests/support/temp_folder.h"

class DialogTest : public ApplicationTest {
  protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        SatelliteDatabase->Open = 1;
        unexpectedRuns = UnexpectedModalRuns();
    }
    void TearDown() override {
        StopApp();
        EXPECT_EQ(PendingModalHandlers(), 0) << "a queued window did not open";
        EXPECT_EQ(UnexpectedModalRuns(), unexpectedRuns) << "a window opened unexpectedly";
        ApplicationTest::TearDown();
    }

    int unexpectedRuns = 0;
};

// A message box as the user saw it.
struct Box {
    std::string text, caption;
    UINT flags;
};

// Queues a handler for the next message box that records it and presses the answer's button.
inline void AnswerBox(std::vector<Box>& boxes, int answer) {
    ExpectModal([&boxes, answer](ModalAccess& box) {
        EXPECT_EQ(box.Kind(), ModalKind::MessageBox);
        boxes.push_back({box.Text(), box.Caption(), box.Flags()});
        box.Answer(answer);
    });
}

// Runs the dialog of that template modally, without a parent, with the handler acting in it;
// answers what Execute answered.
template <class Dialog>
int RunDialog(int resource, ModalHandler act) {
    ExpectModal(std::move(act));
    return ExecuteDialog<Dialog>(nullptr, resource);
}

// The ways out of a dialog other than OK, each as the user takes it.
// clang-format off
inline const std::pair<const char*, void (*)(ModalAccess&)> kWaysOutButOk[] = {
    {"Cancel", [](ModalAccess& d) { d.Click(IDCANCEL); }},
    {"Esc", [](ModalAccess& d) { d.PressEscape(); }},
    {"Close on the system menu", [](ModalAccess& d) { d.SystemClose(); }},
    {"Alt+F4", [](ModalAccess& d) { d.PressAltF4(); }},
};
// clang-format on

// Whether every control of ids is shown (visible true) or every one hidden (false).
template <typename Ids>
bool AllVisible(const ModalAccess& dialog, const Ids& ids, bool visible) {
    for (int id : ids)
        if (dialog.IsVisible(id) != visible) return false;
    return true;
}

// Presses Tab `steps` times and gives the control that had the focus after each; every one of
// them must be visible.
inline std::vector<int> TabWalk(ModalAccess& dialog, int steps) {
    std::vector<int> ids;
    for (int i = 0; i < steps; ++i) {
        dialog.PressTab();
        ids.push_back(dialog.FocusedId());
        EXPECT_TRUE(dialog.IsVisible(dialog.FocusedId())) << dialog.FocusedId();
    }
    return ids;
}

inline std::vector<std::string> Items(const ModalAccess& dialog, int id) {
    std::vector<std::string> items;
    for (int i = 0; i < dialog.ItemCount(id); ++i) items.push_back(dialog.ItemTextAt(id, i));
    return items;
}

// The satellites in database order: "NAME G <longitude>" or "NAME M <ten reals> <year>",
// numbers with 17 significant digits.
inline std::vector<std::string> SatelliteDump() {
    std::vector<std::string> out;
    for (const SatelliteRecord* s = SatelliteDatabase->Satellites; s != nullptr; s = s->Next) {
        char line[512];
        if (s->Longitude != nullptr) {
            std::snprintf(line, sizeof line, "%s G %.17g", s->Name, *s->Longitude);
        } else {
            const KeplerElements& e = *s->Elements;
            std::snprintf(line, sizeof line,
                          "%s M %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %d",
                          s->Name, e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee,
                          e.Inclination, e.Eccentricity, e.MeanMotion, e.Decay,
                          e.BallisticCoefficient, e.Bstar, e.EpochDay, e.EpochYear);
        }
        out.push_back(line);
    }
    return out;
}

inline std::vector<std::string> LocationDump() {
    std::vector<std::string> out;
    for (const LocationRecord* l = SatelliteDatabase->Locations; l != nullptr; l = l->Next) {
        char line[256];
        std::snprintf(line, sizeof line, "%s %.17g %.17g %.17g", l->Name, l->Longitude, l->Latitude,
                      l->Altitude);
        out.push_back(line);
    }
    return out;
}

inline void SaveDialogPicture(const ModalAccess& dialog, const char* name) {
    dialog.Picture().save(QString(KULMO_SCREENSHOT_DIR) + "/" + name + ".png");
}

// Tests of a database editor with a browse and an edit mode (the dialog Editor of template
// DialogId, its list ListId and its Close button CloseId; ModeOf names the mode it shows).
template <class Editor, int DialogId, int ListId, int CloseId,
          std::string (*ModeOf)(const ModalAccess&)>
class EditorTest : public DialogTest {
  protected:
    // Runs the editor: work acts in it; then the boxes it opens get the answers in order.
    // Afterwards the test reads the mode and the list as they were when work returned.
    int Run(const std::function<void(ModalAccess&)>& work, const std::vector<int>& answers = {}) {
        ExpectModal([&](ModalAccess& d) {
            work(d);
            mode = ModeOf(d);
            list = Items(d, ListId);
            // Close is hidden in edit mode: Esc ends the dialog there
            if (d.IsOpen() && d.IsVisible(CloseId)) d.Click(CloseId);
            if (d.IsOpen()) d.PressEscape();
        });
        for (int answer : answers) AnswerBox(boxes, answer);
        return ExecuteDialog<Editor>(nullptr, DialogId);
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const Box& b : boxes) texts.push_back(b.text);
        return texts;
    }

    std::vector<Box> boxes;
    std::string mode;
    std::vector<std::string> list;
};
