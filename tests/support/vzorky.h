// Sample matrices, row by row in double: dense ones whose powers stay bounded (orthogonal,
// stochastic, scaled random), so that a power compares finite, non-zero values; and the three kinds
// whose powers repeat (they overflow, decay to zero, or cycle).
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace vzorky {

// A random orthogonal n x n matrix, row by row (Gram-Schmidt in double).
inline std::vector<double> ortogonalna(std::uint32_t n, std::uint32_t semeno) {
  std::mt19937 g(semeno);
  std::normal_distribution<double> d;
  std::vector<double> q(std::size_t{n} * n);
  for (std::uint32_t i = 0; i < n; i++) {
    for (std::uint32_t j = 0; j < n; j++) q[i * n + j] = d(g);
    for (std::uint32_t p = 0; p < i; p++) {
      double s = 0;
      for (std::uint32_t j = 0; j < n; j++) s += q[i * n + j] * q[p * n + j];
      for (std::uint32_t j = 0; j < n; j++) q[i * n + j] -= s * q[p * n + j];
    }
    double dlzka = 0;
    for (std::uint32_t j = 0; j < n; j++) dlzka += q[i * n + j] * q[i * n + j];
    for (std::uint32_t j = 0; j < n; j++) q[i * n + j] /= std::sqrt(dlzka);
  }
  return q;
}

// Elements uniform in [-1, 1] / sqrt(n): the products neither overflow nor reach subnormals, and
// a large sample takes n^2 steps to make where the orthogonal one takes n^3 (seconds at 3000).
inline std::vector<double> rovnomerna(std::uint32_t n, std::uint32_t semeno) {
  std::mt19937 g(semeno);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  std::vector<double> x(std::size_t{n} * n);
  const double mierka = 1.0 / std::sqrt(static_cast<double>(n == 0 ? 1 : n));
  for (double& prvok : x) prvok = d(g) * mierka;
  return x;
}

// Non-negative rows that each sum to about 1: the powers approach a matrix of equal rows.
inline std::vector<double> stochasticka(std::uint32_t n, std::uint32_t semeno) {
  std::mt19937 g(semeno);
  std::uniform_real_distribution<double> d(0.0, 1.0);
  std::vector<double> x(std::size_t{n} * n);
  for (std::uint32_t i = 0; i < n; i++) {
    double suma = 0;
    for (std::uint32_t j = 0; j < n; j++) suma += x[i * n + j] = d(g);
    for (std::uint32_t j = 0; j < n; j++) x[i * n + j] /= suma;
  }
  return x;
}

// Uniform elements scaled by 1 / sqrt(n / 3): a spectral radius near 1, so the powers neither
// overflow nor vanish within a few dozen steps.
inline std::vector<double> skalovana(std::uint32_t n, std::uint32_t semeno) {
  std::mt19937 g(semeno);
  std::uniform_real_distribution<double> d(-1.0, 1.0);
  std::vector<double> x(std::size_t{n} * n);
  const double mierka = n == 0 ? 1.0 : std::sqrt(3.0 / n);
  for (double& p : x) p = d(g) * mierka;
  return x;
}

// The bounded kinds above, for tables that sweep them.
struct Rodina {
  const char* nazov;
  std::vector<double> (*vzorka)(std::uint32_t n, std::uint32_t semeno);
};
inline const Rodina OHRANICENE[] = {{"orthogonal", ortogonalna}, {"stochastic", stochasticka}, {"scaled", skalovana}};

enum class Druh { rastie, klesa, permutacia };

inline std::vector<double> opakujucaSa(std::uint32_t n, Druh druh) {
  std::vector<double> x(std::size_t{n} * n, 0.0);
  for (std::uint32_t i = 0; i < n; i++) switch (druh) {
      case Druh::rastie:
        for (std::uint32_t j = 0; j < n; j++) x[i * n + j] = 1.5;
        break;
      case Druh::klesa:
        for (std::uint32_t j = 0; j < n; j++) x[i * n + j] = 0.5 / n;
        break;
      case Druh::permutacia:
        x[i * n + (i * 7 + 3) % n] = 1.0;  // 7 is prime to 20: a permutation of the columns
        break;
    }
  return x;
}

// A 5 x 5 matrix whose top three rows permute one another (their powers cycle with period 3)
// while the last two rotate by one radian (they never repeat): split into blocks of rows, some
// blocks jump to their k-th term and others run every step.
inline std::vector<double> zmiesana() {
  const double c = std::cos(1.0);
  const double s = std::sin(1.0);
  return {0, 1, 0, 0, 0,  0, 0, 1, 0, 0,  1, 0, 0, 0, 0,  0, 0, 0, c, -s,  0, 0, 0, s, c};
}

}  // namespace vzorky
