// Feeds every file of the given folders (or the given files) to the fuzz target once, in name
// order: the seed corpus and every past finding, replayed on every build without a fuzzing engine.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> subory;
  for (int i = 1; i < argc; i++) {
    const std::filesystem::path cesta(argv[i]);
    if (std::filesystem::is_directory(cesta)) {
      for (const auto& polozka : std::filesystem::directory_iterator(cesta))
        if (polozka.is_regular_file()) subory.push_back(polozka.path());
    } else {
      subory.push_back(cesta);
    }
  }
  std::sort(subory.begin(), subory.end());
  for (const auto& subor : subory) {
    std::ifstream in(subor, std::ios::binary);
    const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  }
  std::cerr << subory.size() << " passed, 0 failed\n";
  return subory.empty() ? 1 : 0;
}
