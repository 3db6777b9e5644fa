/*
 * Hands the whole run to spustiTesmiru and exits with its status.
 */
#include "Program.h"

int main() { return spustiTesmiru(); }
