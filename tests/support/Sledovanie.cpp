#include "Sledovanie.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> sledujeme{false};
std::atomic<long> alokovane{0};
std::atomic<long> uvolnene{0};
long zlyhanie = 0;
std::atomic<std::int64_t> zive{0};
std::atomic<std::int64_t> najviac{0};

// Each block starts with a header that keeps what its release needs: the pointer malloc gave and
// the size asked for. Threads of a power release what the main thread allocated, so the counts are
// atomic.
struct Hlavicka {
  void* zaciatok;
  std::size_t velkost;
};
constexpr std::size_t ZAROVNANIE = alignof(std::max_align_t);

void* alokuj(std::size_t velkost, std::size_t zarovnanie) {
  zarovnanie = std::max(zarovnanie, ZAROVNANIE);
  if (velkost > SIZE_MAX - zarovnanie - sizeof(Hlavicka)) return nullptr;
  void* zaciatok = std::malloc(velkost + zarovnanie + sizeof(Hlavicka));
  if (zaciatok == nullptr) return nullptr;
  const auto adresa = reinterpret_cast<std::uintptr_t>(zaciatok) + sizeof(Hlavicka);
  auto* p = reinterpret_cast<unsigned char*>((adresa + zarovnanie - 1) / zarovnanie * zarovnanie);
  reinterpret_cast<Hlavicka*>(p)[-1] = {zaciatok, velkost};
  if (sledujeme) {
    const std::int64_t teraz = zive += static_cast<std::int64_t>(velkost);
    std::int64_t doteraz = najviac.load();
    while (teraz > doteraz && !najviac.compare_exchange_weak(doteraz, teraz)) {
    }
  }
  return p;
}

void* alokujAleboHod(std::size_t velkost, std::size_t zarovnanie) {
  if (void* p = alokuj(velkost, zarovnanie)) return p;
  throw std::bad_alloc();
}

void uvolni(void* p) {
  if (p == nullptr) return;
  const Hlavicka h = static_cast<Hlavicka*>(p)[-1];
  if (sledujeme) zive -= static_cast<std::int64_t>(h.velkost);
  std::free(h.zaciatok);
}

void* alokujPole(std::size_t velkost, std::size_t zarovnanie) {
  if (sledujeme && ++alokovane == zlyhanie) throw std::bad_alloc();
  return alokujAleboHod(velkost, zarovnanie);
}

void uvolniPole(void* p) {
  if (sledujeme && p != nullptr) ++uvolnene;
  uvolni(p);
}

}  // namespace

Sledovanie::Sledovanie(long zlyhajNa) {
  alokovane = 0;
  uvolnene = 0;
  zlyhanie = zlyhajNa;
  zive = 0;
  najviac = 0;
  sledujeme = true;
}

Sledovanie::~Sledovanie() { sledujeme = false; }

long Sledovanie::alokacie() const { return alokovane; }
long Sledovanie::uvolnenia() const { return uvolnene; }
std::int64_t Sledovanie::bajty() const { return zive; }
std::int64_t Sledovanie::spicka() const { return najviac; }

void* operator new(std::size_t velkost) { return alokujAleboHod(velkost, 0); }
void* operator new(std::size_t velkost, std::align_val_t z) { return alokujAleboHod(velkost, static_cast<std::size_t>(z)); }
void* operator new(std::size_t velkost, const std::nothrow_t&) noexcept { return alokuj(velkost, 0); }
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
