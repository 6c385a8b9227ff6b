// The application object: start-up, the main window's set-up, the command table and shut-down.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/classlib/application.h"
#include "platform/classlib/command_enabler.h"
#include "platform/classlib/decorated_frame.h"
#include "platform/classlib/file_dialog.h"

inline constexpr const char* kApplicationName = "Kulmo Version 1.0";

// 0 and 7 (shown minimised without activation) stay; any other show command becomes 1.
int AdjustShowCommand(int showCommand);

class kulmoApp : public TApplication {
  public:
    kulmoApp();
    ~kulmoApp() override;

    // Saves an open database. A save that fails keeps the program open, unless the close before
    // failed over the same, unchanged database.
    bool CanClose() override;
    void InitMainWindow() override;

    void SetupSpeedBar(TDecoratedFrame* frame);

    // The file-dialog data of File Open and the imports.
    TOpenSaveDialog::TData FileData;

    // File
    void CmFileNew();
    void CmFileOpen();
    void CmFileSave();
    void CmFileSaveAs();
    void CeFileNew(TCommandEnabler& ce);
    void CeFileOpen(TCommandEnabler& ce);
    void CeFileSave(TCommandEnabler& ce);
    void CeFileSaveAs(TCommandEnabler& ce);
    void CmImportAmsat();
    void CmImportTwoLine();
    void CeImport(TCommandEnabler& ce);
    // Edit
    void CmSatelliteData();
    void CmGeographicalData();
    void CeSatelliteData(TCommandEnabler& ce);
    void CeGeographicalData(TCommandEnabler& ce);
    // Satellite Tracking
    void CmTrackingStart();
    void CmTrackingStop();
    void CeTrackingStart(TCommandEnabler& ce);
    void CeTrackingStop(TCommandEnabler& ce);
    void CmVisibleSatellites();
    void CmChooseSatellite();
    void CeVisibleSatellites(TCommandEnabler& ce);
    void CeChooseSatellite(TCommandEnabler& ce);
    // Settings
    void CmSetSystemtime();
    void CmLocalOptions();
    void CeSetSystemtime(TCommandEnabler& ce);
    void CeLocalOptions(TCommandEnabler& ce);
    // Tools
    void CmManualControl();
    void CmMoveToPosition();
    void CmSetZeropoint();
    void CmMoveZeropoint();
    void CeRotorDialog(TCommandEnabler& ce);  // Manual Control, Move to Position, Set Zeropoint
    void CeMoveZeropoint(TCommandEnabler& ce);
    // Help
    void CmContents();
    void CmHelpOnHelp();
    void CmAbout();
    // Window
    void CmToggleAzimut();
    void CmToggleElevation();
    void CmToggleStatus();
    void CeWindowCommand(TCommandEnabler& ce);
    // Window menu check marks
    void EvInitMenu(HMENU menu);

    DECLARE_RESPONSE_TABLE(kulmoApp);

  private:
    // What the database held when a close failed to save it; empty after a save that worked.
    std::optional<std::uint64_t> failedCloseSave_;
    // Whether the end of the program may write the settings file: not over one that was read
    // only in part, or not at all because the start-up failed before it.
    bool settingsFileMayBeWritten_ = true;
};
