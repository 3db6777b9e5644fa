# Short commands over CMake; see README.md.
BUILD ?= build
WBUILD ?= build-windows
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
WCONFIGURE = cmake -S . -B $(WBUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake $(CMAKE_FLAGS)
WINE_TOOLS = x86_64-w64-mingw32-g++-posix wine
HAVE_WINE_TOOLS := $(shell for t in $(WINE_TOOLS); do command -v $$t >/dev/null || exit 1; done && echo yes)
WINEPREFIX_DIR = $(abspath $(WBUILD))/wine

.PHONY: all build run run-korvalo test test-native windows windows-test bench ci clean

all: build

build:
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tesmira

run-korvalo: build
	$(BUILD)/bin/korvalo

test-native: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure < /dev/null

# The native tests, and the Windows tests under Wine where the cross compiler and Wine are installed.
ifeq ($(HAVE_WINE_TOOLS),yes)
test: test-native windows-test
else
test: test-native
	@echo "Windows tests skipped: install g++-mingw-w64-x86-64-posix and wine64 to run them."
endif

# tesmira.exe and korvalo.exe with inputs/ in $(WBUILD)/bin, and the zip for Windows users.
windows:
	$(WCONFIGURE)
	cmake --build $(WBUILD) -j $(JOBS)
	cmake --build $(WBUILD) --target balik

# One Wine prefix in the build tree, one wine server kept alive for the whole run.
windows-test: windows
	WINEPREFIX=$(WINEPREFIX_DIR) wineserver -k 2>/dev/null || true
	mkdir -p $(WINEPREFIX_DIR)
	WINEPREFIX=$(WINEPREFIX_DIR) wineserver -p
	$(WBUILD)/wine.sh wineboot --init
	ctest --test-dir $(WBUILD) -j $(JOBS) --output-on-failure < /dev/null; \
	  status=$$?; WINEPREFIX=$(WINEPREFIX_DIR) wineserver -k; exit $$status

# Benchmarks of the products and powers, as ratios against the straightforward loops.
bench:
	$(MAKE) build CMAKE_FLAGS="-DMATICE_BENCH=ON $(CMAKE_FLAGS)"
	python3 bench/pomery.py $(BUILD)/bin

# Everything CI checks, with warnings as errors: the native suites and the Windows suites.
ci:
	$(MAKE) test-native windows-test CMAKE_FLAGS="-DMATICE_WERROR=ON $(CMAKE_FLAGS)"

clean:
	rm -rf $(BUILD) $(WBUILD)
