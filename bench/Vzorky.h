// Matrices for the benchmarks: dense ones whose powers stay bounded and do not repeat, and the
// three kinds whose powers do (they overflow, decay to zero, or cycle).
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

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
