#include "Sledovanie.h"

#include <cstdlib>
#include <new>

namespace {
bool sledujeme = false;
long alokovane = 0;
long uvolnene = 0;
long zlyhanie = 0;
}  // namespace

Sledovanie::Sledovanie(long zlyhajNa) {
  alokovane = 0;
  uvolnene = 0;
  zlyhanie = zlyhajNa;
  sledujeme = true;
}

Sledovanie::~Sledovanie() { sledujeme = false; }

long Sledovanie::alokacie() const { return alokovane; }
long Sledovanie::uvolnenia() const { return uvolnene; }

void* operator new[](std::size_t velkost) {
  if (sledujeme && ++alokovane == zlyhanie) throw std::bad_alloc();
  if (void* p = std::malloc(velkost == 0 ? 1 : velkost)) return p;
  throw std::bad_alloc();
}

void operator delete[](void* p) noexcept {
  if (sledujeme && p != nullptr) ++uvolnene;
  std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept { operator delete[](p); }
