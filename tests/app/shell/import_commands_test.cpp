// File Import Amsat and Two-Line Elements through the application's handlers, the file dialog
// and the boxes, with small element files in the working folder.
#include "app/shell/import_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/data/file_reading.h"
#include "app/shell/file_dialog_data.h"
#include "app/shell/kulmo_app.h"
#include "platform/winapi/dialogs/message_box.h"
#include "tests/app/shell/shell_fixture.h"
#include "tests/support/element_files.h"
#include "tests/support/window_helpers.h"

namespace {

// Mean motion of a stored elliptical-orbit satellite; -1 when geosynchronous or absent.
double MeanMotionOf(const char* name) {
    // Both pointers are tested before the read. An imported set has a mean motion above zero, so
    // -1 cannot be taken for one.
    const SatelliteRecord* s = SatelliteDatabase->FindSatellite(name);
    return s != nullptr && s->Elements != nullptr ? s->Elements->MeanMotion : -1;
}

int SatelliteCount() {
    int n = 0;
    for (auto* s = SatelliteDatabase->Satellites; s != nullptr; s = s->Next) ++n;
    return n;
}

// What one box showed and how it was answered.
struct Box {
    std::string text, caption;
    UINT flags = 0;
    std::vector<int> answers;
};

// The application object without its main window, and an open database "sats.sdb".
class ImportCommandsTest : public ApplicationTest {
  protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        app = std::make_unique<kulmoApp>();
        SatelliteDatabase->Open = 1;
        SatelliteDatabase->FileName = "sats.sdb";
    }
    void Import(ElementFileFormat format) {
        if (format == ElementFileFormat::Amsat)
            app->CmImportAmsat();
        else
            app->CmImportTwoLine();
    }
    // The file dialog of an import: what it shows, then the file chosen (empty: Cancel).
    void ExpectFileDialog(const std::string& choose) {
        // The handler runs inside the import, after this function has returned, so choose is
        // captured by copy and what the dialog shows goes into members, to be checked once the
        // import is back.
        ExpectModal([this, choose](ModalAccess& dialog) {
            dialogKind = dialog.Kind();
            caption = dialog.Caption();
            filters = dialog.Filters();
            offered = dialog.OfferedFileName();
            if (choose.empty())
                dialog.Cancel();
            else
                dialog.ChooseFile(choose);
        });
    }
    // Queues the answer to one box. Boxes are appended in the order they appear, so boxes.size()
    // is also the number shown, and a case that expects boxes in several rounds clears the list in
    // each.
    void ExpectBox(int answer) {
        ExpectModal([this, answer](ModalAccess& box) {
            boxes.push_back({box.Text(), box.Caption(), box.Flags(), box.Answers()});
            box.Answer(answer);
        });
    }
    // The data File Open runs on after the import, and the filter it shows.
    void ExpectDatabaseFilterBack() {
        EXPECT_EQ(app->FileData.Flags, 6u);
        EXPECT_EQ(app->FileData.Filter, kDatabaseFilter);
        std::vector<std::string> shown;
        // Cancelling File Open empties the database, as the cancelled Open cases of
        // FileCommandsTest show, so this check has to come after those on stored satellites.
        ExpectModal([&](ModalAccess& dialog) {
            shown = dialog.Filters();
            dialog.Cancel();
        });
        app->CmFileOpen();
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown[0].find("*.sdb"), std::string::npos) << shown[0];
    }

    // Starts as a kind the import must not show, so the check fails if the dialog handler never
    // ran.
    ModalKind dialogKind = ModalKind::Dialog;
    std::string caption, offered;
    std::vector<std::string> filters;
    std::vector<Box> boxes;
};

TEST_F(ImportCommandsTest, EachImportStoresItsSetsFromTheChosenFile) {
    struct Case {
        ElementFileFormat format;
        const char* caption;
        std::string content;
        // The names as stored, without blanks: "NOAA 15" is found as "NOAA15" and "ISS (ZARYA)" as
        // "ISS(ZARYA)".
        std::vector<const char*> names;
    } cases[] = {
        {ElementFileFormat::Amsat,
         "Import Satellite-Data (Amsat-Format)",
         kAmsatTwoSets,
         {"AO-13", "RS-12"}},
        {ElementFileFormat::TwoLine,
         "Import Satellite-Data (Two-Line Elements)",
         ThreeLineSet("ISS (ZARYA)") + ThreeLineSet("NOAA 15"),
         {"ISS(ZARYA)", "NOAA15"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        SatelliteDatabase->Clear();
        // a name chosen before is not offered: the import empties it
        std::strcpy(app->FileData.FileName, "sats.sdb");
        WriteWholeFile("elements.txt", c.content);
        ExpectFileDialog("elements.txt");
        Import(c.format);
        EXPECT_EQ(dialogKind, ModalKind::FileDialog);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(offered, "");
        // The import shows its own filter while its dialog runs; ExpectDatabaseFilterBack below
        // checks that the database filter is in place again.
        EXPECT_EQ(filters, std::vector<std::string>{"All Files(*.*) (*)"});
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(SatelliteCount(), int(c.names.size()));
        for (const char* name : c.names) EXPECT_GT(MeanMotionOf(name), 0) << name;
        // the chosen path stays in the data and the next File Open offers it
        EXPECT_NE(std::string(app->FileData.FileName).find("elements.txt"), std::string::npos);
        ExpectDatabaseFilterBack();
    }
    EXPECT_EQ(UnexpectedModalRuns(), 0);
}

TEST_F(ImportCommandsTest, ANameClashIsAskedAndAnsweredPerSet) {
    struct Case {
        const char* what;
        std::string content;
        std::vector<int> answers;  // one per box, in order
        double meanMotion;         // of ISS afterwards
        int satellites;
    } cases[] = {
        {"clash answered OK: the set replaces the satellite",
         ThreeLineSet("ISS"),
         {IDOK},
         15.72125391,
         2},
        {"clash answered Cancel: the old satellite stays", ThreeLineSet("ISS"), {IDCANCEL}, -1, 2},
        {"two sets of one name ask twice; the last answered OK wins",
         ThreeLineSet("ISS") + ThreeLineSet("ISS"),
         {IDCANCEL, IDOK},
         15.72125391,
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        // The old ISS is geosynchronous, so MeanMotionOf gives -1 until an import replaces it:
        // Cancel leaves -1, OK gives 15.72125391. ASTRA clashes with nothing and keeps the count
        // at 2 in both outcomes.
        SatelliteDatabase->AddGeoSatellite("ISS", 19.2);
        SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
        boxes.clear();
        WriteWholeFile("iss.txt", c.content);
        ExpectFileDialog("iss.txt");
        for (int answer : c.answers) ExpectBox(answer);
        app->CmImportTwoLine();
        ASSERT_EQ(boxes.size(), c.answers.size());
        for (const Box& box : boxes) {
            EXPECT_EQ(box.text,
                      "Satellite-Data of 'ISS' already exists.\n           Change them ?");
            EXPECT_EQ(box.caption, "Confirmation");
            // The low four bits of the flags hold the button set; icon and modality bits lie above
            // them.
            EXPECT_EQ(box.flags & 0x0F, MB_OKCANCEL);
            EXPECT_EQ(box.answers, (std::vector<int>{IDOK, IDCANCEL}));
        }
        EXPECT_NEAR(MeanMotionOf("ISS"), c.meanMotion, 1e-9);
        EXPECT_EQ(SatelliteCount(), c.satellites);
        // A handler left over would mean that fewer boxes came than sets clashed, and it would
        // answer the next dialog instead.
        EXPECT_EQ(PendingModalHandlers(), 0);
        ExpectDatabaseFilterBack();
    }
}

// The database starts without NEW, so the first set is stored silently; the second is then
// compared with the one just stored. The import therefore has to store set by set, not collect the
// whole file first.
TEST_F(ImportCommandsTest, TwoSetsOfOneNewNameAskOnceForTheSecond) {
    WriteWholeFile("twice.txt", ThreeLineSet("NEW") + ThreeLineSet("NEW"));
    ExpectFileDialog("twice.txt");
    ExpectBox(IDOK);
    app->CmImportTwoLine();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Satellite-Data of 'NEW' already exists.\n           Change them ?");
    EXPECT_EQ(SatelliteCount(), 1);
}

TEST_F(ImportCommandsTest, NothingChangesWhenNoFileIsRead) {
    // On Unix a folder can often be opened for reading and fails only at the first read, so the
    // folder case takes another way than the absent file.
    struct Case {
        const char* what;
        ElementFileFormat format;
        std::string choose;  // empty: Cancel in the file dialog
    } cases[] = {
        {"Cancel, Amsat", ElementFileFormat::Amsat, ""},
        {"Cancel, two-line", ElementFileFormat::TwoLine, ""},
        {"a file that cannot be opened", ElementFileFormat::TwoLine, "absent.txt"},
        {"a folder", ElementFileFormat::Amsat, "help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
        std::strcpy(app->FileData.FileName, "sats.sdb");
        const int runs = ModalRunCount();
        ExpectFileDialog(c.choose);
        Import(c.format);
        EXPECT_EQ(ModalRunCount(), runs + 1);  // the file dialog alone
        EXPECT_EQ(SatelliteCount(), 1);
        EXPECT_EQ(SatelliteDatabase->Open, 1);
        EXPECT_EQ(SatelliteDatabase->FileName, "sats.sdb");
        // The import empties the offered name before the dialog, and Cancel leaves it empty; after
        // a chosen file the path stays in the data, so only the cancelled rounds are checked.
        if (c.choose.empty()) {
            EXPECT_STREQ(app->FileData.FileName, "");
        }
        ExpectDatabaseFilterBack();
    }
}

TEST_F(ImportCommandsTest, SetsWithNamesTheFileCannotCarryAreSkippedAndCounted) {
    // A name of three blanks counts as empty. In the second case "[A]", the blank name and "[B"
    // make 3 skipped sets, and OK-1 is the 1 stored; only a "[" at the start matters, so "A[1]"
    // goes in.
    struct Case {
        const char* what;
        std::string content;
        const char* text;  // of the one "Error" box; null: no box
        int stored;
    } cases[] = {
        {"one skipped", ThreeLineSet("[BRACKET]") + ThreeLineSet("GOOD"),
         "1 set was not imported: its satellite name is empty or begins with \"[\".", 1},
        {"three skipped",
         ThreeLineSet("[A]") + ThreeLineSet("   ") + ThreeLineSet("OK-1") + ThreeLineSet("[B"),
         "3 sets were not imported: their satellite names are empty or begin with \"[\".", 1},
        {"a bracket inside a name is fine", ThreeLineSet("A[1]"), nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        boxes.clear();
        WriteWholeFile("names.txt", c.content);
        ExpectFileDialog("names.txt");
        // Queued only when a box is due: an unused handler would answer the File Open at the end
        // of the round.
        if (c.text != nullptr) ExpectBox(IDOK);
        app->CmImportTwoLine();
        if (c.text != nullptr) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.text);
            EXPECT_EQ(boxes[0].caption, "Error");
            EXPECT_EQ(boxes[0].answers, std::vector<int>{IDOK});
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(SatelliteCount(), c.stored);
        ExpectDatabaseFilterBack();
    }
    EXPECT_EQ(UnexpectedModalRuns(), 0);
}

TEST_F(ImportCommandsTest, Screenshots) {
    app->InitInstance();
    kulmo_test::RunLoopFor(100);
    // A satellite of the same name makes the confirmation box appear, which the second handler
    // pictures before it answers.
    SatelliteDatabase->AddGeoSatellite("ISS", 1.0);
    WriteWholeFile("iss.txt", ThreeLineSet("ISS"));
    ExpectModal([](ModalAccess& dialog) {
        dialog.Picture().save(QString(KULMO_SCREENSHOT_DIR) + "/import_file_dialog.png");
        dialog.ChooseFile("iss.txt");
    });
    ExpectModal([](ModalAccess& box) {
        box.Picture().save(QString(KULMO_SCREENSHOT_DIR) + "/import_confirmation.png");
        box.Answer(IDOK);
    });
    app->CmImportTwoLine();
    EXPECT_GT(MeanMotionOf("ISS"), 0);
}

// A read error part way through: the sets read before it are kept, and the user is told.
TEST_F(ImportCommandsTest, AReadErrorPartWayIsReported) {
    std::string file;
    for (int i = 0; i < 2000; ++i) file += ThreeLineSet("SAT-" + std::to_string(i));
    WriteWholeFile("many.txt", file);  // several read blocks
    // A captureless lambda can use a static without capturing it. The assignment below matters
    // when the case is run again in one process, since the initialiser runs only once.
    static int calls = 0;
    calls = 0;
    const ReadSeam previous = SetReadSeam([](int fd, void* buffer, std::size_t size) {
        // The first read passes real data on, the second fails: the sets of the first block are
        // stored and the rest lost, hence a count above 0 and below 2000.
        if (++calls == 2) {
            errno = EIO;
            return ssize_t(-1);
        }
        return ::read(fd, buffer, size);
    });
    ExpectFileDialog("many.txt");
    ExpectBox(IDOK);
    Import(ElementFileFormat::TwoLine);
    // Put back before the first ASSERT, which would leave the function on failure and keep the
    // failing reader in place for later cases.
    SetReadSeam(previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kImportReadErrorText);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_GT(SatelliteCount(), 0);
    EXPECT_LT(SatelliteCount(), 2000);
    ExpectDatabaseFilterBack();
}

}  // namespace
