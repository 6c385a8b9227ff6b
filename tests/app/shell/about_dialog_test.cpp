/*
 * Checks the version texts of the program twice: first as ProjectRCVersion reads them from the
 * program module, then as the about box shows them. The first test needs no running application;
 * the second starts it and reads the dialog's items from a queued modal handler.
 */
#include "app/shell/about_dialog.h"

#include <gtest/gtest.h>

#include "app/shell/about_rules.h"
#include "app/shell/kulmo_app.h"
#include "platform/winapi/windows/timer.h"
#include "resources/resource_ids.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/window_helpers.h"

namespace {

class AboutTest : public ApplicationTest {};

TEST_F(AboutTest, VersionQueriesOfTheProgram) {
    ProjectRCVersion version(GetProgramModule());
    EXPECT_EQ(version.Translation(), 0x040704E4u);
    const char* text = nullptr;
    ASSERT_TRUE(version.QueryProductName(text));
    EXPECT_STREQ(text, "Kulmo");
    ASSERT_TRUE(version.QueryProductVersion(text));
    EXPECT_STREQ(text, "1.0");
    ASSERT_TRUE(version.QueryLegalCopyright(text));
    EXPECT_NE(std::string(text).find("Copyright"), std::string::npos);
    text = nullptr;
    EXPECT_FALSE(version.QuerySpecialBuild(text));
    EXPECT_EQ(text, nullptr);
}

TEST_F(AboutTest, AboutBoxShowsNameVersionAndCopyright) {
    StartApp();
    std::string caption, version, legal, special;
    // Must be queued before CmAbout, which opens the dialog. The texts are copied out before Ok
    // ends it, and checked afterwards.
    ExpectModal([&](ModalAccess& dialog) {
        caption = dialog.Caption();
        version = dialog.ItemText(IDC_ABOUT_VERSION);
        legal = dialog.ItemText(IDC_ABOUT_COPYRIGHT);
        special = dialog.ItemText(IDC_ABOUT_SPECIAL_BUILD);
        dialog.Picture().save(QString(KULMO_SCREENSHOT_DIR) + "/about_box.png");
        dialog.Ok();
    });
    app->CmAbout();
    EXPECT_EQ(caption, "Information About Kulmo");
    EXPECT_EQ(version, "Kulmo Version 1.0");
    EXPECT_NE(legal.find("Copyright"), std::string::npos);
    EXPECT_EQ(special, "");
}

}  // namespace
