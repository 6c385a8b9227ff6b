#include "tests/support/application_test.h"

#include "platform/winapi/resources.h"
#include "platform/winapi/timer.h"
#include "resources/kulmo_resources.h"

void EnsureProgramResources() {
    if (GetProgramInstance() == nullptr) RegisterModuleResources(KulmoResources());
}

void ApplicationTest::SetUp() {
    EnsureProgramResources();
    ProgramStateTest::SetUp();
}

void ApplicationTest::TearDown() {
    StopApp();
    ProgramStateTest::TearDown();
}

void ApplicationTest::StartApp() {
    app = std::make_unique<kulmoApp>();
    app->InitInstance();
}

void ApplicationTest::StopApp() {
    app.reset();
    if (ProgramTimerId != 0) KillTimer(nullptr, ProgramTimerId);
    ProgramTimerId = 0;
}

bool ApplicationTest::Enabled(UINT command) const {
    TCommandEnabler ce(command);
    Frame()->RouteCommandEnable(ce);
    return ce.GetEnabled();
}

TControlBar* ApplicationTest::ToolBar() const {
    for (TWindow* child : Frame()->Children())
        if (auto* bar = dynamic_cast<TControlBar*>(child)) return bar;
    return nullptr;
}
