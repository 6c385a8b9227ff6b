/*
 * Answers where a satellite stands in a site's sky, either for an ideal geostationary longitude or
 * for an orbit given by mean elements and a clock reading. An orbit request has its input checked,
 * then takes an initialised model from a cache, setting one up when the element set is new, and
 * has it turned into angles with the frame of the site. Both entry points write the same static
 * answer, and the cache and site frame are static and unlocked too, so calls have to come one at a
 * time.
 */
#include "platform/elements/elements.h"

#include <cstring>
#include <memory>

#include "platform/elements/orbit_model.h"
#include "platform/elements/sky_position.h"

namespace {

double answer[2];

// Initialised models of the element sets seen recently, keyed by all eleven element values,
// bit for bit. Set-associative: a key maps to one bucket of a few ways, replaced in turn.
constexpr std::size_t bucketCount = 1024;
constexpr std::size_t wayCount = 4;
// Nine element values, then the epoch year and the epoch day; MakeKey has to fill exactly this
// many words.
constexpr std::size_t keyWords = 11;

struct CachedModel {
    std::uint64_t key[keyWords];
    // Marks a filled way, since a zeroed key alone could not show that the way is empty.
    bool used;
    bool usable;  // the model started without error
    elements::OrbitModel model;
};

struct ModelCache {
    CachedModel entries[bucketCount][wayCount];
    unsigned char nextWay[bucketCount];
};

std::unique_ptr<ModelCache> cache;

// The frame of the site of the last call; the site rarely changes between calls.
elements::Site lastSite{0.0, 0.0, 0.0};
elements::SiteFrame lastFrame = elements::MakeSiteFrame(lastSite);

const elements::SiteFrame& FrameFor(const elements::Site& site) {
    // Compares bits, so 0.0 and -0.0 count as two sites, which costs just a rebuild.
    if (std::memcmp(&site, &lastSite, sizeof site) != 0) {
        lastSite = site;
        lastFrame = elements::MakeSiteFrame(site);
    }
    return lastFrame;
}

void MakeKey(const elements::MeanElements& e, std::uint64_t key[keyWords]) {
    const double values[] = {e.meanAnomaly, e.rightAscension,       e.argumentOfPerigee,
                             e.inclination, e.eccentricity,         e.meanMotion,
                             e.decay,       e.ballisticCoefficient, e.bstar};
    std::memcpy(key, values, sizeof values);
    key[9] = static_cast<std::uint64_t>(static_cast<std::int64_t>(e.epochYear));
    std::memcpy(&key[10], &e.epochDay, sizeof e.epochDay);
}

std::size_t BucketOf(const std::uint64_t key[keyWords]) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < keyWords; ++i) {
        h ^= key[i];
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    // The mask acts as a remainder because bucketCount is a power of two: 1024 - 1 keeps the low
    // ten bits.
    return static_cast<std::size_t>(h) & (bucketCount - 1);
}

// The cached model of an element set, set up on first use; nullptr when it cannot start.
elements::OrbitModel* ModelFor(const elements::MeanElements& e) {
    // make_unique zeroes the cache, so each way starts unused and each nextWay at 0.
    if (!cache) cache = std::make_unique<ModelCache>();
    std::uint64_t key[keyWords];
    MakeKey(e, key);
    const std::size_t bucket = BucketOf(key);
    CachedModel* ways = cache->entries[bucket];
    for (std::size_t w = 0; w < wayCount; ++w) {
        if (ways[w].used && std::memcmp(ways[w].key, key, sizeof key) == 0)
            return ways[w].usable ? &ways[w].model : nullptr;
    }
    // Ways are refilled in the order 0, 1, 2, 3, 0 whether or not they were hit lately, so a
    // pointer returned earlier may come to show another orbit.
    CachedModel& slot = ways[cache->nextWay[bucket]];
    cache->nextWay[bucket] = static_cast<unsigned char>((cache->nextWay[bucket] + 1) % wayCount);
    std::memcpy(slot.key, key, sizeof key);
    slot.used = true;
    // A failed start stays cached as unusable, so the same set is refused later without another
    // initialisation.
    slot.usable = elements::InitialiseOrbit(e, slot.model) == elements::ModelError::None;
    return slot.usable ? &slot.model : nullptr;
}

}  // namespace

extern "C" const double* GEOPOSITION(double satelliteLongitude, double siteLongitude,
                                     double siteLatitude) {
    const elements::Site site{siteLongitude, siteLatitude, 0.0};
    return elements::GeoLookAngles(satelliteLongitude, site, answer) ? answer : nullptr;
}

extern "C" const double* ORBITPOSITION(double meanAnomaly, double rightAscension,
                                       double argumentOfPerigee, double inclination,
                                       double eccentricity, double meanMotion, double decay,
                                       double ballisticCoefficient, double bstar, int16_t epochYear,
                                       double epochDay, int16_t year, int16_t month, int16_t day,
                                       int16_t hour, int16_t minute, int16_t second,
                                       double siteLongitude, double siteLatitude,
                                       double siteAltitude, int16_t utcOffset) {
    const elements::MeanElements e{
        meanAnomaly, rightAscension, argumentOfPerigee,    inclination, eccentricity,
        meanMotion,  decay,          ballisticCoefficient, bstar,       epochYear,
        epochDay};
    const elements::ClockReading clock{year, month, day, hour, minute, second, utcOffset};
    const elements::Site site{siteLongitude, siteLatitude, siteAltitude};
    double days;
    if (!elements::ElementsUsable(e) || !elements::SiteUsable(site) ||
        !elements::MomentDays(clock, days))
        return nullptr;
    elements::OrbitModel* model = ModelFor(e);
    if (!model) return nullptr;
    return elements::OrbitLookAngles(*model, days, FrameFor(site), answer) ? answer : nullptr;
}
