# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Every target installs the missing Debian packages of the groups it needs
# (scripts/install-deps), configures and builds first.
JOBS ?= $(shell nproc)
BUILD := build
BUILD_SAN := build-sanitize
BUILD_PKG := build-package
BUILD_FUZZ := build-fuzz
BUILD_WEB := build-web
# Where `make web` serves the page, on loopback only.
WEB_PORT ?= 8000
# The subjects of the browser tests `make web-test` runs; empty: all.
WEB_TESTS ?=
# The processors `make bench` runs on (taskset's list); empty: any.
BENCH_CPUS ?=
# The developer's builds: tests and warnings as errors (`make build` adds
# the benchmarks).
DEV_OPTIONS := -DBUILD_TESTING=ON -DZELTRAV_WERROR=ON
# How long `make fuzz` runs each fuzz target, and in how many processes.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 1

.PHONY: all deps deps-user deps-dev deps-web deps-web-test deps-package programs build build-sanitize build-fuzz \
	dos win web-build web web-node web-test test fuzz bench package check-package check-clean-install check-clean-build \
	check-clean-build-bookworm check-clean-build-trixie dist docs clean

all: build

# Everything any target needs.
deps:
	@bash scripts/install-deps
# A user's build and what the programs load when they run.
deps-user:
	@bash scripts/install-deps build run
deps-dev:
	@bash scripts/install-deps build run test
deps-web:
	@bash scripts/install-deps web
deps-web-test:
	@bash scripts/install-deps web test
deps-package:
	@bash scripts/install-deps build run package

# A user's build (no tests, no benchmarks) in the developer's tree; a tree
# the developer's targets configured keeps their options.
programs: deps-user
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: deps-dev
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(DEV_OPTIONS) -DZELTRAV_BENCHMARKS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --no-print-directory

build-sanitize: deps-dev
	@cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug $(DEV_OPTIONS) -DZELTRAV_SANITIZE=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS) -- --no-print-directory

# The fuzz targets, built with clang in their own tree.
build-fuzz: deps-dev
	@cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DZELTRAV_FUZZ=ON -DBUILD_TESTING=OFF -DZELTRAV_BENCHMARKS=OFF >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzzers -- --no-print-directory

fuzz: build-fuzz
	@bash dos/fuzz/run-fuzzers $(BUILD_FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The retro program in its own window.
dos: programs
	@cmake --build $(BUILD) -j $(JOBS) --target zeltravdos -- --no-print-directory
	@./$(BUILD)/dos/zeltravdos

# The desktop program.
win: programs
	@cmake --build $(BUILD) -j $(JOBS) --target zeltrav4 -- --no-print-directory
	@./$(BUILD)/win/zeltrav4

# The web page: one folder of static files ($(BUILD_WEB)/page/) for any web
# host, built with emscripten in a tree of its own.
web-build: deps-web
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
# (playwright-core from the npm registry drives Debian's Chromium): every
# subject of dos/tests/web/browser_tests.mjs, its settings from the address
# and its offline copy served from a sub-path. WEB_TESTS names some alone.
web-test: web-node build web-build
	@node dos/tests/web/browser_tests.mjs $(BUILD_WEB)/test-page $(BUILD)/dos/zeltravdos-headless \
		$(BUILD_WEB)/node/node_modules $(BUILD_WEB)/test-work $(WEB_TESTS)

# playwright-core for the browser tests and the page's benchmark.
web-node: deps-web-test
	@mkdir -p $(BUILD_WEB)/node
	@cp dos/tests/web/package.json dos/tests/web/package-lock.json $(BUILD_WEB)/node/
	@cd $(BUILD_WEB)/node && npm ci --no-audit --no-fund --loglevel=error >/dev/null

# A minute of each fuzz target, then all tests, in a normal build and in one
# with AddressSanitizer and UBSan, then the package and what it installs
# (Debian 12), its build, lintian and installs on Debian 13, and the web
# page in a browser.
test: build build-sanitize build-fuzz check-package check-clean-build-trixie web-test
	@bash dos/fuzz/run-fuzzers $(BUILD_FUZZ) 60
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS)

# Every benchmark, the page's in Chromium too, then the table; exits 1 when
# a target is missed. BENCH_CPUS (taskset's list, "2,3") pins the whole run.
bench: build web-build web-node
	@ZELTRAV_BENCH_PAGE=$(CURDIR)/$(BUILD_WEB)/page ZELTRAV_BENCH_NODE_MODULES=$(CURDIR)/$(BUILD_WEB)/node/node_modules \
		ZELTRAV_BENCH_CPUS=$(BENCH_CPUS) cmake --build $(BUILD) --target run-benchmarks -- --no-print-directory

# The lesson guide's pictures, from the scripts in docs/lesson/.
docs: build
	@bash docs/lesson/make-pictures $(BUILD)/dos/zeltravdos-headless
	@echo "The lesson's pictures: docs/lesson/pictures/"

# The Debian source and binary packages, built by dpkg-buildpackage in
# $(BUILD_PKG)/ from the files git tracks (debian/).
package: deps-package
	@bash scripts/build-package $(BUILD_PKG) $(JOBS)

# The package's checks, a rebuild of its .dsc in another folder that must
# give the same .debs byte for byte, then the packages installed into fresh
# minimal Debian 12 roots with their autopkgtests (root, network, a few minutes).
check-package: package
	@bash scripts/check-package $(BUILD_PKG) $(BUILD_PKG)-again $(JOBS)
	@bash scripts/check-clean-install $(BUILD_PKG) bookworm

# The upstream tarball of the committed tree, without debian/: the same
# bytes as the orig tarball `make package` makes of that tree.
dist: deps-package
	@bash scripts/build-package --dist .

# The same installs, then piuparts over the packages.
check-clean-install: package
	@bash scripts/check-clean-install --piuparts $(BUILD_PKG) bookworm

# The source package built in fresh Debian 12 and 13 roots from its
# Build-Depends alone, its tests run, each release's lintian on it and the
# installs of check-clean-install (with piuparts) of what it built; on
# Debian 12 first `make dos` and `make win` after the README's first step.
check-clean-build: check-clean-build-bookworm check-clean-build-trixie
check-clean-build-bookworm check-clean-build-trixie: check-clean-build-%: package
	@bash scripts/check-clean-build $(BUILD_PKG)/zeltrav_*.dsc $*

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_PKG) $(BUILD_PKG)-again $(BUILD_FUZZ) $(BUILD_WEB)
