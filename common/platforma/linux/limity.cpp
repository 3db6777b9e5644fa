#include "limity.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace platforma::limity {
namespace {

constexpr std::size_t NAJVIAC = std::size_t{4} << 20;  // no figure file of these is longer

enum class Stav { precitany, neexistuje, chyba };

struct Obsah {
  Stav stav;
  std::string text;
};

// The whole file, read without the C++ streams, so that a missing file (ENOENT: for a cgroup's
// control file, no limit at that level) is told from one that cannot be read (no descriptor left,
// no permission, a folder).
Obsah citaj(const std::string& cesta) {
  const int fd = open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {errno == ENOENT ? Stav::neexistuje : Stav::chyba, {}};
  Obsah obsah{Stav::precitany, {}};
  char blok[4096];
  for (;;) {
    const ssize_t n = read(fd, blok, sizeof blok);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || obsah.text.size() > NAJVIAC) {
      obsah.stav = Stav::chyba;
      break;
    }
    if (n == 0) break;
    obsah.text.append(blok, static_cast<std::size_t>(n));
  }
  close(fd);
  return obsah;
}

std::uint64_t sucin(std::uint64_t a, std::uint64_t b) { return a != 0 && b > NEOBMEDZENE / a ? NEOBMEDZENE : a * b; }

// The first number after the word `kluc` in a "key value" text such as /proc/meminfo.
Udaj hodnota(const std::string& text, const std::string& kluc) {
  std::istringstream in(text);
  std::string slovo;
  while (in >> slovo)
    if (slovo == kluc) {
      std::uint64_t cislo = 0;
      if (in >> cislo) return cislo;
      return std::nullopt;
    }
  return std::nullopt;
}

// A cgroup control file holding one number or "max".
struct Hranica {
  Stav stav;
  std::uint64_t bajty;  // NEOBMEDZENE for "max" or a file that does not exist
};

Hranica cislo(const std::string& cesta) {
  const Obsah obsah = citaj(cesta);
  if (obsah.stav == Stav::neexistuje) return {Stav::neexistuje, NEOBMEDZENE};
  if (obsah.stav == Stav::chyba) return {Stav::chyba, 0};
  std::istringstream in(obsah.text);
  std::string slovo;
  if (!(in >> slovo)) return {Stav::chyba, 0};
  if (slovo == "max") return {Stav::precitany, NEOBMEDZENE};
  char* koniec = nullptr;
  errno = 0;
  const unsigned long long n = std::strtoull(slovo.c_str(), &koniec, 10);
  if (errno != 0 || *koniec != '\0' || slovo[0] == '-') return {Stav::chyba, 0};
  return {Stav::precitany, n};
}

std::uint64_t zvysok(std::uint64_t hranica, std::uint64_t pouzite) {
  if (hranica == NEOBMEDZENE) return NEOBMEDZENE;
  return hranica > pouzite ? hranica - pouzite : 0;
}

std::vector<std::string> slova(const std::string& riadok, char oddelovac) {
  std::vector<std::string> vysledok;
  std::string slovo;
  std::istringstream in(riadok);
  while (std::getline(in, slovo, oddelovac)) vysledok.push_back(slovo);
  return vysledok;
}

// Where the hierarchy of `typ` ("cgroup2", or "cgroup" with the memory controller) is mounted, and
// the cgroup path the mount shows as its root.
struct Pripojenie {
  std::string priecinok;
  std::string koren;
};

std::optional<Pripojenie> najdiPripojenie(const std::string& mountinfo, bool v2) {
  std::istringstream in(mountinfo);
  std::string riadok;
  while (std::getline(in, riadok)) {
    const std::vector<std::string> polia = slova(riadok, ' ');
    const auto pomlcka = std::find(polia.begin(), polia.end(), "-");
    if (polia.size() < 5 || pomlcka == polia.end() || polia.end() - pomlcka < 4) continue;
    const std::string& typ = pomlcka[1];
    const std::vector<std::string> volby = slova(pomlcka[3], ',');
    const bool pamat = std::find(volby.begin(), volby.end(), "memory") != volby.end();
    if ((v2 && typ == "cgroup2") || (!v2 && typ == "cgroup" && pamat)) return Pripojenie{polia[4], polia[3]};
  }
  return std::nullopt;
}

// The folder of cgroup `cesta` in the mounted hierarchy; none where the mount does not show it.
std::optional<std::string> priecinokCgroup(const std::string& koren, const Pripojenie& p, const std::string& cesta) {
  std::string relativna = cesta;
  if (p.koren != "/") {
    if (cesta.compare(0, p.koren.size(), p.koren) != 0) return std::nullopt;
    relativna = cesta.substr(p.koren.size());
  }
  if (!relativna.empty() && relativna.back() == '/') relativna.pop_back();
  return koren + p.priecinok + relativna;
}

// v2: memory.max less memory.current at the cgroup and at each ancestor up to the mount's root.
Udaj zvysokV2(const std::string& priecinok, const std::string& vrch) {
  std::uint64_t najmenej = NEOBMEDZENE;
  std::string p = priecinok;
  for (;;) {
    const Hranica hranica = cislo(p + "/memory.max");
    if (hranica.stav == Stav::chyba) return std::nullopt;
    if (hranica.bajty != NEOBMEDZENE) {
      const Hranica pouzite = cislo(p + "/memory.current");
      if (pouzite.stav != Stav::precitany) return std::nullopt;
      najmenej = std::min(najmenej, zvysok(hranica.bajty, pouzite.bajty));
    }
    if (p.size() <= vrch.size()) return najmenej;
    p.erase(p.rfind('/'));
  }
}

// v1: the smaller of memory.limit_in_bytes and the ancestors' hierarchical_memory_limit, less
// memory.usage_in_bytes.
Udaj zvysokV1(const std::string& priecinok) {
  const Hranica limit = cislo(priecinok + "/memory.limit_in_bytes");
  const Hranica pouzite = cislo(priecinok + "/memory.usage_in_bytes");
  const Obsah stat = citaj(priecinok + "/memory.stat");
  if (limit.stav != Stav::precitany || pouzite.stav != Stav::precitany || stat.stav != Stav::precitany)
    return std::nullopt;
  const Udaj hierarchicky = hodnota(stat.text, "hierarchical_memory_limit");
  return zvysok(std::min(limit.bajty, hierarchicky.value_or(NEOBMEDZENE)), pouzite.bajty);
}

}  // namespace

Udaj volnaPamat(const std::string& koren, Sysinfo sysinfo) {
  const Obsah meminfo = citaj(koren + "/proc/meminfo");
  if (meminfo.stav == Stav::precitany)
    if (const Udaj kb = hodnota(meminfo.text, "MemAvailable:")) return sucin(*kb, 1024);
  // Free and buffer memory is less than MemAvailable, so the fallback errs on the safe side.
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return std::nullopt;
  return sucin(std::uint64_t{info.freeram} + info.bufferram, info.mem_unit);
}

Udaj zvysokLimitu(const std::string& koren, int zdroj, const char* kluc) {
  rlimit limit{};
  if (getrlimit(zdroj, &limit) != 0) return std::nullopt;
  if (limit.rlim_cur == RLIM_INFINITY) return NEOBMEDZENE;
  const Obsah status = citaj(koren + "/proc/self/status");
  if (status.stav != Stav::precitany) return std::nullopt;
  const Udaj kb = hodnota(status.text, kluc);
  if (!kb) return std::nullopt;
  return zvysok(static_cast<std::uint64_t>(limit.rlim_cur), sucin(*kb, 1024));
}

Udaj zvysokCgroup(const std::string& koren) {
  const Obsah cgroup = citaj(koren + "/proc/self/cgroup");
  if (cgroup.stav != Stav::precitany) return std::nullopt;
  std::optional<std::string> cestaV1;
  std::optional<std::string> cestaV2;
  std::istringstream in(cgroup.text);
  std::string riadok;
  while (std::getline(in, riadok)) {
    const std::size_t prva = riadok.find(':');
    const std::size_t druha = prva == std::string::npos ? prva : riadok.find(':', prva + 1);
    if (druha == std::string::npos) continue;
    const std::vector<std::string> radice = slova(riadok.substr(prva + 1, druha - prva - 1), ',');
    const std::string cesta = riadok.substr(druha + 1);
    if (riadok.compare(0, prva, "0") == 0 && radice.empty()) cestaV2 = cesta;
    if (std::find(radice.begin(), radice.end(), "memory") != radice.end()) cestaV1 = cesta;
  }
  if (!cestaV1 && !cestaV2) return NEOBMEDZENE;  // no memory controller: no limit
  const Obsah mountinfo = citaj(koren + "/proc/self/mountinfo");
  if (mountinfo.stav != Stav::precitany) return std::nullopt;
  const bool v2 = !cestaV1;
  const std::optional<Pripojenie> pripojenie = najdiPripojenie(mountinfo.text, v2);
  if (!pripojenie) return std::nullopt;
  const std::optional<std::string> priecinok = priecinokCgroup(koren, *pripojenie, v2 ? *cestaV2 : *cestaV1);
  if (!priecinok) return std::nullopt;
  return v2 ? zvysokV2(*priecinok, koren + pripojenie->priecinok) : zvysokV1(*priecinok);
}

std::uint64_t dostupna(const std::string& koren) {
  const Udaj udaje[] = {volnaPamat(koren), zvysokLimitu(koren, RLIMIT_AS, "VmSize:"),
                        zvysokLimitu(koren, RLIMIT_DATA, "VmData:"), zvysokCgroup(koren)};
  std::uint64_t najmenej = NEOBMEDZENE;
  for (const Udaj& udaj : udaje) najmenej = std::min(najmenej, udaj.value_or(ISTE_MALO));
  return najmenej;
}

}  // namespace platforma::limity
