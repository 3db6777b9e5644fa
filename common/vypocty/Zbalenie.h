// The right operand of a product, or the matrix of a power, packed for the kernels (jadra/Zbalena.h)
// once for all the threads and all the steps that read it. It is packed in groups of panels, each
// by the first thread that needs it while the others pack or use other groups: no thread waits for
// the whole copy, and none makes a copy of its own (fifteen copies of one operand took as long as
// the product on fifteen threads).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "jadra/Zbalena.h"
#include "sklad.h"

namespace vypocty {

class Zbalenie {
 public:
  // The columns of one group.
  struct Stlpce {
    std::uint32_t od;
    std::uint32_t po;
  };

  // b's `vnutorny` rows of `stlpce` columns, in groups of `panelovSkupiny` panels (the last may
  // hold fewer). b must outlive it, unchanged.
  Zbalenie(const double* const* b, std::uint32_t vnutorny, std::uint32_t stlpce, std::uint32_t panelovSkupiny);

  const jadra::Zbalena& zbalena() const { return z; }
  std::uint32_t skupin() const { return pocetSkupin; }

  // Group g's columns, packed: by this thread where no other has begun it, or once the one that
  // did is done.
  Stlpce skupina(std::uint32_t g);

  // A group to begin with, another one at every call: threads that begin together pack different
  // groups.
  std::uint32_t zaciatok();

  // The most bytes that one takes, for any grouping, allocator overhead included; saturated.
  static std::uint64_t bajty(std::uint32_t vnutorny, std::uint32_t stlpce);
  // The part of those that stays in the store (sklad.h) once it is gone; saturated.
  static std::uint64_t bajtySkladu(std::uint32_t vnutorny, std::uint32_t stlpce);

 private:
  void zbal(std::uint32_t g);

  // A group packed or not; its lock is held by the thread that packs it. (std::call_once asked
  // the system to wake its waiters after every group, waiting or not: a system call, as long as a
  // product of 20 x 20.)
  struct Skupina {
    std::mutex zamok;
    std::atomic<bool> zbalena{false};
  };

  const double* const* b;
  std::uint32_t panelovSkupiny;
  std::uint32_t pocetSkupin;
  sklad::Blok pamat;  // the store's, kept for the next product
  double* prvky;  // in pamat, aligned
  jadra::Zbalena z;
  std::unique_ptr<Skupina[]> skupiny;
  std::atomic<std::uint32_t> dalsi{0};
};

// The most panels of a group, 256 columns: fewer, larger groups read a block's rows of the left
// operand fewer times.
constexpr std::uint32_t NAJVIAC_PANELOV = 16;

// Panels a group for `stlpce` columns in at least `skupin` groups where the panels allow, never
// more than NAJVIAC_PANELOV.
std::uint32_t panelovSkupiny(std::uint32_t stlpce, std::uint32_t skupin);

}  // namespace vypocty
