// Shared set-up of the rotator dialogs' tests: the program's resources, the stand-in rotator
// present at port 5 and a clean program-wide state; the commands the rotator received.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "app/data/program_state.h"
#include "app/rotor/jog_rules.h"
#include "app/shell/shell_state.h"
#include "app/tracking/track_schedule.h"
#include "resources/resource_ids.h"
#include "tests/support/application_test.h"
#include "tests/support/fake_azelcom.h"
#include "tests/support/fake_elements.h"
#include "tests/support/modal_test_hook.h"
#include "tests/support/program_state_reset.h"
#include "tests/support/temp_folder.h"

class RotorDialogTest : public ApplicationTest {
  protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        RotatorPort = 5;
    }

    // The commands received from the given count of commands on.
    static std::vector<std::string> SentSince(std::size_t mark) {
        const auto& calls = TheFakeRotor().calls;
        return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(mark, calls.size())),
                calls.end()};
    }
    static std::size_t Mark() { return TheFakeRotor().calls.size(); }
    static void PlaceRotor(RotatorSteps at) {
        TheFakeRotor().horizontal = at.Horizontal;
        TheFakeRotor().vertical = at.Vertical;
    }
};

inline std::vector<int> Steps(RotatorSteps s) { return {s.Horizontal, s.Vertical}; }

inline std::vector<int> Flags(const JogDirectionFlagSet& f) {
    return {f.Left, f.Right, f.Up, f.Down};
}

// Space, as the user presses it, on the dialog's focused control.
inline void PressSpace(ModalAccess& dialog) {
    QWidget* focus = dialog.Widget() != nullptr ? dialog.Widget()->focusWidget() : nullptr;
    if (focus != nullptr) QTest::keyClick(focus, Qt::Key_Space);
}
