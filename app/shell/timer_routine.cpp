/*
 * Carries out one timer tick: the counter moves on, and a due track point goes to the rotator or
 * else the tick polls, redraws and writes the status bar. The counter spreads the work: head
 * points on even ticks, polling at remainder 1 of 4 and drawing at remainder 3, so polled values
 * are drawn two ticks later. A failed poll sets RotatorPort to 0, which stops polling and drawing
 * until the search in the status bar step finds a port again.
 */
#include "app/shell/timer_routine.h"

#include <string>

#include "app/data/program_state.h"
#include "app/display/display_window_state.h"
#include "app/display/display_windows.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_state.h"
#include "app/tracking/command_conditions.h"
#include "app/tracking/end_switch.h"
#include "app/tracking/moment.h"
#include "app/tracking/status_texts.h"
#include "app/tracking/step_conversion.h"
#include "app/tracking/track_schedule.h"
#include "platform/classlib/status_bar.h"
#include "platform/classlib/text_gadget.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/system/clock.h"
#include "rotorlib/azelcom.h"

namespace {

void AdvanceTickCounter() {
    // Wrapping at 10000 keeps the 16-bit counter from overflowing. The even values 10000 and 0
    // follow each other there, so the head point is looked at on two ticks running.
    TickCounter = TickCounter == 10000 ? 0 : static_cast<std::int16_t>(TickCounter + 1);
}

// Sends the head point when it is due; answers whether it did.
bool SendDueHeadPoint() {
    if (!TrackingActive() || TickCounter % 2 != 0) return false;
    const Moment now = ReadClockMoment();
    // Stale points are discarded within one tick until a head must wait or is sent. All are judged
    // against the one clock reading above.
    for (const TrackPoint* head = TrackSchedule.Head(); head != nullptr;
         head = TrackSchedule.Head()) {
        switch (ActionForHead(head->When(), now, SiteSettings.UpdateInterval)) {
            case HeadPointAction::Wait:
                return false;
            case HeadPointAction::Discard:
                TrackSchedule.PopHead();
                break;
            case HeadPointAction::Send: {
                // PopHead frees the point, so its angles are read first and `head` is not used
                // after it.
                RotatorSteps steps = DegreesToSteps(head->Azimuth, head->Elevation, ZeroPoint);
                GOTOPOS(steps.Horizontal, steps.Vertical);
                TrackSchedule.PopHead();
                return true;
            }
        }
    }
    return false;
}

void PollRotator() {
    if (TickCounter % 4 != 1 || RotatorPort == 0) return;
    MotorStatus = GETMOTORSTATUS();
    LastRotatorPosition.Horizontal = GETHORZPOS();
    LastRotatorPosition.Vertical = GETVERTPOS();
    SENDCOM(0x5A);
    READCOM();
    // The first reply value is dropped; only the second decides, with -1 taken as no answer. The
    // third is read only when there was one.
    if (READCOM() == -1) {
        // Cleared before the box opens: a message box keeps dispatching messages, and a nested
        // tick would otherwise poll again and open another box.
        RotatorPort = 0;
        MessageBox(nullptr, "No Response from Scanner !!!", "Error", MB_TASKMODAL | MB_ICONHAND);
        CLOSECOM();
    } else {
        READCOM();
    }
}

void RefreshDisplays() {
    if (TickCounter % 4 != 3 || RotatorPort == 0) return;
    if (AzimutWin* azimut = DisplayWindowState.Azimut.Object)
        UpdateAzimutMeter(azimut,
                          StepsToAzimuth(LastRotatorPosition.Horizontal, ZeroPoint.Horizontal));
    if (ElevWin* elevation = DisplayWindowState.Elevation.Object)
        UpdateElevationMeter(elevation,
                             StepsToElevation(LastRotatorPosition.Vertical, ZeroPoint.Vertical));
    if (StatusWin* status = DisplayWindowState.Status.Object)
        UpdateStatusLeds(status, static_cast<std::uint16_t>(MotorStatus));
}

void SearchRotator() {
    // A port whose rotator does not reach its end switches is given up again, which leaves it to a
    // later search. The drive holds up this tick for as many as 1200 failed polls.
    RotatorPort = static_cast<std::int8_t>(SCANNERTEST());
    if (RotatorPort == 0) return;
    if (!DriveToEndSwitches()) RotatorPort = 0;
}

std::string PositionFieldText() {
    // The next scheduled point takes precedence over the database's name, so the field shows where
    // the rotator goes next while tracking.
    if (const TrackPoint* head = TrackSchedule.Head())
        return TrackingText(CurrentSatelliteName, head->Azimuth, head->Elevation);
    if (SatelliteDatabase->Open)
        return DatabaseText(CurrentSatelliteName, SatelliteDatabase->FileName);
    return NoDatabaseText();
}

// Visits the fields from the first on and stops at the first gadget that is not a text field.
void WriteStatusBar() {
    if (FrameStatusBar == nullptr) return;
    for (TGadget* gadget = FrameStatusBar->FirstGadget(); gadget != nullptr;
         gadget = FrameStatusBar->NextGadget(*gadget)) {
        auto* field = dynamic_cast<TTextGadget*>(gadget);
        if (field == nullptr) return;
        if (field->GetId() == kStatusFieldTime) {
            PcTime now = ReadPcTime();
            field->SetText(TimeOfDayText(now.hour, now.minute, now.second).c_str());
        } else if (field->GetId() == kStatusFieldPosition) {
            field->SetText(PositionFieldText().c_str());
        } else if (field->GetId() == kStatusFieldPort) {
            // With 100 ms ticks this comes up about every five seconds. The search runs after the
            // text is set, so a port it finds first shows at the next write.
            const bool search = RotatorPort == 0 && TickCounter % 50 == 0;
            field->SetText(PortText(RotatorPort).c_str());
            if (search) SearchRotator();
        }
    }
}

}  // namespace

// With an interval of 1 the second bound is 30 s, so the 10 s limit decides: 10 s late is sent, 11
// s late is discarded. With an interval of 0 the bound is 0, and only the exact second is sent.
HeadPointAction ActionForHead(const Moment& head, const Moment& now, int updateInterval) {
    const long late = SecondsBetween(head, now);
    if (late < 0) return HeadPointAction::Wait;
    if (late == 0) return HeadPointAction::Send;
    if (late <= kMostSecondsLate && late < static_cast<long>(updateInterval) * 30L)
        return HeadPointAction::Send;
    return HeadPointAction::Discard;
}

void TimerTick() {
    // Comes first because the steps below test the new count.
    AdvanceTickCounter();
    if (SendDueHeadPoint()) return;
    PollRotator();
    RefreshDisplays();
    WriteStatusBar();
}

extern "C" void TIMERROUTINE(HWND, UINT, std::uint16_t, std::uint32_t) { TimerTick(); }
