# Short commands over CMake; see README.md.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

.PHONY: all build run run-korvalo test ci clean

all: build

build:
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tesmira

run-korvalo: build
	$(BUILD)/bin/korvalo

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure < /dev/null

# Everything CI checks: warnings as errors, then every suite.
ci:
	$(MAKE) test CMAKE_FLAGS="-DMATICE_WERROR=ON $(CMAKE_FLAGS)"

clean:
	rm -rf $(BUILD)
