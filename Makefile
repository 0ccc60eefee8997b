# SPDX-License-Identifier: GPL-3.0-or-later

# Two commands do everything: `make run` and `make test`. Each installs what is missing first.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# The nested makes of CMake's build would otherwise announce every directory they enter.
MAKEFLAGS += --no-print-directory

.PHONY: all deps web-deps configure build web run test docs test-sanitize bench fuzz install package clean

all: build

deps:
	@scripts/install-deps

# What the web edition needs besides: emscripten, Node and Chromium for its tests.
web-deps:
	@scripts/install-deps web

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The web edition in $(BUILD)/web: zavrelo.html, the engine's modules and the Node twin of zavrelo-map.
web: web-deps
	@scripts/build-web $(BUILD) $(JOBS)

run: build
	@scripts/run-window $(BUILD)/app/zavrelo

# The guide's pictures are drawn anew before the tests, which check that the guide's links resolve.
test: docs web
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

docs: build
	@scripts/make-docs $(BUILD)

test-sanitize: deps web-deps
	@JOBS=$(JOBS) scripts/test-sanitize $(SANITIZE_BUILD)

fuzz: deps
	@scripts/fuzz

bench: deps web
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAVRELO_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/bench $(BUILD)

install: build web
	@cmake --install $(BUILD)

# The Debian package, $(BUILD)/zavrelo_VERSION_ARCH.deb, from a release build in $(BUILD)/release.
package: deps web-deps
	@packaging/deb/build-deb $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
