# Short commands over CMake; see README.md.
BUILD ?= build
WBUILD ?= build-windows
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)
WCONFIGURE = cmake -S . -B $(WBUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake $(CMAKE_FLAGS)
WINE_TOOLS = x86_64-w64-mingw32-g++-posix wine
HAVE_WINE_TOOLS := $(shell for t in $(WINE_TOOLS); do command -v $$t >/dev/null || exit 1; done && echo yes)
WINEPREFIX_DIR = $(abspath $(WBUILD))/wine
SBUILD ?= build-sanitize
SCONFIGURE = CC=clang CXX=clang++ cmake -S . -B $(SBUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMATICE_SANITIZE=ON -DMATICE_FUZZ=ON $(CMAKE_FLAGS)
FUZZ_TARGETS = staticka komplex matica tesmira korvalo
FUZZ_SECONDS ?= 60

.PHONY: all build run run-korvalo test test-native windows windows-test sanitize fuzz fuzz-long fuzz-corpus bench ci clean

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
	@echo "Windows tests skipped: install g++-mingw-w64-x86-64-posix, wine and wine64 to run them."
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

# Every suite but the huge sizes under AddressSanitizer and UndefinedBehaviorSanitizer (clang).
sanitize:
	$(SCONFIGURE)
	cmake --build $(SBUILD) -j $(JOBS)
	ctest --test-dir $(SBUILD) -j $(JOBS) -LE huge --output-on-failure < /dev/null

# Every fuzz target for FUZZ_SECONDS at once, from the seeds in tests/fuzz/corpus; what they find
# is kept in $(SBUILD)/nalezy, the inputs they add in $(SBUILD)/korpus.
fuzz: sanitize
	rm -rf $(SBUILD)/nalezy && mkdir -p $(SBUILD)/nalezy
	pids=""; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(SBUILD)/korpus/$$t; \
	  $(SBUILD)/bin/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
	    -artifact_prefix=$(SBUILD)/nalezy/$$t- $(SBUILD)/korpus/$$t tests/fuzz/corpus/$$t \
	    > $(SBUILD)/fuzz-$$t.log 2>&1 & pids="$$pids $$!"; \
	done; \
	status=0; for p in $$pids; do wait $$p || status=1; done; \
	for t in $(FUZZ_TARGETS); do echo "fuzz_$$t: $$(grep -h 'stat::number_of_executed_units' $(SBUILD)/fuzz-$$t.log)"; done; \
	exit $$status

# A long run: half an hour for every target.
fuzz-long:
	$(MAKE) fuzz FUZZ_SECONDS=1800

# Folds what the runs found into the seed corpus in the repository, keeping only new coverage.
fuzz-corpus:
	for t in $(FUZZ_TARGETS); do \
	  $(SBUILD)/bin/fuzz_$$t -merge=1 tests/fuzz/corpus/$$t $(SBUILD)/korpus/$$t; \
	done

# Benchmarks of the products and powers, as ratios against the straightforward loops.
bench:
	$(MAKE) build CMAKE_FLAGS="-DMATICE_BENCH=ON $(CMAKE_FLAGS)"
	python3 bench/pomery.py $(BUILD)/bin

# Everything CI checks, with warnings as errors: the native suites with valgrind, the Windows
# suites under Wine, the sanitizer suites and a short run of every fuzz target.
ci:
	$(MAKE) test-native CMAKE_FLAGS="-DMATICE_WERROR=ON -DMATICE_VALGRIND=ON $(CMAKE_FLAGS)"
	$(MAKE) windows-test CMAKE_FLAGS="-DMATICE_WERROR=ON $(CMAKE_FLAGS)"
	$(MAKE) fuzz CMAKE_FLAGS="-DMATICE_WERROR=ON $(CMAKE_FLAGS)"

clean:
	rm -rf $(BUILD) $(WBUILD) $(SBUILD)
