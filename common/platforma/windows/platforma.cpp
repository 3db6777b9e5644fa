// Windows side of the platform layer: the module's file name, the console's single-key read, memory status.
#include <conio.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "platforma/platforma.h"

namespace platforma {

Priecinok priecinokExe(char* ciel, std::size_t velkost) {
  HMODULE modul = GetModuleHandleW(nullptr);
  if (modul == nullptr) return Priecinok::bezModulu;
  wchar_t exePath[255];
  const DWORD dlzka = GetModuleFileNameW(modul, exePath, 255);
  // A result that fills the buffer is a path cut short.
  if (dlzka == 0 || dlzka >= 255) return Priecinok::nezisteny;
  int priecinok = static_cast<int>(dlzka);
  while (priecinok > 0 && exePath[priecinok - 1] != L'\\') --priecinok;
  if (priecinok == 0) {
    ciel[0] = '\0';
    return Priecinok::najdeny;
  }
  // The narrow file open reads the ANSI code page. A letter that page lacks is refused rather than
  // replaced by a look-alike, which would name another folder.
  BOOL nahradene = FALSE;
  const bool utf8 = GetACP() == CP_UTF8;  // UTF-8 holds every letter and accepts neither test
  const int bajty = WideCharToMultiByte(CP_ACP, utf8 ? 0 : WC_NO_BEST_FIT_CHARS, exePath, priecinok, ciel,
                                        static_cast<int>(velkost) - 1, nullptr, utf8 ? nullptr : &nahradene);
  if (bajty == 0 || nahradene) return Priecinok::nezisteny;
  ciel[bajty] = '\0';
  return Priecinok::najdeny;
}

int precitajKlaves() { return _getch(); }

unsigned pocetProcesorov() {
  DWORD_PTR procesu = 0;
  DWORD_PTR systemu = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &procesu, &systemu) || procesu == 0) return 1;
  unsigned pocet = 0;
  for (; procesu != 0; procesu &= procesu - 1) pocet++;
  return pocet;
}

bool chybyNaTerminal() { return _isatty(_fileno(stderr)) != 0; }

namespace {

const char* volatile zmazanie = nullptr;
volatile DWORD dlzkaZmazania = 0;

// Runs on a thread of its own when Ctrl-C, Ctrl-Break or closing the console ends the process;
// returning FALSE lets the default handler end it.
BOOL WINAPI priPreruseni(DWORD) {
  if (const char* text = zmazanie) {
    DWORD zapisane = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text, dlzkaZmazania, &zapisane, nullptr);
  }
  return FALSE;
}

}  // namespace

void poSignaleZmaz(const char* text, std::size_t dlzka) {
  if (text != nullptr && zmazanie == nullptr) {
    dlzkaZmazania = static_cast<DWORD>(dlzka);
    zmazanie = text;
    SetConsoleCtrlHandler(priPreruseni, TRUE);
  } else if (text == nullptr && zmazanie != nullptr) {
    SetConsoleCtrlHandler(priPreruseni, FALSE);
    zmazanie = nullptr;
  }
}

std::uint64_t dostupnaPamat() {
  MEMORYSTATUSEX stav{};
  stav.dwLength = sizeof stav;
  if (!GlobalMemoryStatusEx(&stav)) return ISTE_MALO;
  return std::min<std::uint64_t>(stav.ullAvailPageFile, stav.ullAvailVirtual);
}

// A new thread reserves the stack that the executable's header names (std::thread asks for no size).
std::uint64_t pamatVlakna() {
  const auto* modul = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(modul);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(modul + dos->e_lfanew);
  return nt->OptionalHeader.SizeOfStackReserve;
}

bool armMa(const char*) { return false; }

}  // namespace platforma
