// The rules of the Keplerian elements dialog, without windows.
#include "app/dialogs/kepler_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "app/dialogs/satellite_editor_rules.h"
#include "resources/resource_ids.h"

namespace {

TEST(KeplerFieldsTest, FieldsShowTheValuesInTheirPlaces) {
    const std::pair<int, const char*> shown[] = {
        {IDC_KEPLER_MEAN_ANOMALY, "2.95"},
        {IDC_KEPLER_RAAN, "227.15"},
        {IDC_KEPLER_INCLINATION, "26.4"},
        {IDC_KEPLER_ARG_PERIGEE, "345.59"},
        {IDC_KEPLER_ECCENTRICITY, "0.59823"},
        {IDC_KEPLER_MEAN_MOTION, "2.058825"},
        {IDC_KEPLER_DECAY, "-2.3e-06"},
        {IDC_KEPLER_BALLISTIC, "0"},
        {IDC_KEPLER_BSTAR, "0"},
        {IDC_KEPLER_EPOCH_YEAR, "96"},
        {IDC_KEPLER_EPOCH_DAY, "25.6777196"},
    };
    // The control id is added to the message because the loop runs through eleven fields and the
    // texts alone would not say which one failed.
    for (auto [id, text] : shown) EXPECT_EQ(KeplerFieldText(kNewSatelliteElements, id), text) << id;

    KeplerElements e = kNewSatelliteElements;
    // Fields show ten significant digits, so 2.05882512345678 is cut to 2.058825123. The negative
    // year shows that the sign is kept and no century is added.
    e.MeanMotion = 2.05882512345678;
    e.EpochYear = -1;
    EXPECT_EQ(KeplerFieldText(e, IDC_KEPLER_MEAN_MOTION), "2.058825123");
    EXPECT_EQ(KeplerFieldText(e, IDC_KEPLER_EPOCH_YEAR), "-1");
}

// A number that is not finite counts as none.
TEST(KeplerFieldsTest, ScanningStoresOnlyANumber) {
    // Rows for the year leave real at 0, which is never compared; rows for a real field expect the
    // year to stay at its starting 96.
    struct Case {
        int id;
        const char* text;
        double real;        // expected value of the real field (id != year)
        std::int16_t year;  // expected epoch year
    };
    const KeplerElements start = kNewSatelliteElements;
    // The year follows C number prefixes: "010" is octal 8, "0x60" is 6 * 16 = 96, and "08" gives
    // 0 because the octal number ends before the 8. That stored 0 differs from an empty or wordy
    // text, which stores nothing and leaves 96.
    const Case cases[] = {
        {IDC_KEPLER_EPOCH_YEAR, "96", 0, 96},          {IDC_KEPLER_EPOCH_YEAR, "010", 0, 8},
        {IDC_KEPLER_EPOCH_YEAR, "08", 0, 0},           {IDC_KEPLER_EPOCH_YEAR, "0x60", 0, 96},
        {IDC_KEPLER_EPOCH_YEAR, " 42abc", 0, 42},      {IDC_KEPLER_EPOCH_YEAR, "", 0, 96},
        {IDC_KEPLER_EPOCH_YEAR, "year", 0, 96},        {IDC_KEPLER_DECAY, "-2.3e-06", -2.3e-06, 96},
        {IDC_KEPLER_INCLINATION, "12.5deg", 12.5, 96}, {IDC_KEPLER_INCLINATION, "", 26.4, 96},
        {IDC_KEPLER_INCLINATION, "x1", 26.4, 96},      {IDC_KEPLER_DECAY, "nan", -2.3e-06, 96},
        {IDC_KEPLER_DECAY, "-inf", -2.3e-06, 96},      {IDC_KEPLER_INCLINATION, "inf", 26.4, 96},
        {IDC_KEPLER_INCLINATION, "1e999", 26.4, 96},   {IDC_KEPLER_EPOCH_YEAR, "nan", 0, 96},
        {IDC_KEPLER_EPOCH_YEAR, "inf", 0, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Scanning changes the record in place, so each row works on its own copy of the starting
        // values.
        KeplerElements e = start;
        ScanKeplerField(e, c.id, c.text);
        EXPECT_EQ(e.EpochYear, c.year);
        // Only the field that was scanned is compared with real, since the column means nothing
        // for the other rows.
        if (c.id == IDC_KEPLER_DECAY) {
            EXPECT_DOUBLE_EQ(e.Decay, c.real);
        }
        if (c.id == IDC_KEPLER_INCLINATION) {
            EXPECT_DOUBLE_EQ(e.Inclination, c.real);
        }
        // No row scans this field, so a change here would mean that an id was mapped to the wrong
        // member.
        EXPECT_DOUBLE_EQ(e.ArgumentOfPerigee, start.ArgumentOfPerigee);  // its neighbour stays
    }
}

}  // namespace
