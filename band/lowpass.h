#pragma once

namespace tonewick::band {

/// @brief A fourth-order Butterworth low-pass (two biquad sections), unity gain at DC. Its
/// state is kept in double: at a 48 kHz rate its poles at a hundred hertz sit too close to
/// one for float.
class Lowpass4 {
public:
    Lowpass4(double sampleRate, double cutoffHz);
    double process(double x);
    /// @brief Its gain at @p hz in dB (a Butterworth's magnitude, the sample rate far above).
    static double gainDb(double hz, double cutoffHz);

private:
    struct Section {
        double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        double z1 = 0, z2 = 0;
        double process(double x);
    };
    Section first_;
    Section second_;
};

} // namespace tonewick::band
