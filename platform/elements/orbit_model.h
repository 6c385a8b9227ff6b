// Internal interface of the orbit model: SGP4 for near-Earth orbits and SDP4 (lunar and solar
// terms, 12-hour and 24-hour resonances) for deep-space orbits, WGS-72 constants, improved mode.
// Positions come in the true-equator, mean-equinox frame (TEME), in km and km/s.
#pragma once

#include <cstdint>

namespace elements {

// Mean elements as an element set gives them: angles in degrees, mean motion in rev/day,
// BSTAR in inverse Earth radii, epoch year with two digits and epoch day of year (1.0 = 1 January
// 0:00 UTC). Decay and ballistic coefficient are carried but unused.
struct MeanElements {
    double meanAnomaly;
    double rightAscension;
    double argumentOfPerigee;
    double inclination;
    double eccentricity;
    double meanMotion;
    double decay;
    double ballisticCoefficient;
    double bstar;
    int epochYear;
    double epochDay;
};

enum class ModelError {
    None = 0,
    MeanEccentricity = 1,       // mean eccentricity outside [-0.001, 1)
    MeanMotion = 2,             // mean motion not positive
    PerturbedEccentricity = 3,  // eccentricity after the lunar-solar periodics outside [0, 1]
    SemilatusRectum = 4,        // negative semilatus rectum
    Decayed = 6,                // radius below one Earth radius
    BadElements = 7,            // input that the model cannot start from
};

// The initialised model of one element set. The deep-space integrator keeps its last state
// between propagations; every propagation gives the same result whatever was propagated before.
struct OrbitModel {
    // Epoch: days since 1949 December 31 0:00 UTC, and Greenwich sidereal angle there.
    double epoch;
    double gsto;

    double bstar, ecco, argpo, inclo, mo, nodeo, no;  // no: un-Kozai'd mean motion, rad/min
    bool deepSpace;
    bool simple;

    double sinio, cosio, aoSecular;  // sine and cosine of inclo, (xke / no)^(2/3)
    double aycof, con41, cc1, cc4, cc5, d2, d3, d4, delmo, eta, argpdot, omgcof, sinmao, t2cof,
        t3cof, t4cof, t5cof, x1mth2, x7thm1, mdot, nodedot, xlcof, xmcof, nodecf;

    // Deep-space terms.
    int irez;
    double d2201, d2211, d3210, d3222, d4410, d4422, d5220, d5232, d5421, d5433;
    double dedt, del1, del2, del3, didt, dmdt, dnodt, domdt;
    double e3, ee2, peo, pgho, pho, pinco, plo;
    double se2, se3, sgh2, sgh3, sgh4, sh2, sh3, si2, si3, sl2, sl3, sl4;
    double xfact, xgh2, xgh3, xgh4, xh2, xh3, xi2, xi3, xl2, xl3, xl4, xlamo, zmol, zmos;
    double atime, xli, xni;
};

// Days from 1949 December 31 to a date of the proleptic Gregorian calendar.
long CivilDays(long year, int month, int day);

// Epoch of an element set in days since 1949 December 31 0:00 UTC; epoch years 57..99 are
// 1957..1999 and 0..56 are 2000..2056.
double EpochDays(int epochYear, double epochDay);

// Greenwich mean sidereal angle (IAU 1982, UT1 = UTC) in radians, [0, 2 pi), for a moment in
// days since 1949 December 31 0:00 UTC.
double GreenwichSiderealAngle(double days);

// Sets up the model and propagates it to its epoch once; any error there is returned.
ModelError InitialiseOrbit(const MeanElements& elements, OrbitModel& model);

// Position (km) and velocity (km/s) in TEME, minutes after the epoch. On Decayed the position
// and velocity are still filled in; on the other errors they are left alone.
ModelError PropagateOrbit(OrbitModel& model, double minutes, double position[3],
                          double velocity[3]);

}  // namespace elements
