#include "app/dialogs/satellite_editor_rules.h"

void StoreEditedSatellite(Satellitendatenbank& database, const std::string& name,
                          bool geosynchronous, double longitude, const KeplerElements& e) {
    if (geosynchronous) {
        database.AddGeoSatellite(name.c_str(), longitude);
    } else {
        database.AddOrbitSatellite(name.c_str(), e.MeanAnomaly, e.RightAscension,
                                   e.ArgumentOfPerigee, e.Inclination, e.Eccentricity, e.MeanMotion,
                                   e.Decay, e.BallisticCoefficient, e.Bstar, e.EpochDay,
                                   e.EpochYear);
    }
}
