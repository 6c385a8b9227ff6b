// The program entry: the start-up window, then the application.
#include <exception>

#include "app/shell/kulmo_app.h"
#include "app/shell/shell_state.h"
#include "app/shell/startup_window.h"
#include "platform/classlib/owl_main.h"
#include "platform/classlib/xmsg.h"
#include "platform/winapi/dialogs/message_box.h"
#include "platform/winapi/system/resources.h"
#include "resources/kulmo_resources.h"

int OwlMain(int, char*[]) {
    // Registers the resources only when no program instance is set, and before the first window is
    // made.
    if (GetProgramInstance() == nullptr) RegisterModuleResources(KulmoResources());

    StartupWindow = new Startupwindow(nullptr, "Init");
    StartupWindow->Create();
    StartupWindow->Show(SW_SHOW);
    // Paints at once; otherwise the window could stay blank until messages are handled.
    StartupWindow->UpdateWindow();

    try {
        int result;
        {
            // The inner block destroys the application, and so writes the settings, before the
            // result is returned or an error box appears.
            kulmoApp app;
            result = app.Run();
        }
        return result;
    } catch (xmsg& failure) {
        MessageBox(nullptr, failure.why().c_str(), "Exception", MB_OK);
        return -1;
    } catch (std::exception& failure) {
        MessageBox(nullptr, failure.what(), "Exception", MB_OK);
        return -1;
    }
}
