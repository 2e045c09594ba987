#include "sounds.h"

#include <cmath>

#include "tools/common/xorshift.h"

namespace soundpaint {

using Random = tools::XorShift32;

namespace {

const double kPi = 3.14159265358979323846;

// The levels, in dBFS at the highest sample: the explosion stands above everything, the
// engine, which may play for a whole descent, well below.
constexpr double kEnginePeak = -14;
constexpr double kSputterPeak = -12;
constexpr double kTouchdownPeak = -10;
constexpr double kChimePeak = -12;
constexpr double kLiftoffPeak = -8;
constexpr double kCrunchPeak = -6;
constexpr double kExplosionPeak = -3;

// Runs `filter` twice round a loop of noise and keeps the second turn, so that its state at
// the loop's end is the one it starts from: the loop has no seam.
template <typename Filter>
Signal filteredLoop(const Signal& input, Filter filter) {
    Signal out(input.size());
    for (int turn = 0; turn < 2; ++turn) {
        for (std::size_t i = 0; i < input.size(); ++i) {
            out[i] = filter(input[i]);
        }
    }
    return out;
}

Signal noise(std::size_t n, Random& random) {
    Signal s(n);
    for (double& x : s) {
        x = random.white();
    }
    return s;
}

// A low thump that sweeps down from `fromHz` to `toHz`: the craft meeting the ground.
Signal thump(double seconds, double fromHz, double toHz, double decay) {
    Signal s(samplesIn(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / 0.08);
        phase += 2.0 * kPi * hz / kRate;
        s[i] = std::sin(phase) * strike(t, 0.004, decay);
    }
    return s;
}

// Noise through a low-pass filter whose cut-off falls from `fromHz` to `toHz` with the time
// constant `fall`, shaped by a strike envelope.
Signal burst(double seconds, double fromHz, double toHz, double fall, double attack, double decay,
             Random& random) {
    Signal s(samplesIn(seconds));
    LowPass first(fromHz), second(fromHz);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double cutoff = toHz + (fromHz - toHz) * std::exp(-t / fall);
        first.setCutoff(cutoff);
        second.setCutoff(cutoff);
        s[i] = second(first(random.white())) * strike(t, attack, decay);
    }
    return s;
}

// Short grains of noise rung through metal resonances, thinning out over `seconds`.
Signal crackle(double seconds, int grains, const double (&resonances)[3], Random& random) {
    Signal excitation(samplesIn(seconds));
    for (int g = 0; g < grains; ++g) {
        // Squaring the draw crowds the grains towards the start.
        const double u = random.unit();
        const std::size_t at = samplesIn(u * u * seconds * 0.7);
        const std::size_t length = samplesIn(0.001 + 0.002 * random.unit());
        const double gain = 1.0 - 0.7 * u;
        for (std::size_t i = 0; i < length && at + i < excitation.size(); ++i) {
            excitation[at + i] += gain * random.white();
        }
    }
    Signal out(excitation.size());
    for (double hz : resonances) {
        BandPass ring(hz, 18);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += ring(excitation[i]);
        }
    }
    return out;
}

}  // namespace

Signal engine() {
    // Half a second: every frequency below is a whole number of cycles in it.
    const std::size_t n = samplesIn(0.5);
    Random random(0x0e9171e5u);
    const Signal white = noise(n, random);
    LowPass a(260), b(260);
    const Signal rumble = filteredLoop(white, [&](double x) { return b(a(x)); });
    LowPass hissCut(3000);
    const Signal hiss = filteredLoop(white, [&](double x) { return x - hissCut(x); });
    Signal s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double throb = 1.0 + 0.25 * std::sin(2.0 * kPi * 8.0 * t);
        const double hum =
            0.35 * std::sin(2.0 * kPi * 46.0 * t) + 0.15 * std::sin(2.0 * kPi * 92.0 * t + 1.0);
        s[i] = throb * (rumble[i] * 9.0 + hum * 0.5) + 0.06 * hiss[i];
    }
    normalise(s, kEnginePeak);
    return s;
}

Signal sputter() {
    Random random(0x5b077e12u);
    Signal s(samplesIn(0.7));
    const double at[] = {0.0, 0.11, 0.25, 0.37, 0.52};
    const double gain[] = {1.0, 0.8, 0.55, 0.35, 0.2};
    for (int k = 0; k < 5; ++k) {
        const Signal chug = burst(0.12, 900, 250, 0.03, 0.003, 0.025, random);
        const Signal cough = thump(0.12, 95, 60, 0.03);
        mixInto(s, chug, samplesIn(at[k]), gain[k] * 6.0);
        mixInto(s, cough, samplesIn(at[k]), gain[k] * 0.4);
    }
    fadeEnds(s, 0.001, 0.02);
    normalise(s, kSputterPeak);
    return s;
}

Signal touchdown() {
    Random random(0x70c4d0a1u);
    Signal s = thump(0.6, 80, 45, 0.09);
    mixInto(s, burst(0.6, 1200, 400, 0.1, 0.006, 0.15, random), 0, 2.0);
    fadeEnds(s, 0.001, 0.03);
    normalise(s, kTouchdownPeak);
    return s;
}

Signal crunch() {
    Random random(0xc4a9c11u);
    Signal s = thump(0.9, 90, 40, 0.07);
    mixInto(s, burst(0.9, 2500, 500, 0.12, 0.003, 0.12, random), 0, 3.0);
    const double metal[] = {1310, 2170, 3390};
    mixInto(s, crackle(0.9, 48, metal, random), 0, 0.35);
    fadeEnds(s, 0.001, 0.05);
    normalise(s, kCrunchPeak);
    return s;
}

Signal explosion() {
    Random random(0xe8b1051u);
    Signal s = thump(2.0, 60, 28, 0.3);
    mixInto(s, burst(2.0, 6000, 180, 0.25, 0.005, 0.45, random), 0, 4.0);
    const double debris[] = {870, 1730, 2890};
    mixInto(s, crackle(1.6, 90, debris, random), samplesIn(0.05), 0.3);
    fadeEnds(s, 0.001, 0.2);
    normalise(s, kExplosionPeak);
    return s;
}

Signal liftoff() {
    Random random(0x1f70ffu);
    Signal s(samplesIn(1.4));
    // The pyrotechnic bolts that part the stages, then the ascent engine's roar swelling.
    mixInto(s, burst(0.2, 3500, 900, 0.02, 0.001, 0.02, random), 0, 3.0);
    LowPass a(300), b(300);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double cutoff = 300 + 700 * (1.0 - std::exp(-t / 0.4));
        a.setCutoff(cutoff);
        b.setCutoff(cutoff);
        const double swell = (1.0 - std::exp(-t / 0.15)) * std::exp(-t / 0.9);
        s[i] += 4.0 * b(a(random.white())) * swell;
    }
    fadeEnds(s, 0.001, 0.3);
    normalise(s, kLiftoffPeak);
    return s;
}

Signal chime() {
    Signal s(samplesIn(1.3));
    // A rising major triad, each note a bell: inharmonic partials that die faster than the
    // fundamental.
    const double notes[] = {1046.5, 1318.5, 1568.0};
    const double ratio[] = {1.0, 2.76, 5.4};
    const double level[] = {1.0, 0.3, 0.1};
    const double decay[] = {0.35, 0.15, 0.06};
    for (int k = 0; k < 3; ++k) {
        const std::size_t start = samplesIn(0.14 * k);
        for (std::size_t i = start; i < s.size(); ++i) {
            const double t = double(i - start) / kRate;
            for (int p = 0; p < 3; ++p) {
                s[i] += level[p] * std::sin(2.0 * kPi * notes[k] * ratio[p] * t) *
                        strike(t, 0.002, decay[p]);
            }
        }
    }
    fadeEnds(s, 0.001, 0.1);
    normalise(s, kChimePeak);
    return s;
}

std::vector<Sound> allSounds() {
    return {{"engine.wav", engine()},       {"sputter.wav", sputter()},
            {"touchdown.wav", touchdown()}, {"crunch.wav", crunch()},
            {"explosion.wav", explosion()}, {"liftoff.wav", liftoff()},
            {"chime.wav", chime()}};
}

}  // namespace soundpaint
