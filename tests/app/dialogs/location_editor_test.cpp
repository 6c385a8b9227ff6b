/*
 * Drives the location editor dialog with clicks, typed text and keys, and compares what it shows
 * with what ends up in the global SatelliteDatabase. A test fills the database, hands Run a script
 * for the open dialog and the answers for the message boxes in the order they appear, and then
 * checks the recorded mode, list and boxes. Stored records are compared as text lines, so Place
 * has to write them exactly as LocationDump does. The database outlives a single Run, so tests
 * that loop clear it before each round.
 */
#include <cstring>

#include "app/dialogs/location_editor_dialog.h"
#include "resources/resource_ids.h"
#include "tests/app/dialogs/dialog_fixture.h"

namespace {

std::string Place(const char* name, double longitude, double latitude, double altitude) {
    char line[256];
    std::snprintf(line, sizeof line, "%s %.17g %.17g %.17g", name, longitude, latitude, altitude);
    return line;
}

// The question must match the dialog's text character by character, including the line break and
// the spaces that indent its second line.
std::string ReplaceText(const char* name) {
    return std::string("Geographical Data of '") + name +
           "' already exists.\n           Change them ?";
}
std::string DeleteText(const char* name) {
    return std::string("Do You really Want to Delete the geographical Data of '") + name + "' ?";
}

// The two sets of controls that swap places. A control added to the dialog has to be entered in
// the set it belongs to, or Mode does not notice when it is shown at the wrong time.
const int kBrowseSet[] = {IDC_LOCEDIT_CLOSE, IDC_LOCEDIT_NEW, IDC_LOCEDIT_EDIT, IDC_LOCEDIT_DELETE};
const int kEditGroup[] = {IDC_LOCEDIT_FRAME,
                          IDC_LOCEDIT_NAME_LABEL,
                          IDC_LOCEDIT_LONGITUDE_LABEL,
                          IDC_LOCEDIT_LATITUDE_LABEL,
                          IDC_LOCEDIT_ALTITUDE_LABEL,
                          IDC_LOCEDIT_LONGITUDE_UNIT,
                          IDC_LOCEDIT_LATITUDE_UNIT,
                          IDC_LOCEDIT_ALTITUDE_UNIT,
                          IDC_LOCEDIT_LONGITUDE,
                          IDC_LOCEDIT_LATITUDE,
                          IDC_LOCEDIT_ALTITUDE,
                          IDC_LOCEDIT_NAME,
                          IDC_LOCEDIT_OK,
                          IDC_LOCEDIT_CANCEL};

// Names the state from visibility alone. A mode counts just when its whole set is visible and the
// other set is wholly hidden, so a switch that forgets a single control gives "mixed". The list
// has to stay visible in both modes.
std::string Mode(const ModalAccess& d) {
    if (!d.IsVisible(IDC_LOCEDIT_LIST)) return "mixed";
    if (AllVisible(d, kBrowseSet, true) && AllVisible(d, kEditGroup, false)) return "browse";
    if (AllVisible(d, kBrowseSet, false) && AllVisible(d, kEditGroup, true)) return "edit";
    return "mixed";
}

// The base class receives Mode as a template argument, so Mode has to be declared before this
// class.
class LocationEditorTest : public EditorTest<LocationEditDlg, IDD_LOCATION_EDIT, IDC_LOCEDIT_LIST,
                                             IDC_LOCEDIT_CLOSE, Mode> {
  protected:
    // The longitude has five decimals where the dialog shows three, so a record that went through
    // the edit fields (12.346) can be told from an untouched one (12.34567).
    void Home() { SatelliteDatabase->AddLocation("HOME", 12.34567, 51.2, 100.0); }
};

// The entry is a position in the list, which is sorted by name, not the order in which the records
// were added.
void Edit(ModalAccess& d, int entry) {
    d.Select(IDC_LOCEDIT_LIST, entry);
    d.Click(IDC_LOCEDIT_EDIT);
}

TEST_F(LocationEditorTest, NewAndEditFillTheFields) {
    Home();
    SatelliteDatabase->AddLocation("BERLIN", 13.4, 52.52, 34.0);
    struct Seen {
        std::string mode, name, longitude, latitude, altitude;
        int focus;
    };
    // The snapshots are taken while the dialog is open and compared after it has closed, because
    // its controls can no longer be read then.
    std::vector<Seen> seen;
    std::string caption;
    auto look = [&](ModalAccess& d) {
        seen.push_back({Mode(d), d.ItemText(IDC_LOCEDIT_NAME), d.ItemText(IDC_LOCEDIT_LONGITUDE),
                        d.ItemText(IDC_LOCEDIT_LATITUDE), d.ItemText(IDC_LOCEDIT_ALTITUDE),
                        d.FocusedId()});
    };
    Run([&](ModalAccess& d) {
        caption = d.Caption();
        look(d);
        SaveDialogPicture(d, "location_editor_browse");
        d.Click(IDC_LOCEDIT_NEW);
        look(d);
        d.Click(IDC_LOCEDIT_CANCEL);
        // Entry 1 is HOME, although it was added first, because BERLIN sorts before it.
        Edit(d, 1);
        look(d);
        SaveDialogPicture(d, "location_editor_edit");
        d.Click(IDC_LOCEDIT_CANCEL);
    });
    EXPECT_EQ(caption, "Location-Database");
    // This stops the test if a snapshot is missing, since the lines below index up to seen[2].
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].mode, "browse");
    EXPECT_EQ(seen[0].focus, IDC_LOCEDIT_CLOSE);
    EXPECT_EQ(seen[1].mode, "edit");
    EXPECT_EQ(seen[1].name, "New");
    // New fills in its defaults without decimals, while Edit writes three: 51.2 appears as 51.200
    // below.
    EXPECT_EQ(seen[1].longitude, "10");
    EXPECT_EQ(seen[1].latitude, "20");
    EXPECT_EQ(seen[1].altitude, "100");
    EXPECT_EQ(seen[1].focus, IDC_LOCEDIT_NAME);
    EXPECT_EQ(seen[2].mode, "edit");
    EXPECT_EQ(seen[2].name, "HOME");
    EXPECT_EQ(seen[2].longitude, "12.346");
    EXPECT_EQ(seen[2].latitude, "51.200");
    EXPECT_EQ(seen[2].altitude, "100.000");
    EXPECT_EQ(mode, "browse");
    EXPECT_EQ(list, (std::vector<std::string>{"BERLIN", "HOME"}));
}

// One round of the store test. The flag home puts HOME into the database first, answers holds one
// reply for each expected message box, and questions holds the texts of those boxes. An empty
// questions list therefore also demands that no box appears.
struct StoreCase {
    const char* what;
    bool home;
    std::function<void(ModalAccess&)> work;
    std::vector<int> answers;
    std::vector<std::string> questions;
    std::vector<std::string> stored;
};

TEST_F(LocationEditorTest, OkStoresAddsOrReplacesAfterTheQuestion) {
    // The scripts in the table hold this by reference, so it has to live as long as the loop that
    // runs them.
    auto ok = [](ModalAccess& d) { d.Click(IDC_LOCEDIT_OK); };
    const StoreCase cases[] = {
        {"New and OK on an empty list",
         false,
         [&](ModalAccess& d) {
             d.Click(IDC_LOCEDIT_NEW);
             ok(d);
         },
         {},
         {},
         {Place("New", 10, 20, 100)}},
        {"Edit without a change: the values as shown",
         true,
         [&](ModalAccess& d) {
             // Even an untouched edit rounds the record: 12.34567 is shown as 12.346, and OK reads
             // the number back from the field.
             Edit(d, 0);
             ok(d);
         },
         {IDOK},
         {ReplaceText("HOME")},
         {Place("HOME", 12.346, 51.2, 100)}},
        {"Edit, refused",
         true,
         [&](ModalAccess& d) {
             Edit(d, 0);
             d.SetItemText(IDC_LOCEDIT_LATITUDE, "1");
             ok(d);
         },
         {IDCANCEL},
         {ReplaceText("HOME")},
         {Place("HOME", 12.34567, 51.2, 100)}},
        {"Edit, renamed: added, the old one stays",
         true,
         [&](ModalAccess& d) {
             // The name typed decides which record is written. CABIN is not in the database, so it
             // is added without a question, with the rounded longitude, while HOME keeps 12.34567.
             Edit(d, 0);
             d.SetItemText(IDC_LOCEDIT_NAME, "CABIN");
             ok(d);
         },
         {},
         {},
         {Place("CABIN", 12.346, 51.2, 100), Place("HOME", 12.34567, 51.2, 100)}},
        {"no range test; numbers followed by text; fields without a number give 0",
         false,
         [&](ModalAccess& d) {
             d.Click(IDC_LOCEDIT_NEW);
             d.SetItemText(IDC_LOCEDIT_NAME, "FAR");
             d.SetItemText(IDC_LOCEDIT_LONGITUDE, "500");
             // Reading stops at the first character that does not belong to the number, so 95N
             // gives 95, and 95 is stored although it is no possible latitude.
             d.SetItemText(IDC_LOCEDIT_LATITUDE, "95N");
             d.SetItemText(IDC_LOCEDIT_ALTITUDE, "high");
             ok(d);
         },
         {},
         {},
         {Place("FAR", 500, 95, 0)}},
        {"emptied fields give 0",
         false,
         [&](ModalAccess& d) {
             d.Click(IDC_LOCEDIT_NEW);
             d.SetItemText(IDC_LOCEDIT_LONGITUDE, "");
             d.SetItemText(IDC_LOCEDIT_LATITUDE, "");
             d.SetItemText(IDC_LOCEDIT_ALTITUDE, "-3.5");
             ok(d);
         },
         {},
         {},
         {Place("New", 0, 0, -3.5)}},
        {"a long name cut to 14 characters",
         false,
         [&](ModalAccess& d) {
             d.Click(IDC_LOCEDIT_NEW);
             // The field takes all 17 characters; the cut to 14 shows up in the stored record.
             d.SetItemText(IDC_LOCEDIT_NAME, "little-hill-inn-1");
             EXPECT_EQ(d.ItemText(IDC_LOCEDIT_NAME), "little-hill-inn-1");  // it fits
             ok(d);
         },
         {},
         {},
         {Place("little-hill-in", 10, 20, 100)}},
        {"Cancel of the edit group stores nothing",
         true,
         [&](ModalAccess& d) {
             d.Click(IDC_LOCEDIT_NEW);
             d.Click(IDC_LOCEDIT_CANCEL);
         },
         {},
         {},
         {Place("HOME", 12.34567, 51.2, 100)}},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        // Boxes pile up from Run to Run, so those of the last case have to go before the questions
        // are compared.
        boxes.clear();
        if (c.home) Home();
        Run(c.work, c.answers);
        EXPECT_EQ(BoxTexts(), c.questions);
        for (const Box& b : boxes) {
            EXPECT_EQ(b.caption, "Confirmation");
            EXPECT_EQ(b.flags, MB_OKCANCEL);
        }
        EXPECT_EQ(mode, "browse");
        EXPECT_EQ(LocationDump(), c.stored);
        std::vector<std::string> names;
        // The list box has to show the same names in the same order as the linked list of the
        // database.
        for (const LocationRecord* l = SatelliteDatabase->Locations; l; l = l->Next)
            names.push_back(l->Name);
        EXPECT_EQ(list, names);
    }
}

// A value that is not finite counts as no number: that field stores 0, the others as typed.
TEST_F(LocationEditorTest, ValuesThatAreNotFiniteAreStoredAsZero) {
    const int fields[] = {IDC_LOCEDIT_LONGITUDE, IDC_LOCEDIT_LATITUDE, IDC_LOCEDIT_ALTITUDE};
    // 1e999 is written like a number but overflows a double to infinity, so it belongs with the
    // others.
    for (const char* text : {"nan", "inf", "-inf", "1e999"}) {
        for (int field : fields) {
            SCOPED_TRACE(testing::Message() << text << " in " << field);
            SatelliteDatabase->Clear();
            Run([&](ModalAccess& d) {
                d.Click(IDC_LOCEDIT_NEW);
                d.SetItemText(IDC_LOCEDIT_NAME, "SITE");
                d.SetItemText(IDC_LOCEDIT_LONGITUDE, "12.5");
                d.SetItemText(IDC_LOCEDIT_LATITUDE, "-51.25");
                d.SetItemText(IDC_LOCEDIT_ALTITUDE, "300");
                // This comes after the three good values and overwrites one of them, so each round
                // has a single bad field and shows that its neighbours are not affected.
                d.SetItemText(field, text);
                d.Click(IDC_LOCEDIT_OK);
            });
            EXPECT_EQ(LocationDump(), std::vector<std::string>{
                                          Place("SITE", field == IDC_LOCEDIT_LONGITUDE ? 0.0 : 12.5,
                                                field == IDC_LOCEDIT_LATITUDE ? 0.0 : -51.25,
                                                field == IDC_LOCEDIT_ALTITUDE ? 0.0 : 300.0)});
        }
    }
}

// An empty name brings an error box instead of a question. The editor is back in browse mode
// afterwards and the database is unchanged.
TEST_F(LocationEditorTest, ANameTheFileCannotCarryIsRefused) {
    Home();
    Run(
        [](ModalAccess& d) {
            d.Click(IDC_LOCEDIT_NEW);
            d.SetItemText(IDC_LOCEDIT_NAME, "");
            d.Click(IDC_LOCEDIT_OK);
        },
        {IDOK});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The name can not be stored in the database");
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(mode, "browse");
    EXPECT_EQ(list, std::vector<std::string>{"HOME"});
    EXPECT_EQ(LocationDump(), std::vector<std::string>{Place("HOME", 12.34567, 51.2, 100)});
}

TEST_F(LocationEditorTest, DeleteAsksAboutTheSelectedEntryAndLeavesTheSiteSettings) {
    Home();
    SatelliteDatabase->AddLocation("BERLIN", 13.4, 52.52, 34.0);
    // The site has the same longitude as HOME, so a delete that also reset the matching site
    // settings would show.
    SiteSettings.Longitude = 12.34567;
    Run(
        [](ModalAccess& d) {
            // Entry 1 is HOME. Once it is gone nothing is selected, and the second click asks
            // about entry 0, BERLIN.
            d.Select(IDC_LOCEDIT_LIST, 1);
            d.Click(IDC_LOCEDIT_DELETE);
            d.Click(IDC_LOCEDIT_DELETE);  // refused
        },
        {IDOK, IDCANCEL});
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{DeleteText("HOME"), DeleteText("BERLIN")}));
    EXPECT_EQ(list, std::vector<std::string>{"BERLIN"});
    EXPECT_EQ(LocationDump(), std::vector<std::string>{Place("BERLIN", 13.4, 52.52, 34)});
    EXPECT_DOUBLE_EQ(SiteSettings.Longitude, 12.34567);
}

TEST_F(LocationEditorTest, DeleteTwiceAsksTheSecondTimeAboutTheFirstEntry) {
    Home();
    SatelliteDatabase->AddLocation("BERLIN", 13.4, 52.52, 34.0);
    SatelliteDatabase->AddLocation("PARIS", 2.35, 48.86, 35.0);
    // Neither an index nor the -1 for no selection, so the check below can pass just when the
    // script has set it.
    int selectedAfterDelete = -2;
    Run(
        [&](ModalAccess& d) {
            d.Select(IDC_LOCEDIT_LIST, 1);
            d.Click(IDC_LOCEDIT_DELETE);
            selectedAfterDelete = d.SelectedIndex(IDC_LOCEDIT_LIST);
            d.Click(IDC_LOCEDIT_DELETE);  // nothing selected: entry 0, confirmed
        },
        {IDOK, IDOK});
    EXPECT_EQ(selectedAfterDelete, -1);  // the selection went with HOME
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{DeleteText("HOME"), DeleteText("BERLIN")}));
    EXPECT_EQ(list, std::vector<std::string>{"PARIS"});
    EXPECT_EQ(LocationDump(), std::vector<std::string>{Place("PARIS", 2.35, 48.86, 35)});
}

TEST_F(LocationEditorTest, WithoutLocationsEditAndDeleteDoNothing) {
    SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);  // satellites do not count
    // No answers are given, since neither click may open a box.
    Run([](ModalAccess& d) {
        d.Click(IDC_LOCEDIT_EDIT);
        EXPECT_EQ(Mode(d), "browse");
        d.Click(IDC_LOCEDIT_DELETE);
    });
    EXPECT_EQ(mode, "browse");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LocationEditorTest, WorksByKeysAndHiddenControlsTakeNoFocus) {
    std::vector<int> browseTabs, editTabs;
    Run([&](ModalAccess& d) {
        browseTabs = TabWalk(d, 5);
        d.PressTab();
        d.PressTab();
        // A failed ASSERT leaves this script, not the whole test. It keeps Enter from pressing
        // some other button when the focus is wrong.
        ASSERT_EQ(d.FocusedId(), IDC_LOCEDIT_NEW);
        d.PressEnter();  // the focused New
        EXPECT_EQ(d.FocusedId(), IDC_LOCEDIT_NAME);
        // Seven steps lead once round the visible controls and back to the name field, so the next
        // Tab reaches OK. The list stays a tab stop in edit mode.
        editTabs = TabWalk(d, 7);
        d.SetItemText(IDC_LOCEDIT_NAME, "KEYS");
        d.PressTab();  // OK
        ASSERT_EQ(d.FocusedId(), IDC_LOCEDIT_OK);
        d.PressEnter();
        EXPECT_EQ(Mode(d), "browse");
    });
    EXPECT_EQ(browseTabs, (std::vector<int>{IDC_LOCEDIT_LIST, IDC_LOCEDIT_NEW, IDC_LOCEDIT_EDIT,
                                            IDC_LOCEDIT_DELETE, IDC_LOCEDIT_CLOSE}));
    EXPECT_EQ(editTabs, (std::vector<int>{IDC_LOCEDIT_OK, IDC_LOCEDIT_CANCEL, IDC_LOCEDIT_LIST,
                                          IDC_LOCEDIT_LONGITUDE, IDC_LOCEDIT_LATITUDE,
                                          IDC_LOCEDIT_ALTITUDE, IDC_LOCEDIT_NAME}));
    EXPECT_EQ(LocationDump(), std::vector<std::string>{Place("KEYS", 10, 20, 100)});
}

}  // namespace
