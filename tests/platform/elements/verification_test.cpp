// The model against the published verification set: TEME position and velocity at every listed
// minute of every element set, and the errors of the sets that the reference cannot propagate.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/elements/orbit_model.h"
#include "tests/platform/elements/two_line_columns.h"

namespace {

using elements::ModelError;

struct VerificationSet {
    int number;
    elements::MeanElements elements;
    double start, stop, step;
};

struct ReferenceState {
    double minutes;
    double position[3];
    double velocity[3];
};

struct ReferenceSet {
    int number;
    std::vector<ReferenceState> states;
};

std::vector<VerificationSet> ReadVerificationSets() {
    std::ifstream in(elements_test::FixturePath("SGP4-VER.TLE"));
    std::vector<VerificationSet> sets;
    std::string line, line1;
    while (std::getline(in, line)) {
        if (line.starts_with("1 ")) {
            line1 = line;
        } else if (line.starts_with("2 ")) {
            VerificationSet set{};
            set.number = std::stoi(line.substr(2, 5));
            set.elements = elements_test::ParseTwoLines(line1, line);
            std::istringstream tail(line.substr(69));
            tail >> set.start >> set.stop >> set.step;
            sets.push_back(set);
        }
    }
    return sets;
}

std::vector<ReferenceSet> ReadReferenceStates() {
    std::ifstream in(elements_test::FixturePath("tcppver.out"));
    std::vector<ReferenceSet> sets;
    std::string line;
    while (std::getline(in, line)) {
        // A line with "xx" opens the next set. std::stoi takes the number at its start and ignores
        // the rest, and the state lines that follow belong to this set, so a header has to come
        // before the first state.
        if (line.find("xx") != std::string::npos) {
            sets.push_back({std::stoi(line), {}});
            continue;
        }
        std::istringstream fields(line);
        ReferenceState s{};
        // Seven numbers make a state. Further columns are ignored, and a line that does not yield
        // all seven is skipped.
        if (fields >> s.minutes >> s.position[0] >> s.position[1] >> s.position[2] >>
            s.velocity[0] >> s.velocity[1] >> s.velocity[2])
            sets.back().states.push_back(s);
    }
    return sets;
}

// Straight-line distance, so one limit covers the whole vector and not each axis.
double Distance(const double a[3], const double b[3]) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Sets whose propagation fails, by number and first minute, at the first minute the reference
// leaves out (or at the epoch, where setting up the model fails).
struct Failure {
    double minutes;
    ModelError error;
    bool atInitialisation;
};

// The key is matched exactly, including the start minute as a double, so it has to be written with
// the same decimals as in the set file. The minute in the value is the last reference minute plus
// the step: set 28872 starts at 0 and must fail at 55.
const std::map<std::pair<int, double>, Failure> expectedFailures = {
    {{22312, 54.2028672}, {494.2028672, ModelError::MeanEccentricity, false}},
    {{28350, 0.0}, {1560.0, ModelError::MeanEccentricity, false}},
    {{28872, 0.0}, {55.0, ModelError::Decayed, false}},
    {{29141, 0.0}, {440.0, ModelError::Decayed, false}},
    {{33333, 0.0}, {25.0, ModelError::SemilatusRectum, false}},
    {{33334, 0.0}, {0.0, ModelError::PerturbedEccentricity, true}},
    {{20413, 1844000.0}, {1844345.0, ModelError::Decayed, false}},
};

class VerificationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sets = ReadVerificationSets();
        references = ReadReferenceStates();
        // Sets and references are paired by index, so their counts must agree. A failed assertion
        // here keeps the test body from running.
        ASSERT_EQ(sets.size(), references.size());
        ASSERT_FALSE(sets.empty());
    }
    std::vector<VerificationSet> sets;
    std::vector<ReferenceSet> references;
};

TEST_F(VerificationTest, EveryListedMinuteWithinOneMetreAndOneMillimetrePerSecond) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const VerificationSet& set = sets[i];
        const ReferenceSet& reference = references[i];
        SCOPED_TRACE("set " + std::to_string(set.number));
        // Equal counts do not prove equal order, so each pair is also checked by number.
        ASSERT_EQ(set.number, reference.number);
        const auto failure = expectedFailures.find({set.number, set.start});

        elements::OrbitModel model;
        const ModelError initError = elements::InitialiseOrbit(set.elements, model);
        // Set 33334 fails while the model is set up, so there is nothing to propagate and the rest
        // of the loop is skipped.
        if (failure != expectedFailures.end() && failure->second.atInitialisation) {
            EXPECT_EQ(initError, failure->second.error);
            continue;
        }
        ASSERT_EQ(initError, ModelError::None);

        for (const ReferenceState& state : reference.states) {
            SCOPED_TRACE("minute " + std::to_string(state.minutes));
            double r[3], v[3];
            ASSERT_EQ(elements::PropagateOrbit(model, state.minutes, r, v), ModelError::None);
            // Positions are in kilometres and velocities in kilometres per second, so 1.0e-3 is
            // one metre and 1.0e-6 one millimetre per second.
            EXPECT_LT(Distance(r, state.position), 1.0e-3);
            EXPECT_LT(Distance(v, state.velocity), 1.0e-6);
        }

        // Ties the length of the reference to the set's own range, so a reference that stops early
        // cannot pass just because fewer minutes were compared.
        const double last = reference.states.back().minutes;
        if (failure == expectedFailures.end()) {
            EXPECT_NEAR(last, set.stop, 1.0e-6) << "the reference ends early";
        } else {
            // The failing minute must be the first one the reference leaves out, and the model,
            // which succeeded at every minute before it, must now report the expected error.
            EXPECT_NEAR(last + set.step, failure->second.minutes, 1.0e-6);
            double r[3], v[3];
            EXPECT_EQ(elements::PropagateOrbit(model, failure->second.minutes, r, v),
                      failure->second.error);
        }
    }
}

// The deep-space integrator keeps its state between calls; the answer at a minute must not
// depend on what was propagated before.
TEST_F(VerificationTest, ResonantOrbitsGiveTheSameStateWhateverWasPropagatedBefore) {
    for (const int number : {8195, 9880, 22674, 26975, 28626, 14128}) {
        SCOPED_TRACE("set " + std::to_string(number));
        const VerificationSet* set = nullptr;
        // If a number is listed more than once, the last set with it is used.
        for (const VerificationSet& s : sets)
            if (s.number == number) set = &s;
        ASSERT_NE(set, nullptr);
        elements::OrbitModel fresh, walked;
        ASSERT_EQ(elements::InitialiseOrbit(set->elements, fresh), ModelError::None);
        ASSERT_EQ(elements::InitialiseOrbit(set->elements, walked), ModelError::None);
        double r1[3], v1[3], r2[3], v2[3];
        // The walk goes forward, back across the epoch, far past the minute compared below and
        // back again, so that stored integrator state from either direction would show.
        for (const double minutes : {3000.0, -1500.0, 8000.0, 100.0}) {
            ASSERT_EQ(elements::PropagateOrbit(walked, minutes, r2, v2), ModelError::None);
        }
        ASSERT_EQ(elements::PropagateOrbit(walked, 2000.0, r2, v2), ModelError::None);
        ASSERT_EQ(elements::PropagateOrbit(fresh, 2000.0, r1, v1), ModelError::None);
        for (int k = 0; k < 3; ++k) {
            // The doubles are compared exactly, without a tolerance, so even a difference in the
            // last bit counts as dependence on the earlier calls.
            EXPECT_EQ(r1[k], r2[k]);
            EXPECT_EQ(v1[k], v2[k]);
        }
    }
}

}  // namespace
