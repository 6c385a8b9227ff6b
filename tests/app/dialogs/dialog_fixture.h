// Shared set-up of the dialog tests: the program's resources, a clean program-wide state with an
// open, empty database, and helpers to answer message boxes and read what dialogs show.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "app/data/program_state.h"
#include "app/shell/shell_state.h"
#include "app/shell/timer_routine.h"
#include "app/tracking/track_schedule.h"
#include "platform/winapi/message_box.h"
#include "platform/winapi/modal_test_hook.h"
#include "tests/support/application_test.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/fake_elements.h"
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
