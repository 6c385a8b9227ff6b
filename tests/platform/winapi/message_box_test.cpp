// Message boxes: buttons and answers, texts, owners.
#include "platform/winapi/dialogs/message_box.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "tests/support/modal_test_hook.h"

namespace {

// Runs message boxes without a user: each test queues a handler with ExpectModal and then calls
// MessageBox, which returns only when the box has ended. The handler works the open box through
// ModalAccess, and the answer comes back as the return value of MessageBox. What a handler copies
// into the test's local variables is checked after the call. Handlers are cleared before and after
// each test, so one left over cannot answer a box in the next.
class MessageBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { ClearModalHandlers(); }
    void TearDown() override {
        // Checked before the clearing below: a handler still waiting here means that an expected
        // box never opened.
        EXPECT_EQ(PendingModalHandlers(), 0);
        ClearModalHandlers();
    }
};

// One row of the table: the box to open, the buttons it must offer in this order, what the handler
// does to it, and the value MessageBox must return. An act that does nothing stands for a box
// nobody answers, for which IDCANCEL is expected.
struct AnswerCase {
    const char* name;
    UINT flags;
    std::vector<int> buttons;
    std::function<void(ModalAccess&)> act;
    int answer;
};

TEST_F(MessageBoxTest, EachButtonAndKeyGivesItsAnswer) {
    const AnswerCase cases[] = {
        {"OK", MB_OK, {IDOK}, [](ModalAccess& b) { b.Answer(IDOK); }, IDOK},
        {"Esc on OK alone", MB_OK, {IDOK}, [](ModalAccess& b) { b.PressEscape(); }, IDOK},
        {"OK of OK/Cancel", MB_OKCANCEL, {IDOK, IDCANCEL}, [](ModalAccess& b) { b.Ok(); }, IDOK},
        {"Cancel", MB_OKCANCEL, {IDOK, IDCANCEL}, [](ModalAccess& b) { b.Cancel(); }, IDCANCEL},
        {"Enter takes the first button",
         MB_OKCANCEL,
         {IDOK, IDCANCEL},
         [](ModalAccess& b) { b.PressEnter(); },
         IDOK},
        {"Enter takes the second default",
         MB_OKCANCEL | MB_DEFBUTTON2,
         {IDOK, IDCANCEL},
         [](ModalAccess& b) { b.PressEnter(); },
         IDCANCEL},
        {"Esc", MB_OKCANCEL, {IDOK, IDCANCEL}, [](ModalAccess& b) { b.PressEscape(); }, IDCANCEL},
        {"close button",
         MB_OKCANCEL,
         {IDOK, IDCANCEL},
         [](ModalAccess& b) { b.SystemClose(); },
         IDCANCEL},
        {"No", MB_YESNO, {IDYES, IDNO}, [](ModalAccess& b) { b.Answer(IDNO); }, IDNO},
        {"Yes",
         MB_YESNO | MB_ICONQUESTION,
         {IDYES, IDNO},
         [](ModalAccess& b) { b.Answer(IDYES); },
         IDYES},
        {"left open", MB_OKCANCEL, {IDOK, IDCANCEL}, [](ModalAccess&) {}, IDCANCEL},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Queued before the call, since MessageBox blocks until the box closes. Capturing c by
        // reference works because the handler runs within this same pass of the loop.
        ExpectModal([&](ModalAccess& box) {
            EXPECT_EQ(box.Kind(), ModalKind::MessageBox);
            EXPECT_EQ(box.Answers(), c.buttons);
            // The flags must arrive whole, with the icon and default-button bits as well as the
            // button set.
            EXPECT_EQ(box.Flags(), c.flags);
            c.act(box);
        });
        EXPECT_EQ(MessageBox(nullptr, "Text", "Caption", c.flags), c.answer);
    }
}

TEST_F(MessageBoxTest, ShowsItsTextWithLineBreaksAndItsCaption) {
    std::string text, caption;
    bool visible = false;
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        caption = box.Caption();
        // Read while the box is open, because the widget is only of use during the run.
        visible = box.Widget()->isVisible();
        // Saving an image does not create directories, so the path is made first.
        QDir().mkpath(QStringLiteral(KULMO_SCREENSHOT_DIR));
        box.Picture().save(QStringLiteral(KULMO_SCREENSHOT_DIR "/message_box_confirmation.png"));
        box.Ok();
    });
    // A box with no owner, as at start-up before any window exists; the text is Windows-1252.
    EXPECT_EQ(
        MessageBox(nullptr,
                   "Satellite-Data of 'AO-13' already exists.\r\n           Change them ? 5\xB0",
                   "Confirmation", MB_OKCANCEL),
        IDOK);
    EXPECT_TRUE(visible);
    // The CR LF of the input comes back as a single LF, while the run of spaces and the byte B0,
    // the degree sign in Windows-1252, come back unchanged.
    EXPECT_EQ(text, "Satellite-Data of 'AO-13' already exists.\n           Change them ? 5\xB0");
    EXPECT_EQ(caption, "Confirmation");
}

TEST_F(MessageBoxTest, TheStartUpErrorBoxIsTaskModalWithTheStopIcon) {
    UINT flags = 0;
    std::vector<int> buttons;
    ExpectModal([&](ModalAccess& box) {
        flags = box.Flags();
        buttons = box.Answers();
        QDir().mkpath(QStringLiteral(KULMO_SCREENSHOT_DIR));
        box.Picture().save(QStringLiteral(KULMO_SCREENSHOT_DIR "/message_box_error.png"));
        box.Ok();
    });
    EXPECT_EQ(MessageBox(nullptr, "Endswitches not found !!!", "Error", MB_TASKMODAL | MB_ICONHAND),
              IDOK);
    // MB_TASKMODAL is 0x2000 and MB_ICONHAND is 0x10. No button bits are given, which means MB_OK
    // (0), hence the single IDOK button below.
    EXPECT_EQ(flags, 0x2010u);
    EXPECT_EQ(buttons, std::vector<int>{IDOK});
    EXPECT_EQ(ModalRunCount() > 0, true);
}

}  // namespace
