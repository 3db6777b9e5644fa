#include "vlakna.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "nasycene/nasycene.h"
#include "platforma/platforma.h"

namespace vlakna {
namespace {

Nastavenie nastavenie{0};

// The threads that nastavenie.pamat lets live at once, and those alive: the kept ones and those of
// work that finds them held.
std::atomic<unsigned> povolenych{UINT_MAX};
std::atomic<unsigned> zivych{0};

unsigned vlakienPre(std::uint64_t pamat) {
  if (pamat == UINT64_MAX) return UINT_MAX;
  const std::uint64_t naVlakno = std::max<std::uint64_t>(1, platforma::pamatVlakna());
  return static_cast<unsigned>(std::min<std::uint64_t>(pamat / naVlakno, UINT_MAX));
}

}  // namespace

unsigned pocet(std::uint32_t riadkov) {
  if (riadkov < 2) return 1;
  const unsigned procesorov = nastavenie.procesorov != 0 ? nastavenie.procesorov : platforma::pocetProcesorov();
  return std::max(1u, std::min({procesorov, riadkov, povolenych.load()}));
}

std::vector<Usek> rozdel(std::uint32_t riadkov, unsigned vlakien) {
  std::vector<Usek> bloky;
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

namespace {

// Room for `pocet` threads in the list, where the list can have it.
bool rezervuj(std::vector<std::thread>& vlakna, std::size_t pocet) {
  try {
    vlakna.reserve(pocet);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Starts a thread of `telo` at the end of `vlakna` (which has room for it) where the memory for
// threads and the system give one.
template <class Telo>
bool pridaj(std::vector<std::thread>& vlakna, Telo telo) {
  for (unsigned teraz = zivych.load();;)
    if (teraz >= povolenych.load()) {
      return false;
    } else if (zivych.compare_exchange_weak(teraz, teraz + 1)) {
      break;
    }
  try {
    vlakna.emplace_back(std::move(telo));
    return true;
  } catch (const std::system_error&) {  // no thread to be had
  } catch (const std::bad_alloc&) {     // nor the memory of its state
  }
  zivych--;
  return false;
}

void pripoj(std::vector<std::thread>& bezia) {
  for (std::thread& vlakno : bezia) {
    vlakno.join();
    zivych--;
  }
  bezia.clear();
}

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
std::vector<std::thread> rozbehni(std::size_t blokov, const Odkaz<void(std::size_t)>& uloha,
                                  Skoncene& skoncene) {
  std::vector<std::thread> bezia;
  std::size_t spustene = 0;
  if (rezervuj(bezia, blokov))
    for (; spustene < blokov; spustene++)
      if (!pridaj(bezia, [&uloha, &skoncene, spustene] {
            uloha(spustene);
            skoncene.pripocitaj();
          }))
        break;
  // The blocks that got no thread run here, one after another.
  for (std::size_t i = spustene; i < blokov; i++) {
    uloha(i);
    skoncene.pripocitaj();
  }
  return bezia;
}

// Threads kept from one piece of work to the next: starting a thread costs far more than waking
// one, and a large product on many cores is short. Thread i runs block i of every round, so every
// block still has a thread of its own and all run at once (a plan's trials wait for every block
// to start). One piece of work holds it at a time: work that finds it held (another thread's)
// starts threads of its own.
class Bazen {
 public:
  // Held for this thread's work while the lock it returns is, where no other work holds it.
  std::unique_lock<std::mutex> ziskaj() { return std::unique_lock<std::mutex>(obsadeny, std::try_to_lock); }

  // Hands block i of `uloha` to thread i for i < blokov, starting the threads it lacks; returns
  // how many got a thread (fewer where the system gives no more).
  std::size_t rozbehni(std::size_t blokov, const Odkaz<void(std::size_t)>& uloha);
  // The threads read `uloha` after this returns: a temporary would be gone by then.
  std::size_t rozbehni(std::size_t blokov, Odkaz<void(std::size_t)>&& uloha) = delete;

  // Whether every block handed out is done, after waiting at most `najdlhsie`.
  bool pockaj(std::chrono::milliseconds najdlhsie);

  // Ends and forgets every thread, once no work holds it.
  void rozpust();

 private:
  void pracuj(std::size_t i, std::uint64_t videne);

  std::mutex obsadeny;
  std::mutex zamok;  // guards what follows
  std::condition_variable praca;
  std::condition_variable hotovo;
  std::vector<std::thread> vlakna;
  const Odkaz<void(std::size_t)>* uloha = nullptr;
  std::size_t blokov = 0;
  std::size_t skoncenych = 0;
  std::uint64_t kolo = 0;  // rounds handed out
  bool koniec = false;
};

std::size_t Bazen::rozbehni(std::size_t pocet, const Odkaz<void(std::size_t)>& u) {
  std::unique_lock<std::mutex> z(zamok);
  // Where no more threads are to be had, the caller runs the rest.
  if (vlakna.size() < pocet && rezervuj(vlakna, pocet))
    while (vlakna.size() < pocet && pridaj(vlakna, [this, i = vlakna.size(), k = kolo] { pracuj(i, k); })) {
    }
  uloha = &u;
  blokov = std::min(pocet, vlakna.size());
  skoncenych = 0;
  kolo++;
  const std::size_t dane = blokov;
  z.unlock();
  praca.notify_all();  // outside the lock, which each woken thread takes at once
  return dane;
}

void Bazen::pracuj(std::size_t i, std::uint64_t videne) {
  std::unique_lock<std::mutex> z(zamok);
  for (;;) {
    praca.wait(z, [&] { return koniec || kolo != videne; });
    if (koniec) return;
    videne = kolo;
    if (i >= blokov) continue;
    const Odkaz<void(std::size_t)> u = *uloha;
    z.unlock();
    u(i);
    z.lock();
    if (++skoncenych == blokov) {
      z.unlock();
      hotovo.notify_all();
      z.lock();
    }
  }
}

bool Bazen::pockaj(std::chrono::milliseconds najdlhsie) {
  std::unique_lock<std::mutex> z(zamok);
  return hotovo.wait_for(z, najdlhsie, [&] { return skoncenych >= blokov; });
}

void Bazen::rozpust() {
  const std::lock_guard<std::mutex> volny(obsadeny);
  {
    const std::lock_guard<std::mutex> z(zamok);
    koniec = true;
    praca.notify_all();
  }
  pripoj(vlakna);
  const std::lock_guard<std::mutex> z(zamok);
  std::vector<std::thread>().swap(vlakna);
  koniec = false;
}

// Never destroyed: its threads wait for work until the process ends.
Bazen& bazen() {
  alignas(Bazen) static unsigned char miesto[sizeof(Bazen)];
  static Bazen* const jediny = new (miesto) Bazen;
  return *jediny;
}

// Work that finds the kept threads held: threads of its own, joined before it returns.
void naNovychVlaknach(std::size_t blokov, const Odkaz<void(std::size_t)>& uloha, const Odkaz<void()>* medziTym) {
  Skoncene skoncene;
  std::vector<std::thread> bezia = rozbehni(blokov, uloha, skoncene);
  while (!skoncene.pockaj(blokov, std::chrono::milliseconds(100)))
    if (medziTym != nullptr) (*medziTym)();
  pripoj(bezia);
}

// Both forms of spusti; `medziTym` may be null.
void spustiBloky(std::size_t blokov, const Odkaz<void(std::size_t)>& uloha, const Odkaz<void()>* medziTym) {
  if (blokov == 1 && medziTym == nullptr) return uloha(0);  // short work keeps the one thread the program has
  Bazen& drzane = bazen();
  const std::unique_lock<std::mutex> pre = drzane.ziskaj();
  if (!pre) return naNovychVlaknach(blokov, uloha, medziTym);
  // Without `medziTym` the calling thread runs the first block itself.
  const std::size_t prvy = medziTym != nullptr ? 0 : 1;
  // Named, so that the threads' view of it lives until they are done (a temporary one would not).
  const auto posunuta = [&](std::size_t i) { uloha(prvy + i); };
  const Odkaz<void(std::size_t)> dalsie(posunuta);
  for (std::size_t i = prvy + drzane.rozbehni(blokov - prvy, dalsie); i < blokov; i++) uloha(i);
  if (prvy == 1) uloha(0);
  // Woken when the last block ends, or after a tenth of a second for `medziTym`.
  while (!drzane.pockaj(std::chrono::milliseconds(100)))
    if (medziTym != nullptr) (*medziTym)();
}

}  // namespace

// The threads kept for the setting before go with it: a test's counts of memory begin with none.
Nastavenie zamen(Nastavenie nove) {
  const Nastavenie stare = nastavenie;
  nastavenie = nove;
  povolenych = vlakienPre(nove.pamat);
  bazen().rozpust();
  return stare;
}

void dovolPamat(std::uint64_t bajtov) {
  Nastavenie nove = nastavenie;
  nove.pamat = bajtov;
  zamen(nove);
}

void spusti(std::size_t blokov, Odkaz<void(std::size_t)> uloha) { spustiBloky(blokov, uloha, nullptr); }

void spusti(std::size_t blokov, Odkaz<void(std::size_t)> uloha, Odkaz<void()> medziTym) {
  spustiBloky(blokov, uloha, &medziTym);
}

// The list of runs, the list of threads (the kept one twice while it grows), and each thread's
// state (its task: three words).
std::uint64_t pamat(std::uint32_t riadkov) {
  constexpr std::uint64_t NA_VLAKNO = sizeof(Usek) + 2 * sizeof(std::thread) + 8 * sizeof(void*) + nasycene::REZIA;
  return nasycene::plus(nasycene::krat(riadkov, NA_VLAKNO), 2 * nasycene::REZIA);
}

}  // namespace vlakna
