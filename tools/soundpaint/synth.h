#pragma once

#include <cstddef>
#include <vector>

namespace soundpaint {

constexpr int kRate = 48000;

using Signal = std::vector<double>;

// The number of samples in `seconds`.
std::size_t samplesIn(double seconds);

// A one-pole low-pass filter: cheap, and gentle enough for noise that must not ring.
class LowPass {
public:
    explicit LowPass(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double cutoffHz);
    double operator()(double x) {
        y_ += a_ * (x - y_);
        return y_;
    }

private:
    double a_ = 0;
    double y_ = 0;
};

// A resonant band-pass filter (two poles, unit gain at its centre): the ring of struck metal.
class BandPass {
public:
    BandPass(double centreHz, double q);
    double operator()(double x);

private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// An envelope that rises linearly over `attack` seconds and then decays exponentially with the
// time constant `decay`, at time t seconds after its start; 0 before it.
double strike(double t, double attack, double decay);

// Adds `source` into `target` from sample `at`, scaled by `gain`, cutting what overhangs.
void mixInto(Signal& target, const Signal& source, std::size_t at, double gain);

// Scales the signal so that its highest magnitude is `peakDbfs` below full scale.
void normalise(Signal& signal, double peakDbfs);

// Fades the first and the last samples in and out linearly, so that the sound starts and ends
// on silence.
void fadeEnds(Signal& signal, double inSeconds, double outSeconds);

}  // namespace soundpaint
