// The right operand of a product, or the matrix of a power, packed for the kernels
// (jadra/ZbalenaMatica.h) once for all the threads and all the steps that read it. It is packed in
// groups of panels, each when a thread first needs it, by every thread that needs it then, a strip
// of its rows each: no thread waits for the whole copy, and none makes a copy of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "jadra/ZbalenaMatica.h"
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

  const jadra::ZbalenaMatica& zbalena() const { return z; }
  std::uint32_t skupin() const { return pocetSkupin; }

  // Group g's columns, packed: this thread packs the group's parts that no other has begun, and
  // waits for the others' to be done.
  Stlpce skupina(std::uint32_t g);

  // A group to begin with, another one at every call: threads that begin together pack different
  // groups.
  std::uint32_t zaciatok();

  // The most bytes that one takes, for any grouping, allocator overhead included; saturated.
  static std::uint64_t bajty(std::uint32_t vnutorny, std::uint32_t stlpce);
  // The part of those that stays in the store (sklad.h) once it is gone; saturated.
  static std::uint64_t bajtySkladu(std::uint32_t vnutorny, std::uint32_t stlpce);

 private:
  void zbal(std::uint32_t g, std::uint32_t od, std::uint32_t po);

  // A group's strips of RIADKOV_PRUHU rows: the next one to begin and how many are packed. The
  // threads that begin a large product together all ask for its first group, and all of them pack
  // it. Two counters and no lock: a lock with a condition asks the system to wake waiters after
  // every group, waiting or not.
  struct StavSkupiny {
    std::atomic<std::uint32_t> dalsia{0};
    std::atomic<std::uint32_t> zbalenych{0};
  };
  static constexpr std::uint32_t RIADKOV_PRUHU = 256;
  std::uint32_t pruhov() const { return z.vnutorny / RIADKOV_PRUHU + (z.vnutorny % RIADKOV_PRUHU != 0); }

  const double* const* b;
  std::uint32_t panelovSkupiny;
  std::uint32_t pocetSkupin;
  sklad::Miesto pamat;  // the store's, kept for the next product
  double* prvky;  // in pamat, aligned
  jadra::ZbalenaMatica z;
  std::unique_ptr<StavSkupiny[]> skupiny;
  std::atomic<std::uint32_t> dalsi{0};
};

// The most panels of a group, 256 columns: fewer, larger groups read a block's rows of the left
// operand fewer times.
constexpr std::uint32_t NAJVIAC_PANELOV = 16;

// Panels a group for `stlpce` columns in at least `skupin` groups where the panels allow, never
// more than NAJVIAC_PANELOV.
std::uint32_t panelovSkupiny(std::uint32_t stlpce, std::uint32_t skupin);

}  // namespace vypocty
