/*
 * Checks the import of satellite elements from the bottom up: cutting bytes into lines, parsing
 * AMSAT and two-line text into sets, and storing those sets in a database. The parser tests work
 * on strings in memory, while the later tests write a file into a temporary folder and run the
 * import functions on it. Questions about replacing a satellite go through a callback, which the
 * tests answer themselves and use to record what was asked. The last group also saves the database
 * and loads it into a second one, because an imported name has to survive that round trip.
 */
#include "app/data/element_import.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/data/amsat_reader.h"
#include "app/data/element_lines.h"
#include "app/data/two_line_reader.h"
#include "tests/support/element_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Returns the path, so that a test can write the file and pass it to an import function in one
// expression.
std::string WriteFile(const TempFolder& folder, const std::string& name, const std::string& bytes) {
    const std::string path = folder.File(name);
    WriteWholeFile(path, bytes);
    return path;
}

// ---------------------------------------------------------------- lines as the readers see them

// All the lines of bytes, taken one by one from the line reader the readers use.
std::vector<std::string> SplitElementLines(std::string_view bytes) {
    ByteSource source(bytes);
    ElementLineReader reader(source);
    std::vector<std::string> lines;
    std::string line;
    // The end shows in the return value and not in the line, since an empty line is a valid
    // result: "a\n\nb\n" gives "a", "" and "b".
    while (reader.Next(line)) {
        lines.push_back(line);
    }
    return lines;
}

// A set as the two-line reader makes it: the name of the name line, the elements of the two
// element lines.
ElementSet TwoLineSet(const std::string& nameLine, const std::string& line1,
                      const std::string& line2) {
    return ElementSet{TwoLineName(nameLine), TwoLineElements(line1, line2)};
}

// The bytes are a std::string because one case holds a NUL byte. The description doubles as the
// test's name, so two cases must still differ after their punctuation has become underscores.
struct SplitCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

// GoogleTest finds this function through the type's namespace and prints the description when a
// case fails. Without it the parameter would be shown as a dump of its raw bytes.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.what; }

class SplitElementLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitElementLinesTest, CutsLikeTheReaders) {
    EXPECT_EQ(SplitElementLines(GetParam().bytes), GetParam().lines);
}

// The limits are those of fgets with a buffer of 100: a piece holds at most 99 characters, the
// line feed included. 98 characters and their line feed fit in one piece. After 99 characters the
// line feed is still unread and comes out as an empty line. 250 characters give 99 + 99 + 52, and
// the last piece has room for its line feed, so no empty line follows. A NUL hides the rest of its
// line, here "cd".
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitElementLinesTest,
    testing::Values(
        SplitCase{"empty file", "", {}}, SplitCase{"line feeds", "a\n\nb\n", {"a", "", "b"}},
        SplitCase{"carriage return before line feed dropped", "a\r\nb\r\n", {"a", "b"}},
        SplitCase{"lone carriage return kept", "a\rb\r", {"a\rb\r"}},
        SplitCase{"last line without line feed", "a\nlast", {"a", "last"}},
        SplitCase{"line of 99 is followed by an empty line",
                  std::string(99, 'x') + "\nz\n",
                  {std::string(99, 'x'), "", "z"}},
        SplitCase{
            "line of 98 comes whole", std::string(98, 'x') + "\nz", {std::string(98, 'x'), "z"}},
        SplitCase{"longer line in pieces of 99",
                  std::string(250, 'y') + "\n",
                  {std::string(99, 'y'), std::string(99, 'y'), std::string(52, 'y')}},
        SplitCase{"a NUL byte ends the line", std::string("ab\0cd\nef", 8), {"ab", "ef"}}),
    [](const testing::TestParamInfo<SplitCase>& info) {
        // Test names may not hold blanks or punctuation, so "empty file" becomes "empty_file". The
        // cast matters because isalnum is undefined for negative char values.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// ---------------------------------------------------------------- AMSAT files

TEST(AmsatReaderTest, ReadsKeyedValuesFromTheirColumns) {
    const std::vector<ElementSet> sets = ReadAmsatSets(kAmsatTwoSets);
    ASSERT_EQ(sets.size(), 2u);
    const KeplerElements& ao13 = sets[0].Elements;
    EXPECT_EQ(sets[0].Name, "AO-13");
    EXPECT_EQ(ao13.EpochYear, 95);
    // Year and day come from one number, year x 1000 + day, so splitting off the year can cost the
    // day its last binary digits. Hence a tolerance here and exact decimal values below.
    EXPECT_NEAR(ao13.EpochDay, 120.84567678, 1e-9);
    EXPECT_DOUBLE_EQ(ao13.Inclination, 57.415);
    EXPECT_DOUBLE_EQ(ao13.RightAscension, 212.688);
    EXPECT_DOUBLE_EQ(ao13.Eccentricity, 0.7217);
    EXPECT_DOUBLE_EQ(ao13.ArgumentOfPerigee, 335.31);
    EXPECT_DOUBLE_EQ(ao13.MeanAnomaly, 5.43);
    EXPECT_DOUBLE_EQ(ao13.MeanMotion, 2.0971603);
    EXPECT_DOUBLE_EQ(ao13.Decay, -1.1e-07);
    EXPECT_EQ(ao13.BallisticCoefficient, 0.0);
    EXPECT_EQ(ao13.Bstar, 0.0);
}

// The reader carries element values over from one set to the next, and the test pins that down:
// clearing the elements at each "Satellite:" line would make the last three checks on inherited
// values fail. The end of the text also has to close a set, or the second one would be lost.
TEST(AmsatReaderTest, LastSetWithoutEmptyLineTakesMissingValuesFromTheSetBefore) {
    const std::vector<ElementSet> sets = ReadAmsatSets(kAmsatTwoSets);
    ASSERT_EQ(sets.size(), 2u);
    const KeplerElements& rs12 = sets[1].Elements;
    EXPECT_EQ(sets[1].Name, "RS-12");
    EXPECT_EQ(rs12.EpochYear, 96);
    EXPECT_DOUBLE_EQ(rs12.EpochDay, 1.5);
    EXPECT_DOUBLE_EQ(rs12.Inclination, 82.92);
    EXPECT_DOUBLE_EQ(rs12.MeanMotion, 13.74);
    // Lacking lines: the values of AO-13.
    EXPECT_DOUBLE_EQ(rs12.Decay, -1.1e-07);
    EXPECT_DOUBLE_EQ(rs12.Eccentricity, 0.7217);
    EXPECT_DOUBLE_EQ(rs12.RightAscension, 212.688);
    EXPECT_EQ(rs12.Bstar, 0.0);
}

// With no set before it there is nothing to inherit, so the carried values must start at zero, the
// epoch included.
TEST(AmsatReaderTest, FirstSetLacksValuesThatAreZero) {
    const std::vector<ElementSet> sets = ReadAmsatSets("Satellite: X\nInclination: 10\n");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_DOUBLE_EQ(sets[0].Elements.Inclination, 10.0);
    EXPECT_EQ(sets[0].Elements.MeanMotion, 0.0);
    EXPECT_EQ(sets[0].Elements.EpochYear, 0);
    EXPECT_EQ(sets[0].Elements.EpochDay, 0.0);
}

// Three ways to give no value: text that is no number, a key with nothing after it, and a
// shortened key. Satellite B therefore keeps the 10 and 2 that it inherited from A.
TEST(AmsatReaderTest, UnparsableOrMisplacedValueKeepsThePreviousOne) {
    const std::vector<ElementSet> sets = ReadAmsatSets(
        "Satellite: A\nInclination: 10\nDecay rate: 2\n\n"
        "Satellite: B\nInclination: abc\nDecay\nIncl 55\n");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_DOUBLE_EQ(sets[1].Elements.Inclination, 10.0);
    EXPECT_DOUBLE_EQ(sets[1].Elements.Decay, 2.0);
}

// The ending line closes the set and is not itself read as data, which is why " Mean motion: 9"
// leaves the mean motion at 0. Lines after it are ignored until the next "Satellite:" line. B then
// inherits the inclination 1 from A, which shows that the 2 in between did not reach the carried
// values either.
TEST(AmsatReaderTest, SetEndsAtTheFirstLineThatBeginsWithBlankControlOrHighByte) {
    struct Case {
        const char* what;
        std::string ending;
    };
    for (const Case& c : {Case{"empty line", "\n"}, Case{"blank", " Mean motion: 9\n"},
                          Case{"tab", "\tx\n"}, Case{"high byte", "\xe4x\n"}}) {
        SCOPED_TRACE(c.what);
        const std::vector<ElementSet> sets = ReadAmsatSets(
            "Satellite: A\nInclination: 1\n" + c.ending + "Inclination: 2\nSatellite: B\n");
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_EQ(sets[0].Name, "A");
        EXPECT_DOUBLE_EQ(sets[0].Elements.Inclination, 1.0);  // "Inclination: 2" was outside
        EXPECT_DOUBLE_EQ(sets[1].Elements.Inclination, 1.0);
        EXPECT_EQ(sets[1].Elements.MeanMotion, 0.0);
    }
}

// A second "Satellite:" line neither renames the open set nor starts another one, so the mean
// motion 3 goes to A.
TEST(AmsatReaderTest, SatelliteLineInsideASetContinuesThatSet) {
    const std::vector<ElementSet> sets =
        ReadAmsatSets("Satellite: A\nInclination: 1\nSatellite: B\nMean motion: 3\n");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Name, "A");
    EXPECT_DOUBLE_EQ(sets[0].Elements.Inclination, 1.0);
    EXPECT_DOUBLE_EQ(sets[0].Elements.MeanMotion, 3.0);
}

// "Comment: " has 9 characters, and with 90 dots the line is exactly 99 long. The line reader then
// delivers an empty line after it, which ends the set, so "Inclination: 7" falls outside and the
// value stays 0.
TEST(AmsatReaderTest, LineOfNinetyNineCharactersEndsTheSetWithTheEmptyRestOfIt) {
    const std::string comment = "Comment: " + std::string(90, '.');
    const std::vector<ElementSet> sets =
        ReadAmsatSets("Satellite: A\n" + comment + "\nInclination: 7\n");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Elements.Inclination, 0.0);
}

// The lower-case "satellite:" opens no set and the lower-case "inclination:" does not overwrite
// 6.5. The name must come out without the carriage return of its line.
TEST(AmsatReaderTest, CarriageReturnsAndKeysAreCaseSensitive) {
    const std::vector<ElementSet> sets = ReadAmsatSets(
        "satellite: lower\r\n\r\nSatellite: AO-40\r\nInclination: 6.5\r\ninclination: 9\r\n");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Name, "AO-40");
    EXPECT_DOUBLE_EQ(sets[0].Elements.Inclination, 6.5);
}

// The year is the value divided by 1000 and cut toward zero, and the day is the remainder with the
// same sign: -5500.25 gives -5 and -500.25. 99999999999 would give the year 99999999, which is
// held at 32767, the top of 16 bits, while the day stays 999. Infinity, which 1e999 overflows to,
// has no remainder and gives day 0; nan gives 0 for both.
TEST(AmsatReaderTest, EpochBeyondTheYearRangeIsHeldAtItsLimits) {
    struct Case {
        const char* value;
        std::int16_t year;
        double day;
    };
    for (const Case& c : {Case{"99999999999", 32767, 999.0}, Case{"-99999999999", -32768, -999.0},
                          Case{"-5500.25", -5, -500.25}, Case{"nan", 0, 0.0},
                          Case{"inf", 32767, 0.0}, Case{"1e999", 32767, 0.0}}) {
        SCOPED_TRACE(c.value);
        const std::vector<ElementSet> sets =
            ReadAmsatSets(std::string("Satellite: A\nEpoch time: ") + c.value + "\n");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].Elements.EpochYear, c.year);
        EXPECT_NEAR(sets[0].Elements.EpochDay, c.day, 1e-6);
    }
}

// Shared by the name tests of both readers: the raw line and the name expected from it.
struct NameCase {
    const char* line;
    const char* name;
};

// The first run is the key itself, so "Satellite:AO-13" is a single run and yields no name. A
// blank, a control character or the byte A0 separates runs, which cuts "OSCAR-10 (Phase 3B)" after
// "OSCAR-10". The byte 7F counts as printable and stays in the name.
TEST(AmsatReaderTest, NameIsTheSecondRunOfPrintableCharacters) {
    for (const NameCase& c : {NameCase{"Satellite: AO-13", "AO-13"},
                              NameCase{"Satellite:\t \x01\xa0OSCAR-10 (Phase 3B)", "OSCAR-10"},
                              NameCase{"Satellite:", ""}, NameCase{"Satellite:   ", ""},
                              NameCase{"Satellite:AO-13", ""},
                              NameCase{"Satellite: N\x7f"
                                       "x y",
                                       "N\x7fx"}}) {
        EXPECT_EQ(AmsatSetName(c.line), c.name) << c.line;
    }
}

// ---------------------------------------------------------------- two-line element files

TEST(TwoLineReaderTest, ReadsEveryFieldFromItsColumns) {
    // Some fields leave out part of their number: the eccentricity 0006703 has a point assumed in
    // front, and -11606-4 stands for -0.11606 x 10^-4. The epoch year stays as its two digits, so
    // 08 is 8 and not 2008.
    const KeplerElements e = TwoLineElements(kIssLine1, kIssLine2);
    EXPECT_DOUBLE_EQ(e.MeanAnomaly, 325.0288);
    EXPECT_DOUBLE_EQ(e.RightAscension, 247.4627);
    EXPECT_DOUBLE_EQ(e.ArgumentOfPerigee, 130.536);
    EXPECT_DOUBLE_EQ(e.Inclination, 51.6416);
    EXPECT_DOUBLE_EQ(e.Eccentricity, 0.0006703);
    EXPECT_DOUBLE_EQ(e.MeanMotion, 15.72125391);  // ends before the revolution number
    EXPECT_DOUBLE_EQ(e.Decay, -0.00002182);
    EXPECT_EQ(e.BallisticCoefficient, 0.0);
    EXPECT_DOUBLE_EQ(e.Bstar, -0.000011606);
    EXPECT_DOUBLE_EQ(e.EpochDay, 264.51782528);
    EXPECT_EQ(e.EpochYear, 8);
}

// Each field is read from its own columns: the point assumed for the eccentricity (column 25)
// and the blank put at column 63 do not reach into the fields before them.
TEST(TwoLineReaderTest, FieldsWithoutPointsKeepTheirOwnValue) {
    // The pointer to member lets one loop check a different element in each case. Columns count
    // from 0 here, as string indexes do, so the inclination starts at 8.
    struct Case {
        const char* what;
        std::size_t column;
        const char* field;
        double KeplerElements::*element;
        double value;
    };
    const Case cases[] = {
        {"right ascension without a point", 17, "     247", &KeplerElements::RightAscension, 247.0},
        {"right ascension with a point", 17, "247.4627", &KeplerElements::RightAscension, 247.4627},
        {"mean anomaly without a point", 43, "     325", &KeplerElements::MeanAnomaly, 325.0},
        {"inclination without a point", 8, "      51", &KeplerElements::Inclination, 51.0},
        {"argument of perigee without a point", 34, "     130", &KeplerElements::ArgumentOfPerigee,
         130.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string line2 = kIssLine2;
        // Each replacement text is exactly 8 characters long. A shorter one would move the fields
        // behind it and spoil the checks on eccentricity and mean motion.
        line2.replace(c.column, 8, c.field);
        const KeplerElements e = TwoLineElements(kIssLine1, line2);
        EXPECT_DOUBLE_EQ(e.*c.element, c.value);
        EXPECT_DOUBLE_EQ(e.Eccentricity, 0.0006703);
        EXPECT_DOUBLE_EQ(e.MeanMotion, 15.72125391);
    }
}

TEST(TwoLineReaderTest, ShortOrEmptyFieldsGiveZero) {
    const KeplerElements e = TwoLineElements("1 25544U 98067A   08", "2 25544  51.6416 24");
    EXPECT_DOUBLE_EQ(e.Inclination, 51.6416);
    EXPECT_DOUBLE_EQ(e.RightAscension, 24.0);
    EXPECT_EQ(e.EpochYear, 8);
    for (const double value : {e.MeanAnomaly, e.ArgumentOfPerigee, e.Eccentricity, e.MeanMotion,
                               e.Decay, e.BallisticCoefficient, e.Bstar, e.EpochDay}) {
        EXPECT_EQ(value, 0.0);
    }
    const KeplerElements none = TwoLineElements("1", "2");
    EXPECT_EQ(none.EpochYear, 0);
    EXPECT_EQ(none.Inclination, 0.0);
}

// The field is a sign, five digits with a point assumed before them, and a signed power of ten: "
// 12345+1" is 0.12345 x 10 = 1.2345. A blank in place of the exponent's sign counts as plus, and a
// missing exponent as 0. Text after the eighth character is ignored. "5" gives 0 because its one
// character sits in the place of the sign.
TEST(TwoLineReaderTest, ExponentFields) {
    struct Case {
        const char* field;
        double value;
    };
    for (const Case& c :
         {Case{" 00000-0", 0.0}, Case{"-11606-4", -0.000011606}, Case{" 12345+1", 1.2345},
          Case{"+12345 2", 12.345}, Case{" 50000-3 0  2927", 0.0005}, Case{"", 0.0}, Case{"5", 0.0},
          Case{" 123", 0.123}, Case{"        ", 0.0}, Case{"-abcde-1", 0.0}}) {
        EXPECT_NEAR(ParseTleExponentField(c.field), c.value, 1e-15) << '"' << c.field << '"';
    }
}

// Unlike the AMSAT name, this one does not stop at a blank: blanks, control characters and high
// bytes are dropped and the rest is joined. "ISS (ZARYA)" therefore has to be looked up as
// "ISS(ZARYA)".
TEST(TwoLineReaderTest, NameKeepsOnlyPrintableCharacters) {
    for (const NameCase& c :
         {NameCase{"ISS (ZARYA)", "ISS(ZARYA)"}, NameCase{"AO-13     ", "AO-13"},
          NameCase{" \t\x01\xe4\xff", ""}, NameCase{"\xe4N O\x7f", "NO\x7f"}}) {
        EXPECT_EQ(TwoLineName(c.line), c.name) << c.line;
    }
    const ElementSet set = TwoLineSet(kIssName, kIssLine1, kIssLine2);
    EXPECT_EQ(set.Name, "ISS(ZARYA)");
    EXPECT_EQ(set.Elements.EpochYear, 8);
}

// The line right before line one gives the name, so "header" is passed over. The stray line two
// follows another line two, and the lone line one is followed by "OTHER", so neither makes a set.
// The last set counts although the text ends without a line feed.
TEST(TwoLineReaderTest, SetIsALineTwoRightAfterALineOne) {
    const std::string file = "header\n" + kIssName + "\r\n" + kIssLine1 + "\r\n" + kIssLine2 +
                             "\r\n2 stray line two\n1 lone line one\nOTHER\n" + kIssLine1 + "\n" +
                             kIssLine2;
    const std::vector<ElementSet> sets = ReadTwoLineSets(file);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].Name, "ISS(ZARYA)");
    EXPECT_DOUBLE_EQ(sets[0].Elements.Bstar, -0.000011606);
    EXPECT_EQ(sets[1].Name, "OTHER");
}

// The first set has no line before it and gets the empty name. For the second, the line before is
// the line two of the first set, which loses its blanks like any name: "2 25544  51.6416 247..."
// becomes "22554451.6416247...".
TEST(TwoLineReaderTest, FileWithoutNameLinesNamesLaterSetsAfterTheLineTwoBefore) {
    const std::vector<ElementSet> sets =
        ReadTwoLineSets(kIssLine1 + "\n" + kIssLine2 + "\n" + kIssLine1 + "\n" + kIssLine2 + "\n");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].Name, "");
    EXPECT_EQ(sets[1].Name.substr(0, 14), "22554451.64162");
    EXPECT_DOUBLE_EQ(sets[1].Elements.Eccentricity, 0.0006703);
}

// ---------------------------------------------------------------- storing sets

class StoreElementSetTest : public testing::Test {
  protected:
    // Builds a callback that notes each name it is asked about and gives a fixed answer. The name
    // is copied into a string, so the list does not depend on the caller's pointer. The callback
    // holds a pointer to the fixture and must not outlive the test.
    ConfirmReplace Answer(bool ok) {
        return [this, ok](const char* name) {
            asked.push_back(name);
            return ok;
        };
    }

    // The inclination serves as a marker: the tests read it back to see which of several sets
    // ended up in the database.
    static ElementSet Set(const std::string& name, double inclination) {
        ElementSet set;
        set.Name = name;
        set.Elements.Inclination = inclination;
        set.Elements.EpochYear = 95;
        return set;
    }

    // GoogleTest builds a new fixture for each test, so the database and the list of questions
    // both start empty.
    Satellitendatenbank database;
    std::vector<std::string> asked;
};

// The answer is "no" on purpose: a needless question would both show in the list and keep the set
// out. A null longitude marks a satellite that is described by elements.
TEST_F(StoreElementSetTest, NewNameIsAddedWithoutAQuestion) {
    ElementSet set = TwoLineSet(kIssName, kIssLine1, kIssLine2);
    StoreElementSet(database, set, Answer(false));
    EXPECT_TRUE(asked.empty());
    const SatelliteRecord* record = database.FindSatellite("ISS(ZARYA)");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Longitude, nullptr);
    ASSERT_NE(record->Elements, nullptr);
    EXPECT_DOUBLE_EQ(record->Elements->Bstar, -0.000011606);
    EXPECT_DOUBLE_EQ(record->Elements->EpochDay, 264.51782528);
    EXPECT_EQ(record->Elements->EpochYear, 8);
}

// The new record must have lost the longitude, and the list must hold one entry: replacing may not
// leave the old record beside the new one.
TEST_F(StoreElementSetTest, OkReplacesAnExistingSatelliteEvenAGeosynchronousOne) {
    database.AddGeoSatellite("AO-13", 19.2);
    StoreElementSet(database, Set("AO-13", 57.0), Answer(true));
    EXPECT_EQ(asked, std::vector<std::string>{"AO-13"});
    const SatelliteRecord* record = database.FindSatellite("AO-13");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Longitude, nullptr);
    ASSERT_NE(record->Elements, nullptr);
    EXPECT_DOUBLE_EQ(record->Elements->Inclination, 57.0);
    EXPECT_EQ(record->Next, nullptr);
}

TEST_F(StoreElementSetTest, CancelKeepsTheExistingSatellite) {
    database.AddGeoSatellite("AO-13", 19.2);
    StoreElementSet(database, Set("AO-13", 57.0), Answer(false));
    EXPECT_EQ(asked.size(), 1u);
    const SatelliteRecord* record = database.FindSatellite("AO-13");
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->Longitude, nullptr);
    EXPECT_DOUBLE_EQ(*record->Longitude, 19.2);
    EXPECT_EQ(record->Next, nullptr);
}

// Names are stored with at most 14 characters, so the 21 of this one are cut to "VERYLONGSATELL".
// The first set is new and raises no question. The second clashes only if the search uses the cut
// name too; with the full name it would slip in as a duplicate.
TEST_F(StoreElementSetTest, LongNameIsCutAndAskedForAsStored) {
    const std::string longName = "VERYLONGSATELLITENAME";
    StoreElementSets(database, {Set(longName, 1.0), Set(longName, 2.0)}, Answer(true));
    EXPECT_EQ(asked, std::vector<std::string>{"VERYLONGSATELL"});
    const SatelliteRecord* record = database.FindSatellite("VERYLONGSATELL");
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->Elements->Inclination, 2.0);
    EXPECT_EQ(record->Next, nullptr);
}

// Each set is checked against the database as the sets before it have left it. The first question
// concerns the geosynchronous record, the second the set stored a moment earlier, and the last set
// wins.
TEST_F(StoreElementSetTest, TwoSetsOfOneNameAskTwice) {
    database.AddGeoSatellite("AO-13", 19.2);
    StoreElementSets(database, {Set("AO-13", 1.0), Set("AO-13", 2.0)}, Answer(true));
    EXPECT_EQ(asked, (std::vector<std::string>{"AO-13", "AO-13"}));
    EXPECT_DOUBLE_EQ(database.FindSatellite("AO-13")->Elements->Inclination, 2.0);
}

TEST_F(StoreElementSetTest, QuestionText) {
    EXPECT_EQ(ReplaceQuestion("AO-13"),
              "Satellite-Data of 'AO-13' already exists.\r\n           Change them ?");
    // A percent sign in a name must come through as plain text, so the name may not be used as a
    // format string.
    EXPECT_EQ(ReplaceQuestion("100%s"),
              "Satellite-Data of '100%s' already exists.\r\n           Change them ?");
    EXPECT_STREQ(ReplaceQuestionCaption, "Confirmation");
}

// Every question would be refused, so ten records can be reached only if none of the names is
// taken for another.
TEST_F(StoreElementSetTest, TenSetsWithoutClashAddTenSatellites) {
    std::string file;
    for (int i = 0; i < 10; ++i) {
        file += ThreeLineSet("SAT-" + std::to_string(i));
    }
    TempFolder folder;
    ASSERT_TRUE(
        ImportTwoLineFile(database, WriteFile(folder, "ten.txt", file), Answer(false)).Opened);
    EXPECT_TRUE(asked.empty());
    int count = 0;
    for (const SatelliteRecord* r = database.Satellites; r != nullptr; r = r->Next) {
        ++count;
    }
    EXPECT_EQ(count, 10);
}

// Refusing AO-13 must not stop the import: RS-12 behind it is still stored. A missing file is
// reported through Opened, asks nothing and leaves the two records as they were.
TEST_F(StoreElementSetTest, ImportFromFilesAndFromAMissingFile) {
    TempFolder folder;
    database.AddGeoSatellite("AO-13", 19.2);
    ASSERT_TRUE(
        ImportAmsatFile(database, WriteFile(folder, "amsat.txt", kAmsatTwoSets), Answer(false))
            .Opened);
    EXPECT_EQ(asked, std::vector<std::string>{"AO-13"});
    EXPECT_NE(database.FindSatellite("AO-13")->Longitude, nullptr);
    ASSERT_NE(database.FindSatellite("RS-12"), nullptr);

    const std::string missing = (folder.Path() / "missing.txt").string();
    EXPECT_FALSE(ImportAmsatFile(database, missing, Answer(true)).Opened);
    EXPECT_FALSE(ImportTwoLineFile(database, missing, Answer(true)).Opened);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(database.Satellites->Next->Next, nullptr);
}

// A set whose name the .sdb file cannot carry back (one that begins with "[", or the empty
// name) is skipped and counted: after a save and a load the database holds exactly what it
// held before and the other sets of the file.
TEST(ImportedNamesTest, NamesTheDatabaseFileCannotCarryAreSkipped) {
    const std::string tleLines = kIssLine1 + "\n" + kIssLine2 + "\n";
    // The function pointer lets the same checks run on both import functions, which therefore have
    // to keep one common signature.
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        ImportResult (*import)(Satellitendatenbank&, const std::string&, const ConfirmReplace&);
    };
    const Case cases[] = {
        {"two-line, name in brackets", "tle.txt", ThreeLineSet("[BRACKET]") + ThreeLineSet("NEW"),
         &ImportTwoLineFile},
        {"two-line, blank name line", "tle.txt", ThreeLineSet(" \t ") + ThreeLineSet("NEW"),
         &ImportTwoLineFile},
        {"two-line, no name line", "tle.txt", tleLines + ThreeLineSet("NEW"), &ImportTwoLineFile},
        {"AMSAT, name in brackets", "amsat.txt",
         "Satellite: [BRACKET]\nInclination: 5\n\nSatellite: NEW\nInclination: 6\n",
         &ImportAmsatFile},
        {"AMSAT, no name", "amsat.txt",
         "Satellite:\nInclination: 5\n\nSatellite: NEW\nInclination: 6\n", &ImportAmsatFile},
    };
    // The names in byte order, with bytes taken as unsigned: "Z" comes just before "[", "a" after
    // it, and C4 last. The loaded list is compared in this order, so a wrong sort fails as well as
    // a missing name.
    const std::vector<std::string> expected = {"AO-10", "NEW", "ZZ-1", "ao-7", "\xC4gypten"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        Satellitendatenbank database;
        // Names on both sides of "[" in byte order, and one location.
        database.AddGeoSatellite("AO-10", 19.2);
        database.AddGeoSatellite("ZZ-1", -5);
        database.AddGeoSatellite("ao-7", 7);
        database.AddGeoSatellite("\xC4gypten", 26);
        database.AddLocation("HOME", 12.2, 51.2, 100);
        int asked = 0;
        // The callback agrees to everything and counts. The count must stay 0, since NEW clashes
        // with nothing and a skipped set may not raise a question.
        const ImportResult result =
            c.import(database, WriteFile(folder, c.file, c.bytes), [&asked](const char*) {
                ++asked;
                return true;
            });
        EXPECT_TRUE(result.Opened);
        EXPECT_EQ(result.Skipped, 1);
        EXPECT_EQ(asked, 0);

        // Save writes to the path in FileName, so it has to be set first. Loading into a separate
        // database makes sure that the checks see what the file holds and not what was still in
        // memory.
        database.FileName = folder.File("db.sdb");
        ASSERT_TRUE(database.Save());
        Satellitendatenbank loaded;
        LoadOutcome outcome = LoadOutcome::NotOpened;
        ASSERT_TRUE(loaded.Load(database.FileName.c_str(), &outcome));
        EXPECT_EQ(outcome, LoadOutcome::Read);
        std::vector<std::string> names;
        for (const SatelliteRecord* r = loaded.Satellites; r != nullptr; r = r->Next) {
            names.emplace_back(r->Name);
            // NEW alone was imported with elements, while the others were added with a longitude.
            // A record that took over its neighbour's data would show here.
            EXPECT_EQ(r->Longitude != nullptr, std::string(r->Name) != "NEW") << r->Name;
        }
        EXPECT_EQ(names, expected);
        ASSERT_NE(loaded.Locations, nullptr);
        EXPECT_STREQ(loaded.Locations->Name, "HOME");
        EXPECT_EQ(loaded.Locations->Next, nullptr);
        EXPECT_DOUBLE_EQ(*loaded.FindSatellite("ZZ-1")->Longitude, -5.0);
    }
}

// Just the first character counts: "A[" fits, "[" does not. A single blank fits as well, so the
// blank name line in the test above is skipped because the two-line reader reduces it to an empty
// name. A null pointer is answered with false.
TEST(ImportedNamesTest, TheNameRuleOfTheDatabaseFile) {
    EXPECT_TRUE(NameFitsDatabaseFile("AO-13"));
    EXPECT_TRUE(NameFitsDatabaseFile(" "));
    EXPECT_TRUE(NameFitsDatabaseFile("A["));
    EXPECT_FALSE(NameFitsDatabaseFile(""));
    EXPECT_FALSE(NameFitsDatabaseFile(nullptr));
    EXPECT_FALSE(NameFitsDatabaseFile("["));
    EXPECT_FALSE(NameFitsDatabaseFile("[BRACKET]"));
}

}  // namespace
