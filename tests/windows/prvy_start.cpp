// A Windows program that fails its first start as a program that cannot start would (status 1,
// no byte of output) and runs normally from then on: the test that no launcher of the tests hides
// such a failure by running the program again. The file named by its argument, in the working
// folder, records that it has started.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  if (std::FILE* zaznam = std::fopen(argv[1], "r")) {
    std::fclose(zaznam);
    std::puts("druhy start");
    return 0;
  }
  if (std::FILE* zaznam = std::fopen(argv[1], "w")) std::fclose(zaznam);
  return 1;
}
