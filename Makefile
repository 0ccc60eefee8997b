# SPDX-License-Identifier: GPL-3.0-or-later

# Two commands do everything: `make run` and `make test`. Each installs what is missing first:
# `make run` only what building and running the window needs, `make test` all that the tests need.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# The nested makes of CMake's build would otherwise announce every directory they enter.
MAKEFLAGS += --no-print-directory

.PHONY: all deps web-deps configure build web run test docs translations test-sanitize bench fuzz install package clean

all: build

# Every group of packages; the targets below ask for theirs (scripts/packages/).
deps:
	@scripts/install-deps

# What the web edition needs besides: emscripten, and Chromium for its tests.
web-deps:
	@scripts/install-deps web

configure:
	@scripts/install-deps window test package
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The programs alone, quietly: their build's output is shown only when it fails.
run:
	@scripts/install-deps window
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@scripts/build-quietly $(BUILD) $(JOBS) programs
	@scripts/run-window $(BUILD)/app/zavrelo

# The web edition in $(BUILD)/web: zavrelo.html, the engine's modules and the Node twin of zavrelo-map.
web: web-deps
	@scripts/build-web $(BUILD) $(JOBS)

# The guide's pictures are drawn anew before the tests, which check that the guide's links resolve.
test: docs web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

docs: build
	@scripts/make-docs $(BUILD)

# The English catalogues (i18n/) brought up to date with the sources; their English is filled in by hand.
translations: configure
	@cmake --build $(BUILD) --target translations

test-sanitize: web-deps
	@scripts/install-deps window test package
	@scripts/test-sanitize $(SANITIZE_BUILD) $(JOBS)

fuzz:
	@scripts/install-deps window fuzz
	@scripts/fuzz

bench: web
	@scripts/install-deps window test bench
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAVRELO_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/bench $(BUILD)

install: build web
	@cmake --install $(BUILD)

# The Debian package, $(BUILD)/zavrelo_VERSION_ARCH.deb, from a release build in $(BUILD)/release;
# the same commit gives the same bytes.
package: web-deps
	@scripts/install-deps window package
	@packaging/deb/build-deb $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
