/*
 * Ties each dialog field id to a member of KeplerElements and converts between that member and
 * text. RealOf is the one table for the real values, so showing and scanning reach the same
 * member. The epoch year is an integer and is handled apart, before the table is asked.
 */
#include "app/dialogs/kepler_rules.h"

#include "app/data/number_text.h"
#include "resources/resource_ids.h"

namespace {

// The real value a field shows; null for the epoch year.
// clang-format off
double KeplerElements::*RealOf(int id) {
    switch (id) {
        case IDC_KEPLER_MEAN_ANOMALY: return &KeplerElements::MeanAnomaly;
        case IDC_KEPLER_RAAN:         return &KeplerElements::RightAscension;
        case IDC_KEPLER_INCLINATION:  return &KeplerElements::Inclination;
        case IDC_KEPLER_ARG_PERIGEE:  return &KeplerElements::ArgumentOfPerigee;
        case IDC_KEPLER_ECCENTRICITY: return &KeplerElements::Eccentricity;
        case IDC_KEPLER_MEAN_MOTION:  return &KeplerElements::MeanMotion;
        case IDC_KEPLER_DECAY:        return &KeplerElements::Decay;
        case IDC_KEPLER_BALLISTIC:    return &KeplerElements::BallisticCoefficient;
        case IDC_KEPLER_BSTAR:        return &KeplerElements::Bstar;
        case IDC_KEPLER_EPOCH_DAY:    return &KeplerElements::EpochDay;
        // Also reached by an unknown id: KeplerFieldText then gives an empty text and
        // ScanKeplerField changes nothing.
        default:                      return nullptr;
    }
}
// clang-format on

}  // namespace

std::string KeplerFieldText(const KeplerElements& elements, int id) {
    std::string text;
    if (id == IDC_KEPLER_EPOCH_YEAR) {
        AppendInteger(text, elements.EpochYear);
    } else if (double KeplerElements::*value = RealOf(id)) {
        // Ten significant digits in all, so digits before the point leave fewer decimals:
        // 123.45678912345 shows as 123.4567891.
        AppendGeneral(text, elements.*value, 10);
    }
    return text;
}

void ScanKeplerField(KeplerElements& elements, int id, const char* text) {
    if (text == nullptr) return;
    if (id == IDC_KEPLER_EPOCH_YEAR) {
        ScanInteger(text, elements.EpochYear);
    } else if (double KeplerElements::*value = RealOf(id)) {
        ScanFiniteReal(text, elements.*value);
    }
}
