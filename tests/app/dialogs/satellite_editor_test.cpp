/*
 * Drives the satellite editor dialog, and the elements dialog it opens, and compares the screen
 * with the records in the global SatelliteDatabase. Most tests hand Run a script and the answers
 * for the message boxes; the others register their scripts with ExpectModal, in the order the
 * windows open, and then execute the dialog themselves. A satellite is either geosynchronous, with
 * one longitude, or elliptical, with a set of elements. Those elements travel through the global
 * KeplerEdit, which New and Edit fill, the elements dialog changes and OK stores. KeplerEdit and
 * the database keep their contents between runs, so tests set up what they depend on.
 */
#include <cstring>

#include "app/dialogs/satellite_editor_dialog.h"
#include "app/dialogs/satellite_editor_rules.h"
#include "app/dialogs/two_mode_editor.h"
#include "resources/resource_ids.h"
#include "tests/app/dialogs/dialog_fixture.h"

namespace {

// An element set with more digits than the elements dialog shows.
const KeplerElements kFine = {
    10.123456789012,  20.5, 30.25, 40.75, 0.012345678901234, 2.05882512345678, 1e-4, 2e-9, 3e-5,
    123.456789012345, 26};

// The expected line for a geosynchronous record. The G separates it from the M lines of Orbit, so
// a record stored as the wrong kind fails the comparison even when the name agrees. Seventeen
// digits make the comparison of the longitude exact.
std::string Geo(const char* name, double longitude) {
    char line[128];
    std::snprintf(line, sizeof line, "%s G %.17g", name, longitude);
    return line;
}

// The expected line for an elliptical record, in the form SatelliteDump gives. A double takes at
// most 24 characters at this precision, so the ten of them need about 250 of the 512 bytes. The
// tests also use it with an empty name to compare two element sets; a failure then prints all the
// numbers.
std::string Orbit(const char* name, const KeplerElements& e) {
    char line[512];
    std::snprintf(
        line, sizeof line, "%s M %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %d",
        name, e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee, e.Inclination, e.Eccentricity,
        e.MeanMotion, e.Decay, e.BallisticCoefficient, e.Bstar, e.EpochDay, e.EpochYear);
    return line;
}

// Spreads the record over the eleven number parameters of AddOrbitSatellite. Ten of them are
// doubles, so the compiler would not notice two that changed places; keep the order the same as in
// Orbit.
void AddOrbit(const char* name, const KeplerElements& e) {
    SatelliteDatabase->AddOrbitSatellite(name, e.MeanAnomaly, e.RightAscension, e.ArgumentOfPerigee,
                                         e.Inclination, e.Eccentricity, e.MeanMotion, e.Decay,
                                         e.BallisticCoefficient, e.Bstar, e.EpochDay, e.EpochYear);
}

// The dialog's question word for word, line break and indentation included. It differs slightly
// from the one of the location editor, so the two can not share a helper.
std::string ReplaceText(const char* name) {
    return std::string("Satellite-Data of '") + name + "' already exist.\n           Change them ?";
}
std::string DeleteText(const char* name) {
    return std::string("Do You really want delete Satellite-Data of '") + name + "'?";
}

const int kBrowseSet[] = {IDC_SATEDIT_CLOSE, IDC_SATEDIT_NEW, IDC_SATEDIT_EDIT, IDC_SATEDIT_DELETE};
// The controls that edit mode shows with either kind of satellite. The longitude controls and the
// elements button are left out, because which of them is visible depends on the radio buttons.
const int kEditGroup[] = {IDC_SATEDIT_FRAME,   IDC_SATEDIT_NAME_LABEL, IDC_SATEDIT_NAME,
                          IDC_SATEDIT_GEOSYNC, IDC_SATEDIT_ELLIPTICAL, IDC_SATEDIT_OK,
                          IDC_SATEDIT_CANCEL};
// Shown for a geosynchronous satellite. For an elliptical one the elements button appears instead,
// and in browse mode both are hidden.
const int kLongitudeGroup[] = {IDC_SATEDIT_LONGITUDE_LABEL, IDC_SATEDIT_LONGITUDE,
                               IDC_SATEDIT_LONGITUDE_UNIT};

// "browse", "geosynchronous" or "elliptical" (edit mode with that alternative), or "mixed".
std::string Mode(const ModalAccess& d) {
    if (!d.IsVisible(IDC_SATEDIT_LIST)) return "mixed";
    // Browse mode also demands that both alternatives are hidden, so a longitude field left over
    // after Cancel or OK gives "mixed".
    if (AllVisible(d, kBrowseSet, true) && AllVisible(d, kEditGroup, false) &&
        AllVisible(d, kLongitudeGroup, false) && !d.IsVisible(IDC_SATEDIT_ELEMENTS))
        return "browse";
    if (!AllVisible(d, kBrowseSet, false) || !AllVisible(d, kEditGroup, true)) return "mixed";
    // Exactly one alternative may show. With both or neither visible the checks fall through to
    // the last "mixed".
    if (AllVisible(d, kLongitudeGroup, true) && !d.IsVisible(IDC_SATEDIT_ELEMENTS))
        return "geosynchronous";
    if (AllVisible(d, kLongitudeGroup, false) && d.IsVisible(IDC_SATEDIT_ELEMENTS))
        return "elliptical";
    return "mixed";
}

using SatelliteEditorTest =
    EditorTest<SatEditDialog, IDD_SATELLITE_EDIT, IDC_SATEDIT_LIST, IDC_SATEDIT_CLOSE, Mode>;

TEST_F(SatelliteEditorTest, OpensInBrowseModeWithTheSortedNamesAndEntryZeroSelected) {
    // Added out of order and in mixed case on purpose. Sorted by character codes, beta would come
    // after ZETA, because small letters follow the capitals; the list is expected to ignore case.
    SatelliteDatabase->AddGeoSatellite("ZETA", 1.0);
    SatelliteDatabase->AddGeoSatellite("beta", 2.0);
    SatelliteDatabase->AddGeoSatellite("ASTRA", 3.0);
    std::string caption;
    // The start values differ from the expected ones, so the checks below fail if the script never
    // ran.
    int selected = -1, focused = 0;
    EXPECT_EQ(Run([&](ModalAccess& d) {
                  caption = d.Caption();
                  selected = d.SelectedIndex(IDC_SATEDIT_LIST);
                  focused = d.FocusedId();
                  SaveDialogPicture(d, "satellite_editor_browse");
              }),
              IDOK);
    EXPECT_EQ(caption, "Satellite-Database");
    EXPECT_EQ(mode, "browse");
    EXPECT_EQ(list, (std::vector<std::string>{"ASTRA", "beta", "ZETA"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(focused, IDC_SATEDIT_CLOSE);
}

// One round of the store test: database fills the empty database, work is the script, and answers
// has one reply for each expected box. The list and the stored records are given separately
// because their orders can differ, as the case with the name alpha shows.
struct StoreCase {
    const char* what;
    std::function<void()> database;
    std::function<void(ModalAccess&)> work;
    std::vector<int> answers;
    std::vector<std::string> questions;
    std::vector<std::string> list;
    std::vector<std::string> stored;
};

void Edit(ModalAccess& d, int entry) {
    d.Select(IDC_SATEDIT_LIST, entry);
    d.Click(IDC_SATEDIT_EDIT);
}
// Leaves the other fields as New fills them, which means longitude 20 and the geosynchronous
// alternative.
void NewNamed(ModalAccess& d, const char* name) {
    d.Click(IDC_SATEDIT_NEW);
    d.SetItemText(IDC_SATEDIT_NAME, name);
}

TEST_F(SatelliteEditorTest, OkStoresAddsOrReplacesAfterTheQuestion) {
    // ALPHA has more decimals than the three the dialog shows, so a record written back from the
    // fields (12.346) differs from one left alone (12.34567).
    auto alphaBeta = [] {
        SatelliteDatabase->AddGeoSatellite("ALPHA", 12.34567);
        SatelliteDatabase->AddGeoSatellite("BETA", 5.0);
    };
    auto ok = [](ModalAccess& d) { d.Click(IDC_SATEDIT_OK); };
    const StoreCase cases[] = {
        {"New and OK on an empty list",
         [] {},
         [&](ModalAccess& d) {
             d.Click(IDC_SATEDIT_NEW);
             ok(d);
         },
         {},
         {},
         {"New"},
         {Geo("New", 20)}},
        {"New over an existing New, confirmed",
         [] { SatelliteDatabase->AddGeoSatellite("New", 7.0); },
         [&](ModalAccess& d) {
             // The suggested name is treated like a typed one: it exists already, so the question
             // comes, and the confirmed answer replaces longitude 7 with the default 20.
             d.Click(IDC_SATEDIT_NEW);
             ok(d);
         },
         {IDOK},
         {ReplaceText("New")},
         {"New"},
         {Geo("New", 20)}},
        {"Edit without a change: replaced by the value shown",
         alphaBeta,
         [&](ModalAccess& d) {
             // OK does not check whether anything was changed. It asks, and then stores 12.346 as
             // read from the field, so the further decimals of ALPHA are lost.
             Edit(d, 0);
             ok(d);
         },
         {IDOK},
         {ReplaceText("ALPHA")},
         {"ALPHA", "BETA"},
         {Geo("ALPHA", 12.346), Geo("BETA", 5)}},
        {"Edit, confirmation refused: nothing changes",
         alphaBeta,
         [&](ModalAccess& d) {
             Edit(d, 0);
             // The changed longitude makes sure that a refused question really stores nothing; 99
             // must not turn up in the record.
             d.SetItemText(IDC_SATEDIT_LONGITUDE, "99");
             ok(d);
         },
         {IDCANCEL},
         {ReplaceText("ALPHA")},
         {"ALPHA", "BETA"},
         {Geo("ALPHA", 12.34567), Geo("BETA", 5)}},
        {"Edit, renamed to a new name: added without a question, the old one stays",
         alphaBeta,
         [&](ModalAccess& d) {
             // The editor does not rename. It stores under the name in the field, so CHARLIE
             // becomes a new record with the shown 12.346, and ALPHA keeps its exact value.
             Edit(d, 0);
             d.SetItemText(IDC_SATEDIT_NAME, "CHARLIE");
             ok(d);
         },
         {},
         {},
         {"ALPHA", "BETA", "CHARLIE"},
         {Geo("ALPHA", 12.34567), Geo("BETA", 5), Geo("CHARLIE", 12.346)}},
        {"Edit, renamed to an existing name: that one replaced, the old one stays",
         alphaBeta,
         [&](ModalAccess& d) {
             // The question names BETA, the record about to be overwritten, and not ALPHA, the one
             // that was opened. BETA then takes the 12.346 from the field.
             Edit(d, 0);
             d.SetItemText(IDC_SATEDIT_NAME, "BETA");
             ok(d);
         },
         {IDOK},
         {ReplaceText("BETA")},
         {"ALPHA", "BETA"},
         {Geo("ALPHA", 12.34567), Geo("BETA", 12.346)}},
        {"another letter case is another name",
         alphaBeta,
         [&](ModalAccess& d) {
             // Names are compared with regard to case, so alpha is added without a question. The
             // list places it next to ALPHA, while the database keeps it after BETA.
             NewNamed(d, "alpha");
             ok(d);
         },
         {},
         {},
         {"ALPHA", "alpha", "BETA"},
         {Geo("ALPHA", 12.34567), Geo("BETA", 5), Geo("alpha", 20)}},
        {"a long name is cut to 14 characters, then tested",
         alphaBeta,
         [&](ModalAccess& d) {
             // The field takes all 20 characters; the first 14 of them, lilliputian-sa, become the
             // name.
             NewNamed(d, "lilliputian-satellit");
             EXPECT_EQ(d.ItemText(IDC_SATEDIT_NAME), "lilliputian-satellit");  // it fits
             ok(d);
         },
         {},
         {},
         {"ALPHA", "BETA", "lilliputian-sa"},
         {Geo("ALPHA", 12.34567), Geo("BETA", 5), Geo("lilliputian-sa", 20)}},
        {"the cut name exists",
         [] { SatelliteDatabase->AddGeoSatellite("ABCDEFGHIJKLMN", 1); },
         [&](ModalAccess& d) {
             // The cut has to happen before the search for an existing record. The 16 letters
             // match nothing, but their first 14 are the stored name, so the question must come
             // and must show the short form.
             NewNamed(d, "ABCDEFGHIJKLMNOP");
             EXPECT_EQ(d.ItemText(IDC_SATEDIT_NAME), "ABCDEFGHIJKLMNOP");  // 16 capitals fit
             ok(d);
         },
         {IDOK},
         {ReplaceText("ABCDEFGHIJKLMN")},
         {"ABCDEFGHIJKLMN"},
         {Geo("ABCDEFGHIJKLMN", 20)}},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        // The boxes are collected across runs; without this the questions of earlier cases would
        // count for the next one.
        boxes.clear();
        c.database();
        Run(c.work, c.answers);
        EXPECT_EQ(BoxTexts(), c.questions);
        // Checks each box that came. That none is missing or extra is already settled by the
        // comparison of the texts above.
        for (const Box& b : boxes) {
            EXPECT_EQ(b.caption, "Confirmation");
            EXPECT_EQ(b.flags, MB_OKCANCEL);
        }
        EXPECT_EQ(mode, "browse");
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(SatelliteDump(), c.stored);
    }
}

TEST_F(SatelliteEditorTest, ANameTheFileCannotCarryIsRefusedAfterLeavingEditMode) {
    // An empty name is refused, and so is one that begins with an opening bracket; [X shows that
    // the closing bracket does not matter.
    for (const char* name : {"", "[Locations]", "[X"}) {
        SCOPED_TRACE(name);
        SatelliteDatabase->Clear();
        SatelliteDatabase->AddGeoSatellite("ALPHA", 1.0);
        boxes.clear();
        std::string modeAtBox;
        // The first script belongs to the editor and the second to the error box, which opens
        // while the click on OK is still being handled. Both have to be registered before Execute,
        // in this order.
        ExpectModal([&](ModalAccess& d) {
            NewNamed(d, name);
            d.Click(IDC_SATEDIT_OK);
            mode = Mode(d);
            list = Items(d, IDC_SATEDIT_LIST);
            d.Click(IDC_SATEDIT_CLOSE);
        });
        ExpectModal([&](ModalAccess& box) {
            // Text, caption and flags are read before the answer, as the answer ends the box.
            boxes.push_back({box.Text(), box.Caption(), box.Flags()});
            box.Answer(IDOK);
        });
        SatEditDialog editor(nullptr, IDD_SATELLITE_EDIT);
        editor.Execute();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "The name can not be stored in the database");
        EXPECT_EQ(boxes[0].caption, "Error");
        EXPECT_EQ(mode, "browse");
        EXPECT_EQ(list, std::vector<std::string>{"ALPHA"});
        EXPECT_EQ(SatelliteDump(), std::vector<std::string>{Geo("ALPHA", 1.0)});
    }
}

TEST_F(SatelliteEditorTest, LongitudeFieldGivesTheNumberItBeginsWithOrZero) {
    // a value that is not finite counts as no number
    const std::pair<const char*, double> cases[] = {
        {"19.2", 19.2}, {"12.5xyz", 12.5}, {"-27.5", -27.5}, {"500", 500},    {"", 0},
        {"east", 0},    {"nan", 0},        {"inf", 0},       {"-inf", 0},     {"1e999", 0},
        {"-1e999", 0},  {"Infinity", 0},   {"NAN(1)", 0},    {"1e308", 1e308}};
    for (auto [text, longitude] : cases) {
        SCOPED_TRACE(text);
        SatelliteDatabase->Clear();
        // New puts 20 into the longitude field, so a stored 0 proves that the text was read and
        // found to be no number, not that the default was kept. 1e308 is still finite and is
        // stored as it is, and 500 shows that there is no range test.
        Run([&](ModalAccess& d) {
            NewNamed(d, "GEO");
            d.SetItemText(IDC_SATEDIT_LONGITUDE, text);
            d.Click(IDC_SATEDIT_OK);
        });
        EXPECT_EQ(SatelliteDump(), std::vector<std::string>{Geo("GEO", longitude)});
    }
}

TEST_F(SatelliteEditorTest, NewAndEditFillTheFieldsAndShowTheirAlternative) {
    SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
    AddOrbit("OSCAR", kFine);
    struct Seen {
        std::string mode, name, longitude;
        bool geosynchronous, elliptical;
        int focus;
    };
    std::vector<Seen> seen;
    // Called at five points of the script. Each call adds one snapshot, and the index in the
    // checks below is the order of the calls.
    auto look = [&](ModalAccess& d) {
        seen.push_back({Mode(d), d.ItemText(IDC_SATEDIT_NAME), d.ItemText(IDC_SATEDIT_LONGITUDE),
                        d.IsChecked(IDC_SATEDIT_GEOSYNC), d.IsChecked(IDC_SATEDIT_ELLIPTICAL),
                        d.FocusedId()});
    };
    KeplerElements afterNew{}, afterEditOrbit{}, afterEditGeo{};
    Run([&](ModalAccess& d) {
        d.Click(IDC_SATEDIT_NEW);
        look(d);
        // Copied at once, because the Edit of OSCAR that follows overwrites the global.
        afterNew = KeplerEdit;
        SaveDialogPicture(d, "satellite_editor_edit_geosynchronous");
        d.Click(IDC_SATEDIT_CANCEL);
        // ASTRA is entry 0 and OSCAR entry 1.
        Edit(d, 1);
        look(d);
        afterEditOrbit = KeplerEdit;
        SaveDialogPicture(d, "satellite_editor_edit_elliptical");
        d.Click(IDC_SATEDIT_CANCEL);
        Edit(d, 0);
        look(d);
        afterEditGeo = KeplerEdit;
        d.Click(IDC_SATEDIT_ELLIPTICAL);  // the radio buttons switch the alternative
        look(d);
        d.Click(IDC_SATEDIT_GEOSYNC);
        look(d);
        d.Click(IDC_SATEDIT_CANCEL);
    });
    // The checks below index up to seen[4], so a missing snapshot has to end the test here.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].mode, "geosynchronous");
    EXPECT_EQ(seen[0].name, "New");
    EXPECT_EQ(seen[0].longitude, "20");
    EXPECT_TRUE(seen[0].geosynchronous && !seen[0].elliptical);
    EXPECT_EQ(seen[0].focus, IDC_SATEDIT_NAME);
    EXPECT_TRUE(afterNew == kNewSatelliteElements);

    EXPECT_EQ(seen[1].mode, "elliptical");
    EXPECT_EQ(seen[1].name, "OSCAR");
    EXPECT_EQ(seen[1].longitude, "20");  // an elliptical record leaves the field as it was
    EXPECT_TRUE(!seen[1].geosynchronous && seen[1].elliptical);
    EXPECT_EQ(Orbit("", afterEditOrbit), Orbit("", kFine));  // at full precision

    EXPECT_EQ(seen[2].mode, "geosynchronous");
    EXPECT_EQ(seen[2].name, "ASTRA");
    EXPECT_EQ(seen[2].longitude, "19.200");
    EXPECT_TRUE(seen[2].geosynchronous && !seen[2].elliptical);
    EXPECT_EQ(Orbit("", afterEditGeo), Orbit("", kFine));  // a geosynchronous one leaves it
    EXPECT_EQ(seen[3].mode, "elliptical");
    EXPECT_TRUE(!seen[3].geosynchronous && seen[3].elliptical);
    EXPECT_EQ(seen[4].mode, "geosynchronous");
    EXPECT_EQ(mode, "browse");
    // The script leaves edit mode by Cancel each time, so both records are unchanged.
    EXPECT_EQ(SatelliteDump(),
              (std::vector<std::string>{Geo("ASTRA", 19.2), Orbit("OSCAR", kFine)}));
}

TEST_F(SatelliteEditorTest, EllipticalSatellitesStoreWhatKeplerEditHolds) {
    // A case names what happened earlier in the same editor and the elements that ASTRA must then
    // be stored with. All cases end with the same steps, so the difference comes from KeplerEdit
    // alone.
    struct Case {
        const char* what;
        std::function<void(ModalAccess&)> before;  // what happened in the editor before
        KeplerElements stored;
    };
    const KeplerElements zeros{};
    const Case cases[] = {
        {"nothing since the start: zeros", [](ModalAccess&) {}, zeros},
        {"after a New: the defaults",
         [](ModalAccess& d) {
             d.Click(IDC_SATEDIT_NEW);
             d.Click(IDC_SATEDIT_CANCEL);
         },
         kNewSatelliteElements},
        {"after an Edit of an elliptical one: its elements",
         [](ModalAccess& d) {
             // Cancel does not restore KeplerEdit. The elements of OSCAR stay in it, the Edit of
             // the geosynchronous ASTRA does not touch them, and ASTRA is stored with them once it
             // is switched to elliptical.
             Edit(d, 1);
             d.Click(IDC_SATEDIT_CANCEL);
         },
         kFine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
        AddOrbit("OSCAR", kFine);
        // KeplerEdit outlives the dialog. Without the reset the first case would find whatever an
        // earlier test left there instead of zeros.
        KeplerEdit = {};
        boxes.clear();
        Run(
            [&](ModalAccess& d) {
                c.before(d);
                Edit(d, 0);                                  // ASTRA becomes elliptical
                d.SetItemText(IDC_SATEDIT_LONGITUDE, "77");  // hidden by the switch; not read
                d.Click(IDC_SATEDIT_ELLIPTICAL);
                d.Click(IDC_SATEDIT_OK);
            },
            {IDOK});
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{ReplaceText("ASTRA")});
        EXPECT_EQ(SatelliteDump(),
                  (std::vector<std::string>{Orbit("ASTRA", c.stored), Orbit("OSCAR", kFine)}));
    }
    // An elliptical one edited and stored without the elements dialog keeps them exactly.
    SatelliteDatabase->Clear();
    AddOrbit("OSCAR", kFine);
    Run(
        [](ModalAccess& d) {
            // Edit copies the record into KeplerEdit at full precision and OK stores it from
            // there, so nothing is rounded, unlike the longitude of a geosynchronous satellite.
            Edit(d, 0);
            d.Click(IDC_SATEDIT_OK);
        },
        {IDOK});
    EXPECT_EQ(SatelliteDump(), std::vector<std::string>{Orbit("OSCAR", kFine)});
}

TEST_F(SatelliteEditorTest, TheElementsDialogWorksOnKeplerEditWithTheNameOfTheField) {
    AddOrbit("OSCAR", kFine);
    std::string shownName, shownMotion;
    // The click on the elements button opens the second dialog, and its script runs before the
    // next line of this one. OK therefore stores the elements as that dialog left them. The name
    // OSCAR-2 is new, so no question follows.
    ExpectModal([&](ModalAccess& d) {
        Edit(d, 0);
        d.SetItemText(IDC_SATEDIT_NAME, "OSCAR-2");
        d.Click(IDC_SATEDIT_ELEMENTS);
        d.Click(IDC_SATEDIT_OK);
        list = Items(d, IDC_SATEDIT_LIST);
        d.Click(IDC_SATEDIT_CLOSE);
    });
    ExpectModal([&](ModalAccess& elements) {
        shownName = elements.ItemText(IDC_KEPLER_NAME);
        shownMotion = elements.ItemText(IDC_KEPLER_MEAN_MOTION);
        // Just the year is changed, but Ok reads the other fields back as well, and so rounds
        // them.
        elements.SetItemText(IDC_KEPLER_EPOCH_YEAR, "27");
        elements.Ok();
    });
    SatEditDialog editor(nullptr, IDD_SATELLITE_EDIT);
    editor.Execute();
    EXPECT_EQ(shownName, "OSCAR-2");
    // The name reaches the elements dialog through this global, taken from the field and not from
    // the record that was opened.
    EXPECT_STREQ(KeplerEditName, "OSCAR-2");
    EXPECT_EQ(shownMotion, "2.058825123");
    // The elements as the dialog shows them, with ten significant digits: 2.05882512345678 comes
    // back as 2.058825123 and 10.123456789012 as 10.12345679. The year 27 is the one typed.
    KeplerElements read = {10.12345679, 20.5, 30.25,      40.75, 0.0123456789, 2.058825123, 1e-4,
                           2e-9,        3e-5, 123.456789, 27};
    EXPECT_EQ(list, (std::vector<std::string>{"OSCAR", "OSCAR-2"}));
    EXPECT_EQ(SatelliteDump(),
              (std::vector<std::string>{Orbit("OSCAR", kFine), Orbit("OSCAR-2", read)}));
}

// Texts that give no finite number leave each element as it was; the satellite is stored so.
TEST_F(SatelliteEditorTest, ElementsThatAreNotFiniteKeepTheirValues) {
    for (const char* text : {"nan", "inf", "-inf", "1e999"}) {
        SCOPED_TRACE(text);
        SatelliteDatabase->Clear();
        ExpectModal([&](ModalAccess& d) {
            // New loads the defaults into KeplerEdit, so each round starts from known elements
            // without a reset.
            NewNamed(d, "ORBIT");
            d.Click(IDC_SATEDIT_ELLIPTICAL);
            d.Click(IDC_SATEDIT_ELEMENTS);
            d.Click(IDC_SATEDIT_OK);
            d.Click(IDC_SATEDIT_CLOSE);
        });
        ExpectModal([&](ModalAccess& elements) {
            // Counts through the control ids, so the ids from the mean anomaly to the epoch day
            // have to stay consecutive and belong to the element fields. The year, the one integer
            // among them, is left alone.
            for (int id = IDC_KEPLER_MEAN_ANOMALY; id <= IDC_KEPLER_EPOCH_DAY; ++id)
                if (id != IDC_KEPLER_EPOCH_YEAR) elements.SetItemText(id, text);
            elements.Ok();
        });
        SatEditDialog editor(nullptr, IDD_SATELLITE_EDIT);
        editor.Execute();
        // The line for the defaults must match to the last digit: a refused text leaves the
        // element itself untouched and does not read back a rounded value.
        EXPECT_EQ(SatelliteDump(), std::vector<std::string>{Orbit("ORBIT", kNewSatelliteElements)});
    }
}

TEST_F(SatelliteEditorTest, DeleteAsksAboutTheSelectedEntry) {
    struct Case {
        const char* what;
        int select;  // -1: no entry selected
        int answer;
        std::string question;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"the selected one, confirmed", 1, IDOK, DeleteText("BETA"), {"ALPHA", "GAMMA"}},
        {"refused", 2, IDCANCEL, DeleteText("GAMMA"), {"ALPHA", "BETA", "GAMMA"}},
        {"none selected: the first entry", -1, IDOK, DeleteText("ALPHA"), {"BETA", "GAMMA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        // The list sorts them to ALPHA, BETA, GAMMA, so the select values 0, 1 and 2 stand for
        // that order and not for the order given here.
        for (const char* name : {"GAMMA", "ALPHA", "BETA"})
            SatelliteDatabase->AddGeoSatellite(name, 1.0);
        // The current satellite bears the name of the one deleted in the first case, to show that
        // the editor leaves this global alone.
        std::strcpy(CurrentSatelliteName, "BETA");
        boxes.clear();
        // The script needs the dialog object, which does not exist yet when the script is
        // registered. It holds this pointer by reference, so setting it before Execute is early
        // enough.
        SatEditDialog* editor = nullptr;
        ExpectModal([&](ModalAccess& d) {
            if (c.select >= 0)
                d.Select(IDC_SATEDIT_LIST, c.select);
            else
                editor->SendDlgItemMessage(IDC_SATEDIT_LIST, LB_SETCURSEL, WPARAM(-1));
            d.Click(IDC_SATEDIT_DELETE);
            mode = Mode(d);
            list = Items(d, IDC_SATEDIT_LIST);
            d.Click(IDC_SATEDIT_CLOSE);
        });
        // Registered after the editor's script, because the box opens second.
        AnswerBox(boxes, c.answer);
        SatEditDialog dialog(nullptr, IDD_SATELLITE_EDIT);
        editor = &dialog;
        dialog.Execute();
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.question});
        EXPECT_EQ(boxes[0].caption, "Confirmation");
        EXPECT_EQ(boxes[0].flags, MB_OKCANCEL);
        EXPECT_EQ(mode, "browse");
        EXPECT_EQ(list, c.left);
        // Walks the records themselves as well, so a name that vanished from the list box but
        // stayed in the database is noticed.
        std::vector<std::string> names;
        for (const SatelliteRecord* s = SatelliteDatabase->Satellites; s; s = s->Next)
            names.push_back(s->Name);
        EXPECT_EQ(names, c.left);
        EXPECT_STREQ(CurrentSatelliteName, "BETA");  // also when BETA went
    }
}

TEST_F(SatelliteEditorTest, DeleteTwiceAsksTheSecondTimeAboutTheFirstEntry) {
    for (const char* name : {"GAMMA", "ALPHA", "BETA"})
        SatelliteDatabase->AddGeoSatellite(name, 1.0);
    // Neither an index nor -1, so the check below fails if the script did not get that far.
    int selectedAfterDelete = -2;
    Run(
        [&](ModalAccess& d) {
            // Entry 1 is BETA. After its removal nothing is selected, and the second Delete falls
            // back to entry 0, ALPHA, which the refusal keeps.
            d.Select(IDC_SATEDIT_LIST, 1);
            d.Click(IDC_SATEDIT_DELETE);
            selectedAfterDelete = d.SelectedIndex(IDC_SATEDIT_LIST);
            d.Click(IDC_SATEDIT_DELETE);  // nothing selected: entry 0, refused
        },
        {IDOK, IDCANCEL});
    EXPECT_EQ(selectedAfterDelete, -1);  // the selection went with BETA
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{DeleteText("BETA"), DeleteText("ALPHA")}));
    EXPECT_EQ(list, (std::vector<std::string>{"ALPHA", "GAMMA"}));
    EXPECT_EQ(SatelliteDump(), (std::vector<std::string>{Geo("ALPHA", 1.0), Geo("GAMMA", 1.0)}));
}

TEST_F(SatelliteEditorTest, EditAndDeleteDoNothingWithoutSatellites) {
    SatelliteDatabase->AddLocation("HOME", 1, 2, 3);  // locations do not count
    // The count is taken before the run, because it includes the dialogs of earlier tests. The
    // editor itself adds one; a message box would add another.
    const int runs = ModalRunCount();
    Run([&](ModalAccess& d) {
        d.Click(IDC_SATEDIT_EDIT);
        EXPECT_EQ(Mode(d), "browse");
        d.Click(IDC_SATEDIT_DELETE);
        EXPECT_EQ(Mode(d), "browse");
        d.Click(IDC_SATEDIT_NEW);  // New still works
    });
    EXPECT_EQ(ModalRunCount(), runs + 1);  // no message box
    // The script ends with New still open, so the recorded mode is the edit mode, and nothing is
    // stored because OK was never clicked.
    EXPECT_EQ(mode, "geosynchronous");
    EXPECT_TRUE(SatelliteDump().empty());
}

TEST_F(SatelliteEditorTest, TheListDoesNotReactInEditMode) {
    SatelliteDatabase->AddGeoSatellite("ALPHA", 1.0);
    SatelliteDatabase->AddGeoSatellite("BETA", 2.0);
    Run([&](ModalAccess& d) {
        Edit(d, 0);
        // The selection in the list moves to BETA while ALPHA is being edited. The fields must
        // keep ALPHA, or OK would write to the wrong record.
        d.Select(IDC_SATEDIT_LIST, 1);
        EXPECT_EQ(d.ItemText(IDC_SATEDIT_NAME), "ALPHA");
        EXPECT_EQ(Mode(d), "geosynchronous");
        d.Click(IDC_SATEDIT_CANCEL);
    });
    EXPECT_EQ(mode, "browse");
    EXPECT_EQ(SatelliteDump(), (std::vector<std::string>{Geo("ALPHA", 1), Geo("BETA", 2)}));
}

TEST_F(SatelliteEditorTest, WaysOutOfTheDialogDropWhatIsBeingEdited) {
    struct Case {
        const char* what;
        std::function<void(ModalAccess&)> end;
    };
    const Case cases[] = {
        {"Esc", [](ModalAccess& d) { d.PressEscape(); }},
        {"system menu", [](ModalAccess& d) { d.SystemClose(); }},
        {"Alt+F4", [](ModalAccess& d) { d.PressAltF4(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SatelliteDatabase->Clear();
        // Starts as true, so the check after the run also fails if the script stops before it asks
        // the dialog.
        bool open = true;
        Run([&](ModalAccess& d) {
            NewNamed(d, "FIRST");
            // OK writes to the database at once. Leaving the dialog takes nothing back, so FIRST
            // stays, and just SECOND, which was never confirmed, is dropped.
            d.Click(IDC_SATEDIT_OK);  // confirmed before: stays
            NewNamed(d, "SECOND");
            c.end(d);
            open = d.IsOpen();
        });
        EXPECT_FALSE(open);
        EXPECT_EQ(SatelliteDump(), std::vector<std::string>{Geo("FIRST", 20)});
    }
}

TEST_F(SatelliteEditorTest, WorksByKeysAndHiddenControlsTakeNoFocus) {
    SatelliteDatabase->AddGeoSatellite("ASTRA", 19.2);
    std::vector<int> browseTabs, editTabs, ellipticalTabs;
    Run([&](ModalAccess& d) {
        EXPECT_EQ(d.FocusedId(), IDC_SATEDIT_CLOSE);
        // Five controls can take the focus in browse mode, so five steps end where they began. A
        // hidden control that still took the focus would appear in the walk.
        browseTabs = TabWalk(d, 5);  // back on Close
        d.PressTab();
        d.PressTab();  // New
        ASSERT_EQ(d.FocusedId(), IDC_SATEDIT_NEW);
        d.PressEnter();
        EXPECT_EQ(Mode(d), "geosynchronous");
        EXPECT_EQ(d.FocusedId(), IDC_SATEDIT_NAME);
        editTabs = TabWalk(d, 7);  // back in the name field
        d.SetItemText(IDC_SATEDIT_NAME, "KEYSAT");
        d.PressTab();        // geosynchronous
        d.PressArrow(true);  // elliptical orbit: the elements button shows
        EXPECT_EQ(d.FocusedId(), IDC_SATEDIT_ELLIPTICAL);
        EXPECT_EQ(Mode(d), "elliptical");
        d.PressArrow(false);  // back to geosynchronous
        EXPECT_EQ(Mode(d), "geosynchronous");
        // The two radio buttons are separate tab stops, so the first Tab goes to the elliptical
        // one and the second to OK.
        d.PressTab();
        d.PressTab();  // OK
        ASSERT_EQ(d.FocusedId(), IDC_SATEDIT_OK);
        d.PressEnter();
        EXPECT_EQ(Mode(d), "browse");
        EXPECT_EQ(d.FocusedId(), IDC_SATEDIT_LIST);
        d.PressArrow(true);  // the second entry, KEYSAT
        d.PressTab();        // New
        d.PressTab();        // Edit
        d.PressEnter();
        EXPECT_EQ(d.ItemText(IDC_SATEDIT_NAME), "KEYSAT");
        // The click puts the focus on this button, so the walk of seven starts behind it, at OK,
        // and ends on it again.
        d.Click(IDC_SATEDIT_ELLIPTICAL);
        ellipticalTabs = TabWalk(d, 7);
        d.Click(IDC_SATEDIT_CANCEL);
    });
    EXPECT_EQ(browseTabs, (std::vector<int>{IDC_SATEDIT_LIST, IDC_SATEDIT_NEW, IDC_SATEDIT_EDIT,
                                            IDC_SATEDIT_DELETE, IDC_SATEDIT_CLOSE}));
    EXPECT_EQ(editTabs, (std::vector<int>{IDC_SATEDIT_GEOSYNC, IDC_SATEDIT_ELLIPTICAL,
                                          IDC_SATEDIT_OK, IDC_SATEDIT_CANCEL, IDC_SATEDIT_LIST,
                                          IDC_SATEDIT_LONGITUDE, IDC_SATEDIT_NAME}));
    // Compared with the walk before, the longitude field is gone and the elements button has come
    // in, after the name instead of before it.
    EXPECT_EQ(
        ellipticalTabs,
        (std::vector<int>{IDC_SATEDIT_OK, IDC_SATEDIT_CANCEL, IDC_SATEDIT_LIST, IDC_SATEDIT_NAME,
                          IDC_SATEDIT_ELEMENTS, IDC_SATEDIT_GEOSYNC, IDC_SATEDIT_ELLIPTICAL}));
    // KEYSAT has the default longitude 20. The switch to elliptical at the end was cancelled and
    // leaves no trace.
    EXPECT_EQ(SatelliteDump(), (std::vector<std::string>{Geo("ASTRA", 19.2), Geo("KEYSAT", 20)}));
}

}  // namespace
