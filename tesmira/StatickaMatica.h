// The matrix of tesmira: at most 20 x 20 floats held inline, a plain value that is copied whole.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

constexpr std::uint32_t MAX_ROZMER = 20;

class StatickaMatica {
 public:
  using Prvky = float[MAX_ROZMER][MAX_ROZMER];

  StatickaMatica();  // 20 x 20 zeros
  ~StatickaMatica() = default;
  StatickaMatica(const StatickaMatica&) = default;
  StatickaMatica& operator=(const StatickaMatica&) = default;

  // The k-th power for k >= 0, as k - 1 products with the running product on the left.
  StatickaMatica umocni(std::int32_t k) const;

  friend std::istream& operator>>(std::istream& in, StatickaMatica& M);
  friend std::ostream& operator<<(std::ostream& out, const StatickaMatica& M);
  friend StatickaMatica operator*(const StatickaMatica& A, const StatickaMatica& B);
  friend StatickaMatica operator+(const StatickaMatica& A, const StatickaMatica& B);

 protected:
  std::uint32_t riadky;
  std::uint32_t stlpce;
  Prvky prvky;
};
