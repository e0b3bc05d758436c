# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every target installs what is missing, configures and builds first.
JOBS ?= $(shell nproc)
BUILD := build
BUILD_SAN := build-sanitize
BUILD_PKG := build-package
BUILD_FUZZ := build-fuzz
# The developer's builds: tests, benchmarks and warnings as errors.
DEV_OPTIONS := -DBUILD_TESTING=ON -DZELTRAV_WERROR=ON
# How long `make fuzz` runs each fuzz target, and in how many processes.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

.PHONY: all deps build build-sanitize build-fuzz dos win test fuzz bench package check-package check-clean-install clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(DEV_OPTIONS) -DZELTRAV_BENCHMARKS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

build-sanitize: deps
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug $(DEV_OPTIONS) -DZELTRAV_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS) -- --no-print-directory

# The fuzz targets, built with clang in their own tree.
build-fuzz: deps
	@cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DZELTRAV_FUZZ=ON -DBUILD_TESTING=OFF -DZELTRAV_BENCHMARKS=OFF >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzzers -- --no-print-directory

fuzz: build-fuzz
	@bash dos/fuzz/run-fuzzers $(BUILD_FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The retro program in its own window.
dos: build
	@./$(BUILD)/dos/zeltravdos

# The desktop program.
win: build
	@./$(BUILD)/win/zeltrav4

# A minute of each fuzz target, then all tests, in a normal build and in one
# with AddressSanitizer and UBSan, then the package and what it installs.
test: build build-sanitize build-fuzz check-package
	@bash dos/fuzz/run-fuzzers $(BUILD_FUZZ) 60
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(BUILD) --target run-benchmarks -- --no-print-directory

# The Debian package, from a user's build (no tests, no benchmarks) with
# Debian's hardening flags.
package: deps
	@cmake -S . -B $(BUILD_PKG) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" >/dev/null
	@cmake --build $(BUILD_PKG) -j $(JOBS) -- --no-print-directory
	@cd $(BUILD_PKG) && cpack >/dev/null
	@ls $(BUILD_PKG)/zeltrav_*.deb

check-package: package
	@bash scripts/check-package $(BUILD_PKG)

# apt install of the package into a fresh minimal Debian 12 (root, network, a few minutes).
check-clean-install: package
	@bash scripts/check-clean-install $(BUILD_PKG)/zeltrav_*.deb

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_PKG) $(BUILD_FUZZ)
