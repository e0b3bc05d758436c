# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every target installs what is missing, configures and builds first.
JOBS ?= $(shell nproc)
BUILD := build
BUILD_SAN := build-sanitize

.PHONY: all deps build build-sanitize dos win test bench clean

all: build

deps:
	@bash scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

build-sanitize: deps
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DZELTRAV_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS) -- --no-print-directory

# The retro program in its own window.
dos: build
	@./$(BUILD)/dos/zeltravdos

# The desktop program.
win: build
	@./$(BUILD)/win/zeltrav4

# All tests, in a normal build and in one with AddressSanitizer and UBSan.
test: build build-sanitize
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(BUILD) --target run-benchmarks -- --no-print-directory

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
