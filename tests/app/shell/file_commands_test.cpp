// File New, Open, Save and Save As through the application's handlers.
#include <gtest/gtest.h>

#include "app/shell/database_commands.h"
#include "app/shell/kulmo_app.h"
#include "platform/winapi/windows/timer.h"
#include "tests/app/shell/shell_fixture.h"

namespace {

// The application object is made but InitInstance is not called here, so the cases call the
// handlers directly and answer their dialogs through queued functions. Every case begins with
// sats.sdb on disk and its bytes in original, while loading it into SatelliteDatabase is left to
// OpenWithSample or to the Open command under test.
class FileCommandsTest : public ApplicationTest {
  public:
    using ApplicationTest::app;  // for the cases' functions
    void SetUp() override {
        ApplicationTest::SetUp();
        app = std::make_unique<kulmoApp>();
        WriteSampleDatabase("sats.sdb");
        original = ReadWholeFile("sats.sdb");
    }
    // Loads past the file dialog. The name is set here because the saves checked afterwards must
    // land in sats.sdb; several cases then set Open themselves, after the load.
    void OpenWithSample() {
        SatelliteDatabase->Load("sats.sdb");
        SatelliteDatabase->FileName = "sats.sdb";
    }
    int SatelliteCount() const {
        int n = 0;
        for (auto* s = SatelliteDatabase->Satellites; s != nullptr; s = s->Next) ++n;
        return n;
    }
    void ExpectFileDialogChoosing(const std::string& name, std::string* caption = nullptr,
                                  std::string* offered = nullptr) {
        // The handler runs later, inside the command, when this function has returned, so it
        // captures by copy. The caption and offered pointers still lead to the caller's strings,
        // which must live until the command is done; a null pointer skips that reading.
        ExpectModal([=](ModalAccess& dialog) {
            EXPECT_EQ(dialog.Kind(), ModalKind::FileDialog);
            if (caption) *caption = dialog.Caption();
            if (offered) *offered = dialog.OfferedFileName();
            dialog.ChooseFile(name);
        });
    }
    void ExpectFileDialogCancelled() {
        ExpectModal([](ModalAccess& dialog) { dialog.Cancel(); });
    }

    std::string original;
};

TEST_F(FileCommandsTest, FileDataStartsWithTheDatabaseFilter) {
    EXPECT_EQ(app->FileData.Flags, 6u);
    EXPECT_STREQ(app->FileData.FileName, "");
}

TEST_F(FileCommandsTest, NewSavesAnOpenDatabaseFirst) {
    OpenWithSample();
    // EXTRA exists only in memory, so finding it in the file proves that New saved before it
    // emptied the lists.
    SatelliteDatabase->AddGeoSatellite("EXTRA", 1.0);
    app->CmFileNew();
    EXPECT_NE(ReadWholeFile("sats.sdb").find("EXTRA"), std::string::npos);
    EXPECT_EQ(SatelliteDatabase->Open, 1);
    EXPECT_EQ(SatelliteDatabase->FileName, "new.sdb");
    EXPECT_EQ(SatelliteDatabase->Satellites, nullptr);
    EXPECT_EQ(SatelliteDatabase->Locations, nullptr);
}

TEST_F(FileCommandsTest, NewWithoutAnOpenDatabaseSavesNothing) {
    app->CmFileNew();
    EXPECT_FALSE(std::filesystem::exists("new.sdb"));
    EXPECT_EQ(SatelliteDatabase->Open, 1);
}

TEST_F(FileCommandsTest, OpenReadsTheChosenFile) {
    std::string caption;
    ExpectFileDialogChoosing("sats.sdb", &caption);
    app->CmFileOpen();
    EXPECT_EQ(caption, "Open Satellite-Database");
    EXPECT_EQ(SatelliteCount(), 2);
    EXPECT_EQ(SatelliteDatabase->Open, 1);
    // Searched for and not compared, so the check holds for a bare name as well as for a full
    // path.
    EXPECT_NE(SatelliteDatabase->FileName.find("sats.sdb"), std::string::npos);
}

TEST_F(FileCommandsTest, OpenSavesAnOpenDatabaseBeforeReadingTheChosenOne) {
    WriteSampleDatabase("other.sdb");
    OpenWithSample();
    SatelliteDatabase->Open = 1;
    SatelliteDatabase->AddGeoSatellite("EXTRA", 1.0);
    ExpectFileDialogChoosing("other.sdb");
    app->CmFileOpen();
    EXPECT_NE(ReadWholeFile("sats.sdb").find("EXTRA"), std::string::npos);
    EXPECT_EQ(SatelliteCount(), 2);  // the chosen file only, nothing of the one before
    EXPECT_EQ(SatelliteDatabase->FindSatellite("EXTRA"), nullptr);

    // without an open database nothing is written
    SatelliteDatabase->Clear();
    OpenWithSample();
    SatelliteDatabase->Open = 0;
    SatelliteDatabase->AddGeoSatellite("EXTRA", 1.0);
    // Read anew and not compared with original: the first half has already saved EXTRA into this
    // file.
    const std::string before = ReadWholeFile("sats.sdb");
    ExpectFileDialogChoosing("other.sdb");
    app->CmFileOpen();
    EXPECT_EQ(ReadWholeFile("sats.sdb"), before);
}

TEST_F(FileCommandsTest, OpenOfAMissingFileGivesAnOpenEmptyDatabaseUnderThatName) {
    ExpectFileDialogChoosing("absent.sdb");
    app->CmFileOpen();
    EXPECT_EQ(SatelliteDatabase->Satellites, nullptr);
    EXPECT_EQ(SatelliteDatabase->Open, 1);
    EXPECT_NE(SatelliteDatabase->FileName.find("absent.sdb"), std::string::npos);
}

TEST_F(FileCommandsTest, CancelledOpenEmptiesButKeepsNameAndFlag) {
    // Both values are tried, because a command that simply set the flag to a constant would pass
    // one round and fail the other.
    const uint8_t flags[] = {0, 1};
    for (uint8_t open : flags) {
        SatelliteDatabase->Clear();
        OpenWithSample();
        SatelliteDatabase->Open = open;
        ExpectFileDialogCancelled();
        app->CmFileOpen();
        EXPECT_EQ(SatelliteDatabase->Satellites, nullptr);
        EXPECT_EQ(SatelliteDatabase->FileName, "sats.sdb");
        EXPECT_EQ(SatelliteDatabase->Open, open);
    }
}

TEST_F(FileCommandsTest, TheOpenDialogOffersTheNameChosenLast) {
    // A start value that neither check accepts, so a handler that never ran cannot pass for an
    // empty offer.
    std::string offered = "unset";
    ExpectFileDialogChoosing("sats.sdb", nullptr, &offered);
    app->CmFileOpen();
    EXPECT_EQ(offered, "");
    ExpectFileDialogChoosing("sats.sdb", nullptr, &offered);
    app->CmFileOpen();
    EXPECT_NE(offered.find("sats.sdb"), std::string::npos);
}

// After a cancelled Open the database is empty while its file still holds the satellites:
// the saves that run by themselves must not write the empty database over the file.
TEST_F(FileCommandsTest, NoSatelliteIsLostAfterACancelledOpen) {
    // The steps capture nothing and receive the fixture as FileCommandsTest&, which is why app is
    // made public there: the test class derived from the fixture could not reach a protected
    // member through that type.
    struct Case {
        const char* what;
        std::function<void(FileCommandsTest&)> then;
    } cases[] = {
        {"File New", [](FileCommandsTest& t) { t.app->CmFileNew(); }},
        {"File Open cancelled again",
         [](FileCommandsTest& t) {
             t.ExpectFileDialogCancelled();
             t.app->CmFileOpen();
         }},
        {"closing", [](FileCommandsTest& t) { t.app->CanClose(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        OpenWithSample();
        SatelliteDatabase->Open = 1;
        ExpectFileDialogCancelled();
        app->CmFileOpen();
        c.then(*this);
        // The file is written once, in SetUp, so original stays the right answer in every round as
        // long as none of the steps saves.
        EXPECT_EQ(ReadWholeFile("sats.sdb"), original);
    }
}

TEST_F(FileCommandsTest, AfterACancelledOpenAnExplicitSaveOrNewContentIsWritten) {
    OpenWithSample();
    SatelliteDatabase->Open = 1;
    ExpectFileDialogCancelled();
    app->CmFileOpen();
    // One added satellite is enough for the save in CanClose to write again, although the list had
    // been emptied by the cancelled Open.
    SatelliteDatabase->AddGeoSatellite("NEW", 5.0);
    app->CanClose();
    EXPECT_NE(ReadWholeFile("sats.sdb").find("NEW"), std::string::npos);

    SatelliteDatabase->Clear();
    OpenWithSample();
    ExpectFileDialogCancelled();
    app->CmFileOpen();
    app->CmFileSave();  // the user asked for it
    EXPECT_EQ(ReadWholeFile("sats.sdb").find("AO-10"), std::string::npos);
}

TEST_F(FileCommandsTest, SaveAsWritesUnderTheChosenName) {
    OpenWithSample();
    SatelliteDatabase->Open = 1;
    std::string caption;
    std::vector<std::string> filters;
    ExpectModal([&](ModalAccess& dialog) {
        caption = dialog.Caption();
        filters = dialog.Filters();
        dialog.ChooseFile("copy.sdb");
    });
    app->CmFileSaveAs();
    EXPECT_EQ(caption, "Save Satellite-Database As");
    ASSERT_FALSE(filters.empty());
    EXPECT_NE(filters[0].find("*.sdb"), std::string::npos);
    EXPECT_EQ(ReadWholeFile("copy.sdb"), original);
    EXPECT_NE(SatelliteDatabase->FileName.find("copy.sdb"), std::string::npos);
}

TEST_F(FileCommandsTest, FailedSavesReportAndChangeNothing) {
    OpenWithSample();
    SatelliteDatabase->Open = 1;
    SatelliteDatabase->FileName = "missing/x.sdb";  // no such folder
    std::string text, caption;
    std::vector<int> answers;
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        caption = box.Caption();
        answers = box.Answers();
        box.Answer(IDOK);
    });
    app->CmFileSave();
    EXPECT_EQ(text, "Database could not be saved");
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(answers, std::vector<int>{IDOK});

    SatelliteDatabase->FileName = "sats.sdb";
    // Emptied so that the second check cannot pass on the text of the first box.
    text.clear();
    // Two modals follow one another in CmFileSaveAs, and the handlers are used up in the order
    // queued: first the dialog with a name in a missing folder, then the error box.
    ExpectModal([](ModalAccess& dialog) { dialog.ChooseFile("missing/y.sdb"); });
    ExpectModal([&](ModalAccess& box) {
        text = box.Text();
        box.Answer(IDOK);
    });
    app->CmFileSaveAs();
    EXPECT_EQ(text, "Database could not be saved");
    // Save As takes the new name only once the file is written; otherwise the next save would go
    // to a path that has just failed.
    EXPECT_EQ(SatelliteDatabase->FileName, "sats.sdb");
    EXPECT_EQ(ReadWholeFile("sats.sdb"), original);
}

}  // namespace
