/*
 * Tallies yes/no examples into cells keyed by feature combination and fits the weights of a
 * logistic model to the totals. Add and Merge build up the counts, and SortedCells turns them into
 * the list the fit takes, in a fixed order so that its floating-point sums come out alike from run
 * to run. The fit expands each key once into the weights it switches on, then loops: build
 * gradient and Hessian, solve for a Newton step, halve the step until the objective does not rise.
 */
#include "players/danger_fit.h"

#include <algorithm>
#include <cmath>

#include "players/danger_model.h"

namespace velmora {

void DangerCounts::Add(uint64_t key, bool completed) {
  // A key not met before starts as a zeroed cell; the key is stored inside the cell too because
  // SortedCells hands cells on without their map entry.
  DangerCell& cell = cells[key];
  cell.key = key;
  ++cell.examples;
  cell.completions += completed;
}

void DangerCounts::Merge(const DangerCounts& other) {
  discards += other.discards;
  throws += other.throws;
  dealIns += other.dealIns;
  for (const auto& [key, cell] : other.cells) {
    DangerCell& mine = cells[key];
    mine.key = key;
    mine.examples += cell.examples;
    mine.completions += cell.completions;
  }
}

uint64_t DangerCounts::Examples() const {
  uint64_t total = 0;
  for (const auto& entry : cells) total += entry.second.examples;
  return total;
}

uint64_t DangerCounts::Completions() const {
  uint64_t total = 0;
  for (const auto& entry : cells) total += entry.second.completions;
  return total;
}

std::vector<DangerCell> DangerCounts::SortedCells() const {
  std::vector<DangerCell> sorted;
  sorted.reserve(cells.size());
  for (const auto& entry : cells) sorted.push_back(entry.second);
  // Keys are unique in the map, so comparing them alone leaves no ties.
  std::sort(sorted.begin(), sorted.end(), [](const DangerCell& a, const DangerCell& b) { return a.key < b.key; });
  return sorted;
}

namespace {

struct Prepared {
  std::vector<int> active;  // DangerActiveWeights of the cell
  double examples;
  double completions;
};

double Sigmoid(double z) { return 1 / (1 + std::exp(-z)); }

// The negative penalised log-likelihood.
double Objective(const std::vector<Prepared>& cells, const std::vector<double>& w, double ridge) {
  double loss = 0;
  for (const Prepared& cell : cells) {
    double z = 0;
    for (int i : cell.active) z += w[i];
    // log(1 + e^z) written so that it never overflows.
    const double softplus = z > 0 ? z + std::log1p(std::exp(-z)) : std::log1p(std::exp(z));
    // All examples of a cell share one z, so they are summed at once: 10 examples with 3
    // completions at z = 0 cost 10 ln 2, about 6.93.
    loss += cell.examples * softplus - cell.completions * z;
  }
  for (size_t i = 1; i < w.size(); ++i) loss += 0.5 * ridge * w[i] * w[i];
  return loss;
}

// Solves H x = g for a symmetric positive definite H (Cholesky, in place).
std::vector<double> Solve(std::vector<double> h, std::vector<double> g, int n) {
  for (int j = 0; j < n; ++j) {
    double d = h[j * n + j];
    for (int k = 0; k < j; ++k) d -= h[j * n + k] * h[j * n + k];
    // The floor keeps the pivot positive when rounding drives it to zero or below, so the
    // divisions by it stay defined.
    d = std::sqrt(std::max(d, 1e-300));
    h[j * n + j] = d;
    for (int i = j + 1; i < n; ++i) {
      double s = h[i * n + j];
      for (int k = 0; k < j; ++k) s -= h[i * n + k] * h[j * n + k];
      h[i * n + j] = s / d;
    }
  }
  for (int i = 0; i < n; ++i) {
    double s = g[i];
    for (int k = 0; k < i; ++k) s -= h[i * n + k] * g[k];
    g[i] = s / h[i * n + i];
  }
  // Back substitution with the transposed factor, read from the lower triangle as h[k * n + i];
  // the upper triangle still holds the old H.
  for (int i = n - 1; i >= 0; --i) {
    double s = g[i];
    for (int k = i + 1; k < n; ++k) s -= h[k * n + i] * g[k];
    g[i] = s / h[i * n + i];
  }
  return g;
}

}  // namespace

std::vector<double> FitDangerWeights(const std::vector<DangerCell>& cells, double ridge) {
  const int n = DangerWeightCount();
  std::vector<Prepared> prepared;
  prepared.reserve(cells.size());
  for (const DangerCell& cell : cells)
    prepared.push_back({DangerActiveWeights(DangerCellFeatures(cell.key)), static_cast<double>(cell.examples),
                        static_cast<double>(cell.completions)});

  std::vector<double> w(n, 0.0);
  double current = Objective(prepared, w, ridge);
  for (int iteration = 0; iteration < 60; ++iteration) {
    std::vector<double> gradient(n, 0.0), hessian(static_cast<size_t>(n) * n, 0.0);
    for (const Prepared& cell : prepared) {
      double z = 0;
      for (int i : cell.active) z += w[i];
      const double p = Sigmoid(z);
      // For 10 examples, 3 completions and p = 0.5 the residual is 2 and the curvature 2.5; both
      // are added whole because an active feature counts as 1.
      const double residual = cell.examples * p - cell.completions;
      const double curvature = cell.examples * p * (1 - p);
      for (int a : cell.active) {
        gradient[a] += residual;
        for (int b : cell.active) hessian[static_cast<size_t>(a) * n + b] += curvature;
      }
    }
    for (int i = 1; i < n; ++i) {
      gradient[i] += ridge * w[i];
      hessian[static_cast<size_t>(i) * n + i] += ridge;
    }
    // The bias carries no penalty; a tiny one keeps H definite on no data.
    hessian[0] += 1e-9;
    const std::vector<double> step = Solve(hessian, gradient, n);
    double scale = 1;
    std::vector<double> next(n);
    double value = current;
    for (int halving = 0; halving < 30; ++halving, scale /= 2) {
      for (int i = 0; i < n; ++i) next[i] = w[i] - scale * step[i];
      value = Objective(prepared, next, ridge);
      if (value <= current) break;
    }
    // Negated so that a NaN objective also ends the fit, with w left at the last weights accepted.
    if (!(value <= current)) break;
    double largest = 0;
    for (int i = 0; i < n; ++i) largest = std::max(largest, std::abs(next[i] - w[i]));
    w = next;
    current = value;
    if (largest < 1e-9) break;
  }
  return w;
}

}  // namespace velmora
