#include "vlakna.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "Priebeh.h"
#include "platforma/platforma.h"

namespace vlakna {
namespace {

Nastavenie nastavenie{0, PRAH};

std::int64_t najpomalsi(const std::vector<Pokrok>& pokroky) {
  std::int64_t najmenej = INT64_MAX;
  for (const auto& h : pokroky) najmenej = std::min(najmenej, h.m.load(std::memory_order_relaxed));
  return najmenej;
}

}  // namespace

unsigned pocetPre(std::uint64_t praca, std::uint32_t riadky) {
  if (praca < nastavenie.prah || riadky < 2) return 1;
  const unsigned procesorov = nastavenie.procesorov != 0 ? nastavenie.procesorov : platforma::pocetProcesorov();
  return std::max(1u, std::min<unsigned>(procesorov, riadky));
}

Nastavenie zamen(Nastavenie nove) {
  const Nastavenie stare = nastavenie;
  nastavenie = nove;
  return stare;
}

std::vector<Blok> rozdel(std::uint32_t riadky, unsigned vlakien) {
  std::vector<Blok> bloky;
  const std::uint32_t zaklad = riadky / vlakien;
  const std::uint32_t navyse = riadky % vlakien;
  std::uint32_t od = 0;
  for (unsigned i = 0; i < vlakien; i++) {
    const std::uint32_t pocet = zaklad + (i < navyse ? 1 : 0);
    if (pocet == 0) continue;
    bloky.push_back({od, pocet});
    od += pocet;
  }
  return bloky;
}

namespace {

// The blocks done, told to a waiting thread as soon as the last one ends: a wait that slept in
// fixed slices added up to one slice to every power on threads.
class Skoncene {
 public:
  void pripocitaj() {
    const std::lock_guard<std::mutex> zamok(mutex);
    pocet++;
    zmena.notify_all();
  }
  // Whether all `blokov` are done, after waiting at most `najdlhsie` for it.
  bool pockaj(std::size_t blokov, std::chrono::milliseconds najdlhsie) {
    std::unique_lock<std::mutex> zamok(mutex);
    return zmena.wait_for(zamok, najdlhsie, [&] { return pocet >= blokov; });
  }

 private:
  std::mutex mutex;
  std::condition_variable zmena;
  std::size_t pocet = 0;
};

// Starts `uloha(i)` for every block on a thread of its own, each telling `skoncene` when it is
// done; a block that gets no thread runs here, before this returns the started threads.
std::vector<std::thread> rozbehni(std::size_t blokov, const std::function<void(std::size_t)>& uloha,
                                  Skoncene& skoncene) {
  std::vector<std::thread> vlakna;
  vlakna.reserve(blokov);
  std::size_t spustene = 0;
  try {
    for (; spustene < blokov; spustene++)
      vlakna.emplace_back([&uloha, &skoncene, spustene] {
        uloha(spustene);
        skoncene.pripocitaj();
      });
  } catch (const std::system_error&) {
    // No thread to be had: the blocks that have none run here, one after another.
  }
  for (std::size_t i = spustene; i < blokov; i++) {
    uloha(i);
    skoncene.pripocitaj();
  }
  return vlakna;
}

void pockaj(std::vector<std::thread>& vlakna) {
  for (std::thread& vlakno : vlakna) vlakno.join();
}

}  // namespace

void spusti(std::size_t blokov, std::int64_t celkom, const std::vector<Pokrok>& pokroky,
            const std::function<void(std::size_t)>& uloha) {
  Skoncene skoncene;
  std::vector<std::thread> vlakna = rozbehni(blokov, uloha, skoncene);
  // Woken when the last block ends, or after a tenth of a second to redraw the progress line.
  Priebeh priebeh(celkom, 1);
  while (!skoncene.pockaj(blokov, std::chrono::milliseconds(100))) priebeh.ukaz(najpomalsi(pokroky));
  pockaj(vlakna);
}

void paralelne(std::size_t blokov, const std::function<void(std::size_t)>& uloha) {
  if (blokov == 1) return uloha(0);  // a short product keeps the one thread the program has
  Skoncene skoncene;
  std::vector<std::thread> vlakna = rozbehni(blokov, uloha, skoncene);
  pockaj(vlakna);
}

}  // namespace vlakna
