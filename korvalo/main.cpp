/*
 * Hands the whole run to program::spustiKorvalo and returns its status.
 */
#include "program.h"

int main() { return program::spustiKorvalo(); }
