#include "Sledovanie.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>

#include "nasycene/nasycene.h"

namespace {

std::atomic<bool> sledujeme{false};
std::atomic<long> alokovane{0};
std::atomic<long> uvolnene{0};
std::atomic<long> zlyhanie{0};
std::atomic<bool> vsetky{false};  // every form counts, not only arrays
std::atomic<std::int64_t> zive{0};
std::atomic<std::int64_t> najviac{0};
// Blocks that other threads released: live for the peak until the counting ends.
std::thread::id sledujuce;
std::atomic<std::int64_t> odlozene{0};

// Each block starts with a header that keeps what its release needs: the pointer malloc gave and
// the size asked for. Threads of a power release what the main thread allocated, so the counts are
// atomic.
struct Hlavicka {
  void* zaciatok;
  std::size_t velkost;
};
constexpr std::size_t ZAROVNANIE = alignof(std::max_align_t);

// What a block costs the heap as the estimates count it: the bytes asked for and the allocator's
// bookkeeping of every block (nasycene::REZIA), so that an estimate that forgets the bookkeeping
// of some blocks comes out below the peak.
std::size_t blok(std::size_t velkost) { return velkost + nasycene::REZIA; }

void* alokuj(std::size_t velkost, std::size_t zarovnanie) {
  zarovnanie = std::max(zarovnanie, ZAROVNANIE);
  if (velkost > SIZE_MAX - zarovnanie - sizeof(Hlavicka)) return nullptr;
  void* zaciatok = std::malloc(velkost + zarovnanie + sizeof(Hlavicka));
  if (zaciatok == nullptr) return nullptr;
  const auto adresa = reinterpret_cast<std::uintptr_t>(zaciatok) + sizeof(Hlavicka);
  auto* p = reinterpret_cast<unsigned char*>((adresa + zarovnanie - 1) / zarovnanie * zarovnanie);
  reinterpret_cast<Hlavicka*>(p)[-1] = {zaciatok, velkost};
  if (sledujeme) {
    const std::int64_t teraz = zive += static_cast<std::int64_t>(blok(velkost));
    std::int64_t doteraz = najviac.load();
    while (teraz > doteraz && !najviac.compare_exchange_weak(doteraz, teraz)) {
    }
  }
  return p;
}

// Whether this allocation, of an array or not, is the one that fails.
bool zlyha(bool pole) { return sledujeme && (pole || vsetky) && ++alokovane == zlyhanie; }

void* alokujAleboHod(std::size_t velkost, std::size_t zarovnanie) {
  if (void* p = alokuj(velkost, zarovnanie)) return p;
  throw std::bad_alloc();
}

void* alokujJedno(std::size_t velkost, std::size_t zarovnanie) {
  if (zlyha(false)) throw std::bad_alloc();
  return alokujAleboHod(velkost, zarovnanie);
}

void uvolni(void* p) {
  if (p == nullptr) return;
  const Hlavicka h = static_cast<Hlavicka*>(p)[-1];
  if (sledujeme) {
    const auto bajtov = static_cast<std::int64_t>(blok(h.velkost));
    if (std::this_thread::get_id() == sledujuce) {
      zive -= bajtov;
    } else {
      odlozene += bajtov;
    }
  }
  std::free(h.zaciatok);
}

void* alokujPole(std::size_t velkost, std::size_t zarovnanie) {
  if (zlyha(true)) throw std::bad_alloc();
  return alokujAleboHod(velkost, zarovnanie);
}

void uvolniPole(void* p) {
  if (sledujeme && p != nullptr) ++uvolnene;
  uvolni(p);
}

}  // namespace

Sledovanie::Sledovanie(long zlyhajNa, Druh druh) {
  alokovane = 0;
  uvolnene = 0;
  zlyhanie = zlyhajNa;
  vsetky = druh == Druh::vsetky;
  zive = 0;
  najviac = 0;
  odlozene = 0;
  sledujuce = std::this_thread::get_id();
  sledujeme = true;
}

Sledovanie::~Sledovanie() { sledujeme = false; }

long Sledovanie::alokacie() const { return alokovane; }
long Sledovanie::uvolnenia() const { return uvolnene; }
std::int64_t Sledovanie::bajty() const { return zive - odlozene; }
std::int64_t Sledovanie::spicka() const { return najviac; }

void* operator new(std::size_t velkost) { return alokujJedno(velkost, 0); }
void* operator new(std::size_t velkost, std::align_val_t z) { return alokujJedno(velkost, static_cast<std::size_t>(z)); }
void* operator new(std::size_t velkost, const std::nothrow_t&) noexcept {
  return zlyha(false) ? nullptr : alokuj(velkost, 0);
}
void* operator new[](std::size_t velkost) { return alokujPole(velkost, 0); }
void* operator new[](std::size_t velkost, std::align_val_t z) { return alokujPole(velkost, static_cast<std::size_t>(z)); }

void operator delete(void* p) noexcept { uvolni(p); }
void operator delete(void* p, std::size_t) noexcept { uvolni(p); }
void operator delete(void* p, std::align_val_t) noexcept { uvolni(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { uvolni(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uvolni(p); }
void operator delete[](void* p) noexcept { uvolniPole(p); }
void operator delete[](void* p, std::size_t) noexcept { uvolniPole(p); }
void operator delete[](void* p, std::align_val_t) noexcept { uvolniPole(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { uvolniPole(p); }
