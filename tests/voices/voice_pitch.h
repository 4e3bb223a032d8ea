// A rough measure of how high a voice speaks: the fundamental frequency of
// the voiced parts of a clip, found by autocorrelation. Good enough to tell a
// deep voice from a high one, which is all the clip tests ask of it.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora::voices::testing {

// Pitch in Hz of each voiced stretch (about 23 ms each) of 16-bit
// interleaved samples; quiet or unvoiced stretches give nothing.
std::vector<double> VoicedPitches(const std::vector<std::int16_t>& samples, int channels,
                                  int sampleRate);

double Median(std::vector<double> values);

}  // namespace velmora::voices::testing
