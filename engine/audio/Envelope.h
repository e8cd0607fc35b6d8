#pragma once

namespace zv {

// Attack, decay, sustain, release: the loudness contour of a note from 0 to 1. Times are seconds;
// sustain is a level. Decay and release fall on a quadratic curve, which sounds like a struck or
// plucked string rather than a ramp, and every edge starts and ends at 0 so nothing clicks.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    float sustain = 0.7f;
    double release = 0.08;

    // Level `t` seconds after the note began, for a note held `held` seconds.
    float Level(double t, double held) const;
    // Seconds from the note's start to the end of its release.
    double Duration(double held) const { return held + SafeRelease(); }

    static constexpr double kMinimumEdge = 0.0015;  // seconds: shorter edges click

private:
    float Held(double t) const;
    double SafeRelease() const { return release > kMinimumEdge ? release : kMinimumEdge; }
};

}  // namespace zv
