#include "vlakna.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "nasycene.h"
#include "platforma/platforma.h"

namespace vlakna {
namespace {

Nastavenie nastavenie{0, PRAH};

bool dlha(std::uint64_t cena) { return cena >= nastavenie.prah; }

}  // namespace

std::uint64_t cenaSucinu(std::uint32_t r, std::uint32_t v, std::uint32_t s) {
  return nasycene::krat(nasycene::krat(r, v), s);
}

unsigned pocetPre(std::uint64_t cena, std::uint32_t riadkov) {
  if (!dlha(cena) || riadkov < 2) return 1;
  const unsigned procesorov = nastavenie.procesorov != 0 ? nastavenie.procesorov : platforma::pocetProcesorov();
  return std::max(1u, std::min<unsigned>(procesorov, riadkov));
}

Nastavenie zamen(Nastavenie nove) {
  const Nastavenie stare = nastavenie;
  nastavenie = nove;
  return stare;
}

std::vector<Blok> rozdel(std::uint32_t riadkov, unsigned vlakien) {
  std::vector<Blok> bloky;
  bloky.reserve(std::min<std::uint32_t>(riadkov, vlakien));
  const std::uint32_t zaklad = riadkov / vlakien;
  const std::uint32_t navyse = riadkov % vlakien;
  std::uint32_t od = 0;
  for (unsigned i = 0; i < vlakien; i++) {
    const std::uint32_t pocet = zaklad + (i < navyse ? 1 : 0);
    if (pocet == 0) continue;
    bloky.push_back({od, pocet});
    od += pocet;
  }
  return bloky;
}

Rozdelenie rozdelPre(std::uint64_t cena, std::uint32_t riadkov) {
  return {rozdel(riadkov, pocetPre(cena, riadkov)), dlha(cena)};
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
  std::vector<std::thread> bezia;
  bezia.reserve(blokov);
  std::size_t spustene = 0;
  try {
    for (; spustene < blokov; spustene++)
      bezia.emplace_back([&uloha, &skoncene, spustene] {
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
  return bezia;
}

void pripoj(std::vector<std::thread>& bezia) {
  for (std::thread& vlakno : bezia) vlakno.join();
}

}  // namespace

void spusti(std::size_t blokov, const std::function<void(std::size_t)>& uloha, const std::function<void()>& medziTym) {
  if (blokov == 1 && !medziTym) return uloha(0);  // short work keeps the one thread the program has
  Skoncene skoncene;
  std::vector<std::thread> bezia = rozbehni(blokov, uloha, skoncene);
  // Woken when the last block ends, or after a tenth of a second for `medziTym`.
  while (!skoncene.pockaj(blokov, std::chrono::milliseconds(100)))
    if (medziTym) medziTym();
  pripoj(bezia);
}

// The list of blocks, the list of threads, and each thread's state (its task: three words) and
// its place in the list.
std::uint64_t pamat(std::uint32_t riadkov) {
  constexpr std::uint64_t NA_VLAKNO = sizeof(Blok) + sizeof(std::thread) + 8 * sizeof(void*) + nasycene::REZIA;
  // The two function objects of spusti, where their captures do not fit inside them.
  constexpr std::uint64_t ULOHY = 2 * (8 * sizeof(void*) + nasycene::REZIA);
  return nasycene::plus(nasycene::krat(riadkov, NA_VLAKNO), 2 * nasycene::REZIA + ULOHY);
}

}  // namespace vlakna
