/*
 * Builds the main window, drives the rotator to its start position, reads the settings and routes
 * menu and tool bar commands to the code that carries them out. The constructor prepares the
 * file-dialog data and InitMainWindow does the start-up work in a fixed order. After that, control
 * arrives through the response table: a Cm method acts, a Ce method tells whether a command is
 * available. Much of the state lives in globals, such as RotatorPort, SiteSettings and
 * FrameStatusBar, and not in the application object. Closing passes through CanClose, which saves
 * the database, and then the destructor.
 */
#include "app/shell/kulmo_app.h"

#include <unistd.h>

#include <cstring>

#include "app/data/program_state.h"
#include "app/data/settings_file.h"
#include "app/dialogs/choose_satellite_dialog.h"
#include "app/dialogs/local_settings_dialog.h"
#include "app/dialogs/location_editor_dialog.h"
#include "app/dialogs/satellite_editor_dialog.h"
#include "app/dialogs/system_time_dialog.h"
#include "app/dialogs/visible_satellites_dialog.h"
#include "app/display/display_window_state.h"
#include "app/display/window_commands.h"
#include "app/rotor/goto_dialog.h"
#include "app/rotor/jog_dialogs.h"
#include "app/shell/about_dialog.h"
#include "app/shell/database_commands.h"
#include "app/shell/file_dialog_data.h"
#include "app/shell/help.h"
#include "app/shell/import_commands.h"
#include "app/shell/main_frame.h"
#include "app/shell/shell_state.h"
#include "app/shell/startup_window.h"
#include "app/shell/timer_routine.h"
#include "app/tracking/command_conditions.h"
#include "app/tracking/end_switch.h"
#include "app/tracking/status_texts.h"
#include "app/tracking/tracking_commands.h"
#include "platform/classlib/button_gadget.h"
#include "platform/classlib/control_bar.h"
#include "platform/classlib/gdi_objects.h"
#include "platform/classlib/menu_descr.h"
#include "platform/classlib/status_bar.h"
#include "platform/classlib/text_gadget.h"
#include "platform/help/win_help.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/windows/timer.h"
#include "resources/resource_ids.h"
#include "rotorlib/azelcom.h"

namespace {

// Finds the owner for message boxes: the client window, or the frame when it has no client.
// Without a main window the result is null, which gives a box without an owner.
HWND ClientHandle(TApplication& app) {
    TFrameWindow* frame = app.GetMainWindow();
    if (frame == nullptr) return nullptr;
    TWindow* client = frame->GetClientWindow();
    return client != nullptr ? client->GetHandle() : frame->GetHandle();
}

HWND MainHandle(TApplication& app) {
    return app.GetMainWindow() != nullptr ? app.GetMainWindow()->GetHandle() : nullptr;
}

// The command number serves twice, as the button's bitmap resource and as its id, so a new button
// needs a bitmap under its command's number. It starts disabled and not pressed. The bar owns a
// gadget once it is inserted, which is why nothing here deletes it.
void AddButton(TControlBar& bar, int command) {
    bar.Insert(
        *new TButtonGadget(command, command, TButtonGadget::Command, false, TButtonGadget::Up));
}

void AddSeparator(TControlBar& bar, int pixels) { bar.Insert(*new TSeparatorGadget(pixels)); }

// A field wide enough for the widest texts the timer writes into it.
void AddStatusField(TStatusBar& bar, int id, unsigned chars, std::vector<std::string> widest) {
    auto* field = new TTextGadget(id, TGadget::Recessed, TTextGadget::Center, chars);
    // The list came in by value and is not used again, so it is moved on and not copied.
    field->SetWidestTexts(std::move(widest));
    bar.Insert(*field);
}

}  // namespace

// For example, 3 (maximised) and 2 (minimised with activation) both give 1, while a hidden start
// stays hidden.
int AdjustShowCommand(int showCommand) {
    return showCommand == SW_HIDE || showCommand == SW_SHOWMINNOACTIVE ? showCommand
                                                                       : SW_SHOWNORMAL;
}

// clang-format off
DEFINE_RESPONSE_TABLE1(kulmoApp, TApplication)
    EV_COMMAND(CM_FILE_NEW, CmFileNew),
    EV_COMMAND_ENABLE(CM_FILE_NEW, CeFileNew),
    EV_COMMAND(CM_FILE_OPEN, CmFileOpen),
    EV_COMMAND_ENABLE(CM_FILE_OPEN, CeFileOpen),
    EV_COMMAND(CM_FILE_SAVE, CmFileSave),
    EV_COMMAND_ENABLE(CM_FILE_SAVE, CeFileSave),
    EV_COMMAND(CM_FILE_SAVE_AS, CmFileSaveAs),
    EV_COMMAND_ENABLE(CM_FILE_SAVE_AS, CeFileSaveAs),
    EV_COMMAND(CM_IMPORT_AMSAT, CmImportAmsat),
    EV_COMMAND_ENABLE(CM_IMPORT_AMSAT, CeImport),
    EV_COMMAND(CM_IMPORT_TWO_LINE, CmImportTwoLine),
    EV_COMMAND_ENABLE(CM_IMPORT_TWO_LINE, CeImport),
    EV_COMMAND(CM_SATELLITE_DATA, CmSatelliteData),
    EV_COMMAND_ENABLE(CM_SATELLITE_DATA, CeSatelliteData),
    EV_COMMAND(CM_GEOGRAPHICAL_DATA, CmGeographicalData),
    EV_COMMAND_ENABLE(CM_GEOGRAPHICAL_DATA, CeGeographicalData),
    EV_COMMAND(CM_TRACKING_START, CmTrackingStart),
    EV_COMMAND_ENABLE(CM_TRACKING_START, CeTrackingStart),
    EV_COMMAND(CM_TRACKING_STOP, CmTrackingStop),
    EV_COMMAND_ENABLE(CM_TRACKING_STOP, CeTrackingStop),
    EV_COMMAND(CM_VISIBLE_SATELLITES, CmVisibleSatellites),
    EV_COMMAND_ENABLE(CM_VISIBLE_SATELLITES, CeVisibleSatellites),
    EV_COMMAND(CM_CHOOSE_SATELLITE, CmChooseSatellite),
    EV_COMMAND_ENABLE(CM_CHOOSE_SATELLITE, CeChooseSatellite),
    EV_COMMAND(CM_MANUAL_CONTROL, CmManualControl),
    EV_COMMAND_ENABLE(CM_MANUAL_CONTROL, CeRotorDialog),
    EV_COMMAND(CM_MOVE_TO_POSITION, CmMoveToPosition),
    EV_COMMAND_ENABLE(CM_MOVE_TO_POSITION, CeRotorDialog),
    EV_COMMAND(CM_SET_ZEROPOINT, CmSetZeropoint),
    EV_COMMAND_ENABLE(CM_SET_ZEROPOINT, CeRotorDialog),
    EV_COMMAND(CM_MOVE_ZEROPOINT, CmMoveZeropoint),
    EV_COMMAND_ENABLE(CM_MOVE_ZEROPOINT, CeMoveZeropoint),
    EV_COMMAND(CM_SET_SYSTEMTIME, CmSetSystemtime),
    EV_COMMAND_ENABLE(CM_SET_SYSTEMTIME, CeSetSystemtime),
    EV_COMMAND(CM_LOCAL_OPTIONS, CmLocalOptions),
    EV_COMMAND_ENABLE(CM_LOCAL_OPTIONS, CeLocalOptions),
    EV_COMMAND(CM_WINDOW_AZIMUT, CmToggleAzimut),
    EV_COMMAND_ENABLE(CM_WINDOW_AZIMUT, CeWindowCommand),
    EV_COMMAND(CM_WINDOW_ELEVATION, CmToggleElevation),
    EV_COMMAND_ENABLE(CM_WINDOW_ELEVATION, CeWindowCommand),
    EV_COMMAND(CM_WINDOW_STATUS, CmToggleStatus),
    EV_COMMAND_ENABLE(CM_WINDOW_STATUS, CeWindowCommand),
    EV_COMMAND(CM_HELP_CONTENTS, CmContents),
    EV_COMMAND(CM_HELP_ON_HELP, CmHelpOnHelp),
    EV_COMMAND(CM_ABOUT, CmAbout),
    EV_WM_INITMENU,
END_RESPONSE_TABLE;
// clang-format on

kulmoApp::kulmoApp() : TApplication(kApplicationName) {
    // True here only when there is no settings file yet. An existing file stays protected until
    // InitMainWindow has read it; otherwise a start-up that fails earlier would replace the user's
    // settings with values that were never loaded.
    settingsFileMayBeWritten_ = ::access(kSettingsFileName, F_OK) != 0;
    // File Open counts on these two values, so code that borrows FileData for another kind of file
    // has to put them back.
    FileData.Flags = kFileDialogFlags;
    FileData.SetFilter(kDatabaseFilter);
}

// Also runs when an exception leaves Run, so the flag set during start-up decides here whether the
// file is written.
kulmoApp::~kulmoApp() {
    if (RotatorPresent()) CLOSECOM();
    if (settingsFileMayBeWritten_) WriteSettingsFile(kSettingsFileName);
}

// The save is tried even when the base class refuses to close, but a save that works does not turn
// that refusal into consent.
bool kulmoApp::CanClose() {
    const bool answer = TApplication::CanClose();
    if (!DatabaseOpen()) return answer;
    if (SaveDatabaseBeforeReplacing(ClientHandle(*this))) {
        // Forgets an earlier failure, so that the next one counts as the first again.
        failedCloseSave_.reset();
        return answer;
    }
    // The program stays open so that the database can still be saved elsewhere (Save As); a
    // second close with the database as it was ends it.
    const std::uint64_t unsaved = DatabaseFingerprint();
    // An empty failedCloseSave_ equals no fingerprint, so a first failure refuses the close. If 5
    // was stored and the next close fails at 5 too, the program may end; if an edit has made it 9,
    // the close is refused and 9 is stored. The comparison has to come before the assignment, or
    // it would always be true.
    const bool again = failedCloseSave_ == unsaved;
    failedCloseSave_ = unsaved;
    return answer && again;
}

// The order of the steps matters: the status bar exists before the timer starts, the port is known
// before the rotator is driven, and the defaults are in place before the settings file is read.
void kulmoApp::InitMainWindow() {
    // 1. Show command.
    nCmdShow = AdjustShowCommand(nCmdShow);

    // 2. The frame with its icon, menu, accelerators, tool bar and status bar.
    auto* frame = new SDIDecFrame(nullptr, GetName(), nullptr, true, nullptr);
    // Wide enough for the whole tool bar.
    frame->Attr.W = 860;
    frame->Attr.H = 520;
    frame->SetIcon(this, IDI_KULMO);
    frame->AssignMenu(IDM_MAIN);
    frame->Attr.AccelTable = IDA_MAIN;
    SetupSpeedBar(frame);
    auto* statusBar = new TStatusBar(frame, TGadget::Recessed, 0);
    // The fields stand in the order of insertion, not in the order of their ids 20002, 20000 and
    // 20001. The numbers 18, 6 and 11 are widths in characters.
    AddStatusField(*statusBar, kStatusFieldPosition, 18, WidestPositionTexts());
    AddStatusField(*statusBar, kStatusFieldTime, 6, WidestTimeTexts());
    AddStatusField(*statusBar, kStatusFieldPort, 11, WidestPortTexts());
    // The frame's destructor sets this shared pointer back to null, so its users have to allow for
    // null.
    FrameStatusBar = statusBar;
    frame->Insert(*statusBar, TDecoratedFrame::Bottom);
    // From here on ClientHandle and MainHandle can find the frame; before this call both give
    // null.
    SetMainWindow(frame);
    frame->SetMenuDescr(TMenuDescr(IDM_MAIN));

    // 3. The rotator.
    RotatorPort = static_cast<std::int8_t>(SCANNERTEST());

    // 4. The one timer, without an owner; never killed.
    ProgramTimerId = SetTimer(nullptr, 0, kTimerPeriodMs, TIMERROUTINE);

    // 5. Drive the rotator to its end switches.
    if (RotatorPresent()) {
        // The motor status is read after this call returns, because it is the state at the end of
        // the drive that tells whether the switches were reached.
        DriveToEndSwitches();
        if (!IsEndSwitchStatus(GETMOTORSTATUS())) {
            // With no owner given, MB_TASKMODAL keeps the thread's other top-level windows from
            // taking input while the box is up. A failed search does not end the start-up: the
            // steps below still run.
            MessageBox(nullptr, "Endswitches not found !!!", "Error", MB_TASKMODAL | MB_ICONHAND);
            RotatorPort = 0;
        }
    }

    // 6. State.
    DisplayWindowState.Azimut.State = DisplayNotCreated;
    DisplayWindowState.Elevation.State = DisplayNotCreated;
    DisplayWindowState.Status.State = DisplayNotCreated;
    ZeroPoint = {0, 0};
    LastRotatorPosition = {0, 0};
    MotorStatus = GETMOTORSTATUS();

    // 7. and 8. Site defaults, then the settings file.
    SiteSettings = DefaultSiteSettings;
    // The reading changes only the values whose lines it finds, so SiteSettings must hold the
    // defaults by now: a file with only Updatetime=5 in its block leaves the default longitude and
    // latitude in place.
    const SettingsFileLoad settings =
        LoadSettingsFile(kSettingsFileName, ReportStartupDatabaseLoad);
    // Replaces the constructor's provisional value with the result of the reading, so that the
    // destructor does not write over a file that was read only in part.
    settingsFileMayBeWritten_ = settings.MayBeWritten;
    // An empty text means there is nothing to tell, and no box appears.
    if (const std::string text = SettingsFileMessage(kSettingsFileName, settings); !text.empty())
        MessageBox(nullptr, text.c_str(), "Error", MB_OK);

    // 9. Help contents, at every start.
    ShowHelp(this, MainHandle(*this), kHelpFileName, HELP_INDEX, 0);

    // 10. The start-up window has done its work.
    if (StartupWindow != nullptr && StartupWindow->IsWindow()) StartupWindow->Destroy();
}

// Gadgets stand from left to right in the order of these calls, so moving a line moves its button.
void kulmoApp::SetupSpeedBar(TDecoratedFrame* frame) {
    auto* bar = new TControlBar(frame, TGadgetWindow::Horizontal, new TGadgetWindowFont(10));
    AddButton(*bar, CM_EXIT);
    AddSeparator(*bar, 4);
    AddButton(*bar, CM_FILE_NEW);
    AddButton(*bar, CM_FILE_OPEN);
    AddButton(*bar, CM_FILE_SAVE);
    AddSeparator(*bar, 7);
    AddButton(*bar, CM_SATELLITE_DATA);
    AddButton(*bar, CM_GEOGRAPHICAL_DATA);
    AddSeparator(*bar, 7);
    AddButton(*bar, CM_TRACKING_START);
    AddButton(*bar, CM_TRACKING_STOP);
    AddButton(*bar, CM_CHOOSE_SATELLITE);
    AddSeparator(*bar, 7);
    AddButton(*bar, CM_MANUAL_CONTROL);
    AddButton(*bar, CM_MOVE_TO_POSITION);
    AddButton(*bar, CM_SET_ZEROPOINT);
    AddButton(*bar, CM_MOVE_ZEROPOINT);
    AddSeparator(*bar, 7);
    AddButton(*bar, CM_SET_SYSTEMTIME);
    AddButton(*bar, CM_LOCAL_OPTIONS);
    AddSeparator(*bar, 7);
    // These three buttons are not made here: WindowButtons must already point to them. The bar
    // holds them only for a time, as the frame's destructor takes them out again before the bar
    // goes.
    bar->Insert(*WindowButtons.Azimut);
    bar->Insert(*WindowButtons.Elevation);
    bar->Insert(*WindowButtons.Status);
    AddSeparator(*bar, 15);
    AddButton(*bar, CM_HELP_CONTENTS);
    // Hints appear when the mouse enters a button, without a press.
    bar->SetHintMode(TGadgetWindow::EnterHints);
    frame->Insert(*bar, TDecoratedFrame::Top);
}

// File

void kulmoApp::CmFileNew() { NewDatabase(ClientHandle(*this)); }

void kulmoApp::CmFileOpen() {
    if (DatabaseOpen()) SaveDatabaseBeforeReplacing(ClientHandle(*this));
    EmptyDatabaseForOpen();
    // The dialog works on FileData itself, so it starts from the name that an earlier File Open or
    // import left there.
    TFileOpenDialog dialog(GetMainWindow(), FileData, 0, "Open Satellite-Database");
    // Both ways out end in FinishOpenDatabase, because EmptyDatabaseForOpen has already run: it
    // gets the chosen name after OK and nullptr after any other result.
    if (dialog.Execute() == IDOK)
        FinishOpenDatabase(FileData.FileName, ClientHandle(*this));
    else
        FinishOpenDatabase(nullptr);
}

void kulmoApp::CmFileSave() { SaveDatabase(ClientHandle(*this)); }

void kulmoApp::CmFileSaveAs() {
    // Separate data keeps a name chosen for saving out of the next File Open dialog.
    TOpenSaveDialog::TData data(kFileDialogFlags, kDatabaseFilter);
    TFileSaveDialog dialog(GetMainWindow(), data, 0, "Save Satellite-Database As");
    if (dialog.Execute() == IDOK) SaveDatabaseAs(ClientHandle(*this), data.FileName);
}

// New and Open share one condition. Save and Save As use another, which also governs the imports
// and the two database editors, so a change to it reaches them all.
void kulmoApp::CeFileNew(TCommandEnabler& ce) { ce.Enable(NewOrOpenAvailable()); }
void kulmoApp::CeFileOpen(TCommandEnabler& ce) { ce.Enable(NewOrOpenAvailable()); }
void kulmoApp::CeFileSave(TCommandEnabler& ce) { ce.Enable(DatabaseCommandAvailable()); }
void kulmoApp::CeFileSaveAs(TCommandEnabler& ce) { ce.Enable(DatabaseCommandAvailable()); }

void kulmoApp::CmImportAmsat() {
    // The two import commands differ only in the format they hand on; dialog, storing and reports
    // are common code.
    ImportElementFile(GetMainWindow(), ClientHandle(*this), FileData, ElementFileFormat::Amsat);
}

void kulmoApp::CmImportTwoLine() {
    ImportElementFile(GetMainWindow(), ClientHandle(*this), FileData, ElementFileFormat::TwoLine);
}

// The response table names this method for both imports, so they are enabled and disabled
// together.
void kulmoApp::CeImport(TCommandEnabler& ce) { ce.Enable(DatabaseCommandAvailable()); }

// Satellite Tracking

void kulmoApp::CmTrackingStart() {
    HWND owner = ClientHandle(*this);
    // The lambda holds a copy of the handle and no reference to the local variable. StartTracking
    // supplies only text and caption and need not know the owner.
    StartTracking([owner](const char* text, const char* caption) {
        MessageBox(owner, text, caption, MB_OK);
    });
}

void kulmoApp::CmTrackingStop() { StopTracking(); }
void kulmoApp::CeTrackingStart(TCommandEnabler& ce) { ce.Enable(TrackingStartAvailable()); }
void kulmoApp::CeTrackingStop(TCommandEnabler& ce) { ce.Enable(TrackingStopAvailable()); }

// Help

void kulmoApp::CmContents() { ShowHelp(this, MainHandle(*this), kHelpFileName, HELP_INDEX, 0); }

void kulmoApp::CmHelpOnHelp() {
    // HELP_HELPONHELP asks for the instructions on using the help system itself, not for a page
    // about this program.
    ShowHelp(this, MainHandle(*this), kHelpFileName, HELP_HELPONHELP, 0);
}

// The parent is the frame, whereas the dialogs further down get the client window.
void kulmoApp::CmAbout() { ExecuteDialog<kulmoAboutDlg>(GetMainWindow(), IDD_ABOUT); }

// Window

namespace {
TWindow* ClientWindow(TApplication& app) {
    // Unlike ClientHandle, this does not fall back to the frame: without a client window the
    // result is null.
    return app.GetMainWindow() != nullptr ? app.GetMainWindow()->GetClientWindow() : nullptr;
}
}  // namespace

// The client window is looked up at each command and not stored, so no pointer to it can go stale
// here.
void kulmoApp::CmToggleAzimut() { CmToggleAzimutWindow(ClientWindow(*this)); }
void kulmoApp::CmToggleElevation() { CmToggleElevationWindow(ClientWindow(*this)); }
void kulmoApp::CmToggleStatus() { CmToggleStatusWindow(ClientWindow(*this)); }
// Three commands share this method, so ce is passed on whole and not reduced to one condition.
void kulmoApp::CeWindowCommand(TCommandEnabler& ce) { EnableWindowCommand(ce); }

// Tools: the rotator dialogs, with the client window as parent.

void kulmoApp::CmManualControl() {
    // The dialog class and the resource id belong together, here and in the calls below: change
    // them only as a pair.
    ExecuteDialog<KulmoManuellControlDialog>(ClientWindow(*this), IDD_MANUAL_CONTROL);
}
void kulmoApp::CmMoveToPosition() { ExecuteDialog<GotoDialog>(ClientWindow(*this), IDD_GOTO); }
void kulmoApp::CmSetZeropoint() {
    ExecuteDialog<KulmoZeroSetDialog>(ClientWindow(*this), IDD_SET_ZEROPOINT);
}
void kulmoApp::CmMoveZeropoint() {
    ExecuteDialog<KulmoZeroMoveDialog>(ClientWindow(*this), IDD_MOVE_ZEROPOINT);
}
void kulmoApp::CeRotorDialog(TCommandEnabler& ce) { ce.Enable(RotorDialogAvailable()); }
// Move Zeropoint has its own condition, so its state can differ from that of the other three
// rotator dialogs.
void kulmoApp::CeMoveZeropoint(TCommandEnabler& ce) { ce.Enable(MoveZeropointAvailable()); }

// Window menu: check marks in the order Elevation, Azimut, Status, for the shown windows.

void kulmoApp::EvInitMenu(HMENU menu) { SetWindowCheckMarks(menu); }

// Settings

void kulmoApp::CmSetSystemtime() {
    ExecuteDialog<SystimeDlg>(ClientWindow(*this), IDD_SYSTEM_TIME);
}
void kulmoApp::CmLocalOptions() {
    ExecuteDialog<LokaleDialog>(ClientWindow(*this), IDD_LOCAL_SETTINGS);
}

// Both settings dialogs depend on the same condition.
void kulmoApp::CeSetSystemtime(TCommandEnabler& ce) { ce.Enable(SettingsDialogAvailable()); }
void kulmoApp::CeLocalOptions(TCommandEnabler& ce) { ce.Enable(SettingsDialogAvailable()); }

// Satellite choice and the database editors, with the client window as parent

void kulmoApp::CmVisibleSatellites() {
    ExecuteDialog<AktivSatDialog>(ClientWindow(*this), IDD_VISIBLE_SATELLITES);
}
void kulmoApp::CmChooseSatellite() {
    ExecuteDialog<ChoosSatellitDialog>(ClientWindow(*this), IDD_CHOOSE_SATELLITE);
}
void kulmoApp::CmSatelliteData() {
    ExecuteDialog<SatEditDialog>(ClientWindow(*this), IDD_SATELLITE_EDIT);
}
void kulmoApp::CmGeographicalData() {
    ExecuteDialog<LocationEditDlg>(ClientWindow(*this), IDD_LOCATION_EDIT);
}
// The two satellite dialogs have a condition each, while the editors below need what Save needs.
void kulmoApp::CeVisibleSatellites(TCommandEnabler& ce) { ce.Enable(VisibleSatellitesAvailable()); }
void kulmoApp::CeChooseSatellite(TCommandEnabler& ce) { ce.Enable(ChooseSatelliteAvailable()); }
void kulmoApp::CeSatelliteData(TCommandEnabler& ce) { ce.Enable(DatabaseCommandAvailable()); }
void kulmoApp::CeGeographicalData(TCommandEnabler& ce) { ce.Enable(DatabaseCommandAvailable()); }
