# Short commands over CMake's presets (CMakePresets.json): one build folder per flavour, so no
# command changes what another one builds or runs. See README.md; `make help` lists the targets.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKEFLAGS += --no-print-directory
# The fuzz targets of tests/fuzz, run side by side.
FUZZ_TARGETS = 7
FUZZ_SECONDS ?= 60

# ---- what each part needs: a command or a file (an absolute path), and the packages that give it
GTEST_HEADER = /usr/include/gtest/gtest.h
# The source of GoogleTest that the cross builds compile for their target.
GTEST_SOURCE = /usr/src/googletest/CMakeLists.txt
BENCHMARK_HEADER = /usr/include/benchmark/benchmark.h
# clang's sanitizer and libFuzzer runtimes (the path clang prints is the bare name when it lacks it).
CLANG_FUZZER = $(shell clang++ -print-file-name=libclang_rt.fuzzer-$(shell uname -m).a 2>/dev/null)
NEEDS_programs = cmake=cmake make=make g++=g++
NEEDS_build = $(NEEDS_programs) python3=python3 $(GTEST_HEADER)=libgtest-dev
# The hostile-environment cases drop privileges with setpriv.
NEEDS_test-native = $(NEEDS_build) setpriv=util-linux
NEEDS_windows = $(NEEDS_programs) x86_64-w64-mingw32-g++-posix=g++-mingw-w64-x86-64-posix
# Wine launches run under setarch -R (cmake/wine.sh.in).
NEEDS_windows-test = $(NEEDS_windows) python3=python3 wine=wine,wine64 setarch=util-linux $(GTEST_SOURCE)=googletest
NEEDS_aarch64 = $(NEEDS_programs) python3=python3 aarch64-linux-gnu-g++=g++-aarch64-linux-gnu \
  qemu-aarch64=qemu-user $(GTEST_SOURCE)=googletest
NEEDS_sanitize = cmake=cmake make=make python3=python3 clang++=clang $(CLANG_FUZZER)=libclang-rt-14-dev \
  $(GTEST_HEADER)=libgtest-dev
NEEDS_bench = $(NEEDS_programs) python3=python3 $(BENCHMARK_HEADER)=libbenchmark-dev
NEEDS_mapa = dot=graphviz
NEEDS_ci-native = $(NEEDS_test-native) valgrind=valgrind
NEEDS_ci = $(NEEDS_ci-native) $(NEEDS_bench) $(NEEDS_windows-test) $(NEEDS_aarch64) $(NEEDS_sanitize)

# $(call needs,part): names every command and file the part lacks, with the packages to install,
# and stops before anything is built when one is missing.
needs = @missing=; for need in $(NEEDS_$(1)); do what=$${need%=*}; \
  case "$$what" in /*) test -e "$$what" ;; *) command -v "$$what" >/dev/null 2>&1 ;; esac || \
  missing="$$missing $$(echo $${need\#\#*=} | tr , ' ')"; done; \
  if [ -n "$$missing" ]; then echo "make $@ needs: install$$(printf ' %s\n' $$missing | sort -u | tr -d '\n') (see README.md)"; exit 1; fi

# $(call postav,preset): configure and build one preset on JOBS cores.
postav = cmake --preset $(1) $(CMAKE_FLAGS) >/dev/null && cmake --build --preset $(1) -j $(JOBS)
# $(call over,preset,folder): the preset's tests, never waiting on a keyboard; results also in
# <folder>/junit.xml, which the summary reads.
over = ctest --preset $(1) -j $(JOBS) --output-junit $(abspath $(2))/junit.xml < /dev/null
# $(call fuzzuj,test preset,folder): every fuzz target at once for FUZZ_SECONDS, a ctest test each
# (tests/fuzz/spusti.py); what they find is kept in <folder>/nalezy.
fuzzuj = FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset $(1) -j $(FUZZ_TARGETS) --timeout $$(($(FUZZ_SECONDS) + 300)) \
  --output-junit $(abspath $(2))/fuzz-junit.xml < /dev/null
# The Windows build's zip, beside its tests.
zip = cmake --build --preset $(1) --target package >/dev/null

.PHONY: help all build run run-korvalo test test-native windows windows-test aarch64 sanitize tsan fuzz fuzz-long \
        fuzz-corpus bench bench-longest bench-wine golden mapa ci ci-native ci-bench ci-windows ci-aarch64 ci-tsan \
        ci-sanitize ci-fuzz clean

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
	@echo "make bench        benchmarks of the products and powers: what it times as it goes, a summary, the details"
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
	$(call needs,build)
	$(call postav,default)

run run-korvalo:
	$(call needs,programs)
	$(call postav,programs) && build-programs/bin/$(if $(filter run,$@),tesmira,korvalo)

test-native:
	$(call needs,test-native)
	$(call postav,default) && $(call over,default,build)

HAVE_WINE_TOOLS := $(shell command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null && echo yes)
WINDOWS_TEST = $(if $(HAVE_WINE_TOOLS),windows-test)
WINDOWS_VYSLEDKY = $(if $(HAVE_WINE_TOOLS),windows=build-windows-test/junit.xml,\
  "windows=skipped:install g++-mingw-w64-x86-64-posix, wine and wine64 to run it")

# Both parts run even when the first fails; the summary at the end adds them up.
test:
	@rm -f build/junit.xml build-windows-test/junit.xml; status=0; \
	  for part in test-native $(WINDOWS_TEST); do $(MAKE) $$part || status=1; done; echo; echo "== make test =="; \
	  python3 tests/souhrn.py native=build/junit.xml $(WINDOWS_VYSLEDKY) || status=1; exit $$status

windows:
	$(call needs,windows)
	$(call postav,windows) && $(call zip,windows)

# The Wine prefix is a fixture of the test run (tests/CMakeLists.txt).
windows-test:
	$(call needs,windows-test)
	$(call postav,windows-test) && $(call zip,windows-test) && $(call over,windows-test,build-windows-test)

aarch64:
	$(call needs,aarch64)
	$(call postav,aarch64) && $(call over,aarch64,build-aarch64)

sanitize tsan:
	$(call needs,sanitize)
	$(call postav,$@) && $(call over,$@,build-$@)

fuzz: sanitize
	$(call fuzzuj,fuzz,build-sanitize)

fuzz-long:
	$(MAKE) fuzz FUZZ_SECONDS=1800

# Folds what make fuzz found into the seed corpora in the repository: each corpus becomes the
# smallest set of its seeds and the new inputs that covers what they all cover.
fuzz-corpus:
	@test -x build-sanitize/bin/fuzz_tlac -a -d build-sanitize/korpus || { \
	  echo "$@ folds in what the fuzz runs found: run make fuzz first"; exit 1; }
	@python3 tests/fuzz/zluc.py build-sanitize tests/fuzz/corpus

bench bench-longest:
	$(call needs,bench)
	$(call postav,bench) && python3 bench/pomery.py build-bench/bin $(if $(filter bench-longest,$@),--longest)

# The progress line's cost under Wine on a slow console (a pseudo-terminal against redirected stderr).
bench-wine: windows-test
	python3 bench/priebeh_wine.py build-windows-test/wine.sh build-windows-test/bin/tesmira.exe

# The learner's map from its Graphviz source, after a change of docs/triedy.dot.
mapa:
	$(call needs,mapa)
	dot -Tsvg docs/triedy.dot -o docs/triedy.svg

# After a deliberate change of a text: the expected outputs from the current build, and what changed.
golden: build
	for p in tesmira korvalo; do python3 tests/e2e/run_case.py --update --program build/bin/$$p \
	  --cases tests/e2e/$$p --table-program $$p || exit 1; done; git diff --stat -- tests/e2e

# Everything CI checks, with warnings as errors, each part in its own folder under build-ci/: the
# native suites with valgrind, the benchmarks built (timings are not tests), the Windows suites
# under Wine, the ARM64 suites under qemu, the threaded suites under ThreadSanitizer, the sanitizer
# suites and a short run of every fuzz target.
ci-native:
	$(call needs,ci-native)
	$(call postav,ci-native) && $(call over,ci-native,build-ci/native)

ci-bench:
	$(call needs,bench)
	$(call postav,ci-bench)

ci-windows:
	$(call needs,windows-test)
	$(call postav,ci-windows) && $(call zip,ci-windows) && $(call over,ci-windows,build-ci/windows)

ci-aarch64:
	$(call needs,aarch64)
	$(call postav,ci-aarch64) && $(call over,ci-aarch64,build-ci/aarch64)

ci-tsan ci-sanitize:
	$(call needs,sanitize)
	$(call postav,$@) && $(call over,$@,build-ci/$(@:ci-%=%))

# On the sanitizers' build, whatever its suite said: a failing test does not hide what fuzzing finds.
ci-fuzz:
	$(call needs,sanitize)
	$(call postav,ci-sanitize) && $(call fuzzuj,ci-fuzz,build-ci/sanitize)

# Every package of every part named first; then every part runs even when an earlier one failed,
# and the summary sums them all.
CI_PARTS = ci-native ci-bench ci-windows ci-aarch64 ci-tsan ci-sanitize ci-fuzz
ci:
	$(call needs,ci)
	@rm -f build-ci/*/junit.xml build-ci/sanitize/fuzz-*.log build-ci/sanitize/fuzz-junit.xml; status=0; failed=; \
	  for part in $(CI_PARTS); do $(MAKE) $$part || { status=1; failed="$$failed $$part"; }; done; \
	  echo; echo "== make ci =="; python3 tests/souhrn.py --fuzz build-ci/sanitize native=build-ci/native/junit.xml \
	    windows=build-ci/windows/junit.xml aarch64=build-ci/aarch64/junit.xml tsan=build-ci/tsan/junit.xml \
	    sanitizers=build-ci/sanitize/junit.xml fuzzing=build-ci/sanitize/fuzz-junit.xml || status=1; \
	  if [ -n "$$failed" ]; then echo "parts that failed:$$failed"; fi; exit $$status

clean:
	rm -rf build build-programs build-bench build-sanitize build-tsan build-windows build-windows-test build-aarch64 build-ci
