# Short commands over CMake's presets (CMakePresets.json): one build folder per flavour, so no
# command changes what another one builds or runs. See README.md; `make help` lists the targets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory
# The fuzz targets of tests/fuzz, run side by side.
FUZZ_TARGETS = 7
FUZZ_SECONDS ?= 60

# $(call postav,preset): configure and build one preset.
postav = cmake --preset $(1) $(CMAKE_FLAGS) >/dev/null && cmake --build --preset $(1) -j $(JOBS)
# $(call over,preset,junit file): the preset's tests, never waiting on a keyboard; results also in
# the JUnit file, which the summary reads.
over = ctest --preset $(1) -j $(JOBS) --output-junit $(abspath $(2)) < /dev/null
# $(call suita,preset,folder): both, the results in <folder>/junit.xml.
suita = $(call postav,$(1)) && $(call over,$(1),$(2)/junit.xml)
# $(call fuzzuj,test preset,folder): every fuzz target at once for FUZZ_SECONDS, a ctest test each
# (tests/fuzz/spusti.py); what they find is kept in <folder>/nalezy.
fuzzuj = FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset $(1) -j $(FUZZ_TARGETS) --timeout $$(($(FUZZ_SECONDS) + 300)) \
  --output-junit $(abspath $(2))/fuzz-junit.xml < /dev/null

# The packages each command needs, checked before it starts, so a missing one is named.
# $(call potrebuje,command...,packages): stops with the packages to install when a command is missing.
potrebuje = @for c in $(1); do command -v $$c >/dev/null 2>&1 || { \
  echo "$@ needs $$c: install $(2) (see README.md)"; exit 1; }; done
# $(call ma_subor,file,what,package): stops with the package to install when a library's file is missing.
ma_subor = @test -e $(1) || { echo "$@ needs $(2): install $(3) (see README.md)"; exit 1; }
GTEST_HEADER = /usr/include/gtest/gtest.h
# The source of GoogleTest that the cross builds compile for their target.
GTEST_SOURCE = /usr/src/googletest/CMakeLists.txt
BENCHMARK_HEADER = /usr/include/benchmark/benchmark.h
# clang's sanitizer and libFuzzer runtimes (the path clang prints is the bare name when it lacks it).
CLANG_FUZZER = $(shell clang++ -print-file-name=libclang_rt.fuzzer-$(shell uname -m).a 2>/dev/null)
# clang's runtimes and GoogleTest, for the clang parts.
define clang_kniznice
$(call ma_subor,$(CLANG_FUZZER),the sanitizer and fuzzer runtimes of clang,libclang-rt-14-dev)
$(call ma_subor,$(GTEST_HEADER),GoogleTest,libgtest-dev)
endef
# The commands and the packages of the clang, Windows and ARM64 parts.
CLANG_PRIKAZY = cmake make clang++ python3
CLANG_BALIKY = cmake make clang libclang-rt-14-dev python3 libgtest-dev
WINE_PRIKAZY = cmake make python3 x86_64-w64-mingw32-g++-posix wine
WINE_BALIKY = cmake make python3 g++-mingw-w64-x86-64-posix googletest wine wine64
ARM_PRIKAZY = cmake make python3 aarch64-linux-gnu-g++ qemu-aarch64
ARM_BALIKY = cmake make python3 g++-aarch64-linux-gnu qemu-user googletest

.PHONY: help all build run run-korvalo test test-native windows windows-test aarch64 sanitize tsan fuzz fuzz-long \
        fuzz-corpus bench bench-longest bench-wine golden mapa ci ci-native ci-bench ci-windows ci-aarch64 ci-tsan ci-sanitize ci-fuzz clean

all: build

help:
	@echo "make run          build the programs alone and run tesmira on the sample input"
	@echo "make run-korvalo  the same for korvalo"
	@echo "make build        build the programs and their tests (folder build/); make or make all does the same"
	@echo "make test         build and run the tests (and the Windows tests where mingw-w64 and Wine are)"
	@echo "make test-native  the native tests alone"
	@echo "make windows      cross-compile tesmira.exe, korvalo.exe and the zip for Windows users (build-windows/)"
	@echo "make windows-test the Windows tests under Wine"
	@echo "make aarch64      cross-compile for 64-bit ARM Linux and run the tests under qemu-aarch64"
	@echo "make sanitize     the tests under AddressSanitizer and UndefinedBehaviorSanitizer (clang)"
	@echo "make tsan         the threaded tests and whole runs on threads under ThreadSanitizer (clang)"
	@echo "make fuzz         the sanitizer suite, then every fuzz target for FUZZ_SECONDS (60) seconds"
	@echo "make fuzz-long    the same with half an hour for each fuzz target"
	@echo "make fuzz-corpus  fold what the fuzz runs found into the seed corpora in tests/fuzz/corpus"
	@echo "make bench        benchmarks of the products and powers"
	@echo "make bench-longest the same, then the longest power (k = 2147483647) twice beside its estimates"
	@echo "make bench-wine   the progress line's cost under Wine on a pseudo-terminal"
	@echo "make golden       rewrite the expected outputs of the end-to-end cases from the current build"
	@echo "make mapa         draw docs/triedy.svg, the map of the classes, from docs/triedy.dot (Graphviz)"
	@echo "make ci           the full check: all of the above with warnings as errors, valgrind and fuzzing"
	@echo "make ci-native, ci-bench, ci-windows, ci-aarch64, ci-tsan, ci-sanitize, ci-fuzz"
	@echo "                  one part of make ci each, in build-ci/<part>"
	@echo "make clean        remove every build folder"
	@echo
	@echo "JOBS=N            how many jobs make and ctest run at once (default: the processors, $(JOBS) here)"
	@echo "FUZZ_SECONDS=N    how long each fuzz target runs in make fuzz (default 60)"

build:
	$(call potrebuje,cmake make g++ python3,cmake make g++ python3)
	$(call ma_subor,$(GTEST_HEADER),GoogleTest,libgtest-dev)
	$(call postav,default)

run:
	$(call potrebuje,cmake make g++,cmake make g++)
	$(call postav,programs)
	build-programs/bin/tesmira

run-korvalo:
	$(call potrebuje,cmake make g++,cmake make g++)
	$(call postav,programs)
	build-programs/bin/korvalo

test-native: build
	$(call over,default,build/junit.xml)

HAVE_WINE_TOOLS := $(shell command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null && echo yes)
ifeq ($(HAVE_WINE_TOOLS),yes)
WINDOWS_TEST = windows-test
WINDOWS_VYSLEDKY = windows=build-windows-test/junit.xml
else
WINDOWS_TEST =
WINDOWS_VYSLEDKY = "windows=skipped:install g++-mingw-w64-x86-64-posix, wine and wine64 to run it"
endif

# Both parts run even when the first fails; the summary at the end adds them up.
test:
	@rm -f build/junit.xml build-windows-test/junit.xml
	@status=0; for part in test-native $(WINDOWS_TEST); do $(MAKE) $$part || status=1; done; \
	  echo; echo "== make test =="; \
	  python3 tests/souhrn.py native=build/junit.xml $(WINDOWS_VYSLEDKY) || status=1; \
	  exit $$status

windows:
	$(call potrebuje,cmake make x86_64-w64-mingw32-g++-posix,cmake make g++-mingw-w64-x86-64-posix)
	$(call postav,windows)
	cmake --build --preset windows --target package

# The Wine prefix is a fixture of the test run (tests/CMakeLists.txt).
windows-test:
	$(call potrebuje,$(WINE_PRIKAZY),$(WINE_BALIKY))
	$(call ma_subor,$(GTEST_SOURCE),the source of GoogleTest,googletest)
	$(call postav,windows-test) && cmake --build --preset windows-test --target package >/dev/null
	$(call over,windows-test,build-windows-test/junit.xml)

aarch64:
	$(call potrebuje,$(ARM_PRIKAZY),$(ARM_BALIKY))
	$(call ma_subor,$(GTEST_SOURCE),the source of GoogleTest,googletest)
	$(call suita,aarch64,build-aarch64)

sanitize:
	$(call potrebuje,$(CLANG_PRIKAZY),$(CLANG_BALIKY))
	$(call clang_kniznice)
	$(call suita,sanitize,build-sanitize)

tsan:
	$(call potrebuje,$(CLANG_PRIKAZY),$(CLANG_BALIKY))
	$(call clang_kniznice)
	$(call suita,tsan,build-tsan)

fuzz: sanitize
	$(call fuzzuj,fuzz,build-sanitize)

fuzz-long:
	$(MAKE) fuzz FUZZ_SECONDS=1800

# Folds what make fuzz found into the seed corpora in the repository: each corpus becomes the
# smallest set of its seeds and the new inputs that covers what they all cover.
FUZZ_NAZVY = staticka komplex matica tesmira korvalo citanie tlac
fuzz-corpus:
	@test -x build-sanitize/bin/fuzz_tlac -a -d build-sanitize/korpus || { \
	  echo "$@ folds in what the fuzz runs found: run make fuzz first"; exit 1; }
	@for t in $(FUZZ_NAZVY); do \
	  zlucene=build-sanitize/zlucene/$$t; rm -rf $$zlucene && mkdir -p $$zlucene build-sanitize/korpus/$$t && \
	  build-sanitize/bin/fuzz_$$t -merge=1 $$zlucene tests/fuzz/corpus/$$t build-sanitize/korpus/$$t \
	    > build-sanitize/zlucene/$$t.log 2>&1 || { echo "merging $$t failed: see build-sanitize/zlucene/$$t.log"; exit 1; }; \
	  pred=$$(ls tests/fuzz/corpus/$$t | wc -l); rm -rf tests/fuzz/corpus/$$t && mv $$zlucene tests/fuzz/corpus/$$t; \
	  echo "tests/fuzz/corpus/$$t: $$pred -> $$(ls tests/fuzz/corpus/$$t | wc -l) inputs"; \
	done

bench:
	$(call potrebuje,cmake make g++ python3,cmake make g++ python3 libbenchmark-dev)
	$(call ma_subor,$(BENCHMARK_HEADER),Google Benchmark,libbenchmark-dev)
	$(call postav,bench)
	python3 bench/pomery.py build-bench/bin

bench-longest:
	$(call potrebuje,cmake make g++ python3,cmake make g++ python3 libbenchmark-dev)
	$(call ma_subor,$(BENCHMARK_HEADER),Google Benchmark,libbenchmark-dev)
	$(call postav,bench)
	python3 bench/pomery.py build-bench/bin --longest

# The progress line's cost under Wine on a slow console (a pseudo-terminal against redirected stderr).
bench-wine: windows-test
	python3 bench/priebeh_wine.py build-windows-test/wine.sh build-windows-test/bin/tesmira.exe

# The learner's map from its Graphviz source, after a change of docs/triedy.dot.
mapa:
	$(call potrebuje,dot,graphviz)
	dot -Tsvg docs/triedy.dot -o docs/triedy.svg

# After a deliberate change of a text: the expected outputs from the current build, and what changed.
golden: build
	python3 tests/e2e/run_case.py --update --program build/bin/tesmira --cases tests/e2e/tesmira --table-program tesmira
	python3 tests/e2e/run_case.py --update --program build/bin/korvalo --cases tests/e2e/korvalo --table-program korvalo
	git diff --stat -- tests/e2e

# Everything CI checks, with warnings as errors: the native suites with valgrind, the Windows
# suites under Wine, the ARM64 suites under qemu, the threaded suites under ThreadSanitizer, the sanitizer suites and a short
# run of every fuzz target, each in its own folder.
ci-native:
	$(call potrebuje,cmake make g++ python3 valgrind,cmake make g++ python3 libgtest-dev valgrind)
	$(call ma_subor,$(GTEST_HEADER),GoogleTest,libgtest-dev)
	$(call suita,ci-native,build-ci/native)

# The benchmarks are timings, not tests: CI only builds them, so that their code stays clean.
ci-bench:
	$(call potrebuje,cmake make g++,cmake make g++ libbenchmark-dev)
	$(call ma_subor,$(BENCHMARK_HEADER),Google Benchmark,libbenchmark-dev)
	$(call postav,ci-bench)

ci-windows:
	$(call potrebuje,$(WINE_PRIKAZY),$(WINE_BALIKY))
	$(call ma_subor,$(GTEST_SOURCE),the source of GoogleTest,googletest)
	$(call postav,ci-windows) && cmake --build --preset ci-windows --target package >/dev/null
	$(call over,ci-windows,build-ci/windows/junit.xml)

ci-aarch64:
	$(call potrebuje,$(ARM_PRIKAZY),$(ARM_BALIKY))
	$(call ma_subor,$(GTEST_SOURCE),the source of GoogleTest,googletest)
	$(call ma_subor,$(GTEST_SOURCE),the source of GoogleTest,googletest)
	$(call suita,ci-aarch64,build-ci/aarch64)

ci-tsan:
	$(call potrebuje,$(CLANG_PRIKAZY),$(CLANG_BALIKY))
	$(call clang_kniznice)
	$(call clang_kniznice)
	$(call suita,ci-tsan,build-ci/tsan)

ci-sanitize:
	$(call potrebuje,$(CLANG_PRIKAZY),$(CLANG_BALIKY))
	$(call clang_kniznice)
	$(call clang_kniznice)
	$(call suita,ci-sanitize,build-ci/sanitize)

# On the sanitizers' build, whatever its suite said: a failing test does not hide what fuzzing finds.
ci-fuzz:
	$(call potrebuje,$(CLANG_PRIKAZY),$(CLANG_BALIKY))
	$(call clang_kniznice)
	$(call postav,ci-sanitize) && $(call fuzzuj,ci-fuzz,build-ci/sanitize)

# Every part runs even when an earlier one failed; the summary sums them all.
ci:
	@rm -f build-ci/*/junit.xml build-ci/sanitize/fuzz-*.log build-ci/sanitize/fuzz-junit.xml
	@status=0; zlyhali=; for part in ci-native ci-bench ci-windows ci-aarch64 ci-tsan ci-sanitize ci-fuzz; do \
	  $(MAKE) $$part || { status=1; zlyhali="$$zlyhali $$part"; }; done; \
	  echo; echo "== make ci =="; \
	  python3 tests/souhrn.py --fuzz build-ci/sanitize native=build-ci/native/junit.xml \
	    windows=build-ci/windows/junit.xml aarch64=build-ci/aarch64/junit.xml tsan=build-ci/tsan/junit.xml sanitizers=build-ci/sanitize/junit.xml \
	    fuzzing=build-ci/sanitize/fuzz-junit.xml || status=1; \
	  if [ -n "$$zlyhali" ]; then echo "parts that failed:$$zlyhali"; fi; \
	  exit $$status

clean:
	rm -rf build build-programs build-bench build-sanitize build-tsan build-windows build-windows-test build-aarch64 build-ci
