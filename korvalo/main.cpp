#include "Program.h"

int main() { return spustiKorvalo(); }
