# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every target installs what is missing, configures and builds first.
JOBS ?= $(shell nproc)
BUILD := build
BUILD_SAN := build-sanitize
BUILD_PKG := build-package
BUILD_FUZZ := build-fuzz
BUILD_WEB := build-web
# Where `make web` serves the page, on loopback only.
WEB_PORT ?= 8000
# The developer's builds: tests and warnings as errors (`make build` adds
# the benchmarks).
DEV_OPTIONS := -DBUILD_TESTING=ON -DZELTRAV_WERROR=ON
# How long `make fuzz` runs each fuzz target, and in how many processes.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1
# The tests compare with the Dutch screens: whatever language the developer's
# desktop speaks, they start from the C locale; the tests of the language
# choice set their own.
TEST_LOCALE := env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8

.PHONY: all deps build build-sanitize build-fuzz dos win web-build web web-test test fuzz bench package check-package check-clean-install clean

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

# The web page: one folder of static files ($(BUILD_WEB)/page/) for any web
# host, built with emscripten in a tree of its own.
web-build: deps
	@bash scripts/fetch-giflib-source $(BUILD_WEB)
	@cmake -S . -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release -DZELTRAV_WERROR=ON -DZELTRAV_GIFLIB_SOURCE=$(CURDIR)/$(BUILD_WEB)/giflib \
		-DCMAKE_TOOLCHAIN_FILE=$$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake >/dev/null
	@cmake --build $(BUILD_WEB) -j $(JOBS) -- --no-print-directory
	@echo "The page: $(BUILD_WEB)/page/"

# The page, served on this machine only.
web: web-build
	@echo "zeltravdos in the browser: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(BUILD_WEB)/page

# The page in headless Chromium against the headless runner's shots
# (playwright-core from the npm registry drives Debian's Chromium).
web-test: build web-build
	@mkdir -p $(BUILD_WEB)/node
	@cp dos/tests/web/package.json dos/tests/web/package-lock.json $(BUILD_WEB)/node/
	@cd $(BUILD_WEB)/node && npm ci --no-audit --no-fund --loglevel=error >/dev/null
	@$(TEST_LOCALE) node dos/tests/web/page_test.mjs $(BUILD_WEB)/test-page $(BUILD)/dos/zeltravdos-headless \
		$(BUILD_WEB)/node/node_modules $(BUILD_WEB)/test-work

# A minute of each fuzz target, then all tests, in a normal build and in one
# with AddressSanitizer and UBSan, then the package and what it installs,
# and the web page in a browser.
test: build build-sanitize build-fuzz check-package web-test
	@bash dos/fuzz/run-fuzzers $(BUILD_FUZZ) 60
	@$(TEST_LOCALE) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(TEST_LOCALE) ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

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
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_PKG) $(BUILD_FUZZ) $(BUILD_WEB)
