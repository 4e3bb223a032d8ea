#include "voice_pitch.h"

#include <algorithm>
#include <cmath>

namespace velmora::voices::testing {

namespace {

// Speech pitch lies well below 1 kHz, so a quarter of CD rate keeps it and
// makes the autocorrelation sixteen times cheaper.
constexpr int kDecimation = 4;
constexpr double kLowestPitchHz = 50;
constexpr double kHighestPitchHz = 500;
constexpr double kVoicedCorrelation = 0.6;  // below: noise or a consonant
constexpr double kOctaveTolerance = 0.9;
constexpr double kQuietFraction = 0.1;      // of the loudest stretch

std::vector<double> MonoDecimated(const std::vector<std::int16_t>& samples, int channels) {
  const std::size_t step = std::size_t(channels) * kDecimation;
  std::vector<double> mono;
  mono.reserve(samples.size() / step);
  for (std::size_t at = 0; at + step <= samples.size(); at += step) {
    double sum = 0;
    for (std::size_t i = 0; i < step; ++i) sum += samples[at + i];
    mono.push_back(sum / double(step));
  }
  return mono;
}

double Energy(const double* x, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += x[i] * x[i];
  return sum;
}

}  // namespace

std::vector<double> VoicedPitches(const std::vector<std::int16_t>& samples, int channels,
                                  int sampleRate) {
  const std::vector<double> x = MonoDecimated(samples, channels);
  const double rate = double(sampleRate) / kDecimation;
  const int frame = int(rate * 0.023);
  const int minLag = int(rate / kHighestPitchHz);
  const int maxLag = int(rate / kLowestPitchHz);
  const int window = frame + maxLag + 1;
  if (int(x.size()) < window) return {};

  double loudest = 0;
  for (std::size_t at = 0; at + window <= x.size(); at += frame / 2) {
    loudest = std::max(loudest, Energy(&x[at], frame));
  }
  std::vector<double> pitches;
  for (std::size_t at = 0; at + window <= x.size(); at += frame / 2) {
    const double* a = &x[at];
    const double energy = Energy(a, frame);
    if (energy < kQuietFraction * loudest) continue;
    std::vector<double> correlation(std::size_t(maxLag + 2), 0.0);
    double best = 0;
    for (int lag = minLag; lag <= maxLag + 1; ++lag) {
      double cross = 0;
      for (int i = 0; i < frame; ++i) cross += a[i] * a[i + lag];
      correlation[std::size_t(lag)] = cross / std::sqrt(energy * Energy(a + lag, frame) + 1e-9);
      if (lag <= maxLag) best = std::max(best, correlation[std::size_t(lag)]);
    }
    if (best < kVoicedCorrelation) continue;
    // A periodic wave correlates as well at two or three periods as at one;
    // the first peak nearly as high as the best is the period itself.
    for (int lag = minLag + 1; lag <= maxLag; ++lag) {
      const double c = correlation[std::size_t(lag)];
      if (c >= kOctaveTolerance * best && c >= correlation[std::size_t(lag - 1)] &&
          c >= correlation[std::size_t(lag + 1)]) {
        pitches.push_back(rate / lag);
        break;
      }
    }
  }
  return pitches;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace velmora::voices::testing
