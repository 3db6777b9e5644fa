/*
 * Builds an input file's path from the executable's folder, which the platform layer finds; a
 * failed lookup and a path too long for the buffer both end the run through chyba::ukonciBeh.
 */
#include "cesta.h"

#include <cstring>

#include "chyba.h"
#include "platforma/platforma.h"

namespace beh::cesta {
namespace {
const char* const CHYBA_MODULU = "Module handle is NULL.\n\n";
const char* const CHYBA_CESTY = "Nepodarila sa zistit cesta k exe-suboru.\n";
const char PRIECINOK_VSTUPOV[] = {'i', 'n', 'p', 'u', 't', 's', platforma::oddelovac, '\0'};
}  // namespace

bool zlozCestu(const char* priecinok, const char* name, char* ciel, std::size_t velkost) {
  const std::size_t dlzka = std::strlen(priecinok) + std::strlen(PRIECINOK_VSTUPOV) + std::strlen(name);
  if (velkost == 0) return false;
  ciel[0] = '\0';
  // dlzka leaves out the NUL, so 254 characters fit a buffer of 255 and 255 do not.
  if (dlzka >= velkost) return false;
  std::strcat(ciel, priecinok);
  std::strcat(ciel, PRIECINOK_VSTUPOV);
  std::strcat(ciel, name);
  return true;
}

void buildInputPath(const char* name, char (&nameoffile)[DLZKA_CESTY]) {
  char current_path[DLZKA_CESTY];
  // ukonciBeh never returns, so the two error cases need no break.
  switch (platforma::priecinokExe(current_path, sizeof current_path)) {
    case platforma::Priecinok::bezModulu:
      chyba::ukonciBeh(CHYBA_MODULU);
    case platforma::Priecinok::nezisteny:
      chyba::ukonciBeh(CHYBA_CESTY);
    case platforma::Priecinok::najdeny:
      break;
  }
  if (!zlozCestu(current_path, name, nameoffile, sizeof nameoffile)) chyba::ukonciBeh(CHYBA_CESTY);
}

}  // namespace beh::cesta
