# SPDX-License-Identifier: GPL-3.0-or-later

# Two commands do everything: `make run` and `make test`. Each installs what is missing first:
# `make run` only what building and running the window needs, `make test` all that the tests need.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# The nested makes of CMake's build would otherwise announce every directory they enter.
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test docs test-sanitize bench fuzz install package clean

all: build

# Every group of packages; the targets below ask for theirs (scripts/packages/).
deps:
	@scripts/install-deps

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

# The guide's pictures are drawn anew before the tests, which check that the guide's links resolve.
test: docs
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

docs: build
	@scripts/make-docs $(BUILD)

test-sanitize:
	@scripts/install-deps window test package
	@scripts/test-sanitize $(SANITIZE_BUILD) $(JOBS)

fuzz:
	@scripts/install-deps window fuzz
	@scripts/fuzz

bench:
	@scripts/install-deps window test bench
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAVRELO_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	@scripts/bench $(BUILD)

install: build
	@cmake --install $(BUILD)

# The Debian package, $(BUILD)/zavrelo_VERSION_ARCH.deb, from a release build in $(BUILD)/release;
# the same commit gives the same bytes.
package:
	@scripts/install-deps window package
	@packaging/deb/build-deb $(BUILD) $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
