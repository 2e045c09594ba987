/*
 * Provides the filters, the envelope and the in-place signal operations from which the sounds are
 * built. The filters remember earlier samples, so each instance must be fed in order and belongs
 * to one signal. Fading before normalising, as the sounds do, lets the final peak be measured on
 * the faded signal.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace soundpaint {

namespace {
const double kPi = 3.14159265358979323846;
}

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

void LowPass::setCutoff(double cutoffHz) {
    // Only the coefficient changes, not y_, so the cut-off can sweep in mid-signal without a jump.
    // 260 Hz gives about 0.033.
    a_ = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate);
}

BandPass::BandPass(double centreHz, double q) {
    const double w = 2.0 * kPi * centreHz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
}

double BandPass::operator()(double x) {
    // The previous input has no weight of its own here; x1_ is kept only to become x2_.
    const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

double strike(double t, double attack, double decay) {
    if (t < 0) {
        return 0;
    }
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

void mixInto(Signal& target, const Signal& source, std::size_t at, double gain) {
    for (std::size_t i = 0; i < source.size() && at + i < target.size(); ++i) {
        target[at + i] += gain * source[i];
    }
}

void normalise(Signal& signal, double peakDbfs) {
    double peak = 0;
    for (double x : signal) {
        peak = std::max(peak, std::fabs(x));
    }
    // A silent or empty signal has no peak to divide by.
    if (peak == 0) {
        return;
    }
    // For example, -6 dBFS is about 0.501, so a peak of 2 gives a scale of about 0.25.
    const double scale = std::pow(10.0, peakDbfs / 20.0) / peak;
    for (double& x : signal) {
        x *= scale;
    }
}

void fadeEnds(Signal& signal, double inSeconds, double outSeconds) {
    const std::size_t n = signal.size();
    const std::size_t in = std::min(n, samplesIn(inSeconds));
    const std::size_t out = std::min(n, samplesIn(outSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        // At 0.001 seconds `in` is 48, so the gains run from 0 to 47/48.
        signal[i] *= double(i) / double(in);
    }
    for (std::size_t i = 0; i < out; ++i) {
        signal[n - 1 - i] *= double(i) / double(out);
    }
}

}  // namespace soundpaint
