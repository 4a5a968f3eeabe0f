# SPDX-FileCopyrightText: 2026 The Zeigerdiplom developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A thin front over CMake. `make run` installs what building and running need, `make test` the
# test tools as well; each installs only what is missing.
BUILD_DIR ?= build
SANITIZE_DIR ?= $(BUILD_DIR)/sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Tests run side by side: each real-window test has an X server, folders and a print server of
# its own, and most of their time is spent waiting for the program.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 2 )))
# A compiler cache, where the machine has one, makes a second clone's build cheap.
LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The Debian packages, built in fresh trees of these releases, and the school's repository.
DEB_DIR ?= $(BUILD_DIR)/debian
RELEASES ?= bookworm trixie
REPO_DIR ?= $(BUILD_DIR)/repo

.PHONY: all deps test-deps configure build run test test-sanitize fuzz-merge shots bench clean \
	dist deb lintian autopkgtest reproducible repo test-repo test-debian lint $(LINTERS)

all: build

deps:
	@scripts/ensure-deps.sh

test-deps:
	@scripts/ensure-deps.sh --test

configure: deps
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

build: configure
	@cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	@$(BUILD_DIR)/zeigerdiplom

# Every test: headless suites, real-window tests, printing, a bounded fuzzing run. The same tests
# again under the sanitizers are `make test-sanitize`, which CI runs as well.
test: test-deps build
	@cd $(BUILD_DIR) && ctest --output-on-failure --timeout 300 -j$(TEST_JOBS)

# What the sanitizers report fails the test that ran into it. Leaks proven to lie inside Qt and
# the libraries under it are suppressed in tests/sanitizers/lsan.supp, each with its reason.
# strict_string_checks stays off: it takes libxkbcommon's lawful strndup of a keymap name that
# has no terminating NUL (while Qt connects to the X server) for an overflow.
# intercept_strstr stays off: libspeechd reads speech-dispatcher's list of voices (thousands, with
# espeak-ng) with a strstr a line, and the checked strstr measures the whole rest of the list each
# time, which keeps the speech engine's start, on the program's one thread, busy for minutes.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:intercept_strstr=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: test-deps
	@test -f $(SANITIZE_DIR)/CMakeCache.txt || cmake -S . -B $(SANITIZE_DIR) -DZD_SANITIZE=ON $(LAUNCHER) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
	@$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) --parallel $(JOBS) -- --no-print-directory >$(SANITIZE_DIR).log 2>&1 \
		|| { cat $(SANITIZE_DIR).log; exit 1; }
	@echo "Sanitizer build: running every test again"
	@cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure --timeout 600 -j$(TEST_JOBS) -E '^fuzz_'

# Runs the fuzz target for ten minutes and keeps what it found in the tree's corpus.
fuzz-merge: test-deps configure
	@scripts/fuzz.sh $(CURDIR)/$(BUILD_DIR)/fuzz 600 --merge

# Every shell file of the project through shellcheck, following the files each sources
# (.shellcheckrc); debian/rules is make.
SHELL_FILES = .ci/run bench/run.sh $(wildcard scripts/*.sh tests/*/*.sh) \
	$(filter-out debian/tests/control,$(wildcard debian/tests/*))
lint-shell:
	@shellcheck --severity=warning $(SHELL_FILES)
	@echo "shellcheck: $(words $(SHELL_FILES)) files clean"

# Screenshots and layout dumps of every screen, for checking layouts by eye and by script.
shots: build
	@$(BUILD_DIR)/zeigerdiplom-shots $(BUILD_DIR)/shots
	@echo "written to $(BUILD_DIR)/shots"

# The benchmark table: the program against a bare Qt window under a private Xvfb.
bench: build
	@bench/run.sh $(BUILD_DIR)

# The tree's own checks. Each checker is a target of its own named in LINTERS; `make lint` runs
# them all, and a new checker is one more name there and one more rule below.
LINTERS = lint-licences lint-format lint-shell

lint: $(LINTERS)

$(LINTERS): test-deps

# Every file names its copyright holder and licence: in a header where the file has comments,
# else in .reuse/dep5.
lint-licences:
	@reuse lint

# The C++ code is laid out as .clang-format says; `$(CLANG_FORMAT) -i FILE` lays a file out so.
CLANG_FORMAT ?= clang-format
lint-format:
	@files=$$(git ls-files '*.cpp' '*.h') && $(CLANG_FORMAT) --dry-run --Werror $$files
	@echo "clang-format: every C++ file is laid out as .clang-format says"

# The upstream tarball zeigerdiplom-VERSION.tar.xz of the last commit, in $(BUILD_DIR)/dist.
dist:
	@scripts/dist.sh $(BUILD_DIR)/dist

# The Debian source package and its .deb files for each release, each built with dpkg-buildpackage
# in a fresh tree holding only build-essential and the Build-Depends, its headless tests run at
# build time (DEB_BUILD_OPTIONS=nocheck leaves them out). Root; the trees are cached in
# /var/cache/zeigerdiplom.
# DEB_NOCHECK_RELEASES names releases built without running the tests (CI: bookworm, whose
# tests make test has run on this machine already).
deb:
	@ZD_NOCHECK_RELEASES="$(DEB_NOCHECK_RELEASES)" scripts/debian-package.sh $(DEB_DIR) $(RELEASES)

$(DEB_DIR)/%/built:
	@scripts/debian-package.sh $(DEB_DIR) $*

# These take the packages `make deb` built, and build them first where there are none.
DEB_BUILT = $(foreach r,$(RELEASES),$(DEB_DIR)/$(r)/built)

lintian: $(DEB_BUILT)
	@scripts/debian-lintian.sh $(DEB_DIR) $(RELEASES)

# On the releases named in AUTOPKGTEST_SMOKE_ONLY only the installed program's start runs (CI
# names bookworm, whose real-window suites `make test` runs already).
autopkgtest: $(DEB_BUILT)
	@ZD_AUTOPKGTEST_SMOKE_ONLY="$(AUTOPKGTEST_SMOKE_ONLY)" scripts/debian-autopkgtest.sh $(DEB_DIR) $(RELEASES)

# A second build of the first release, changed in every way that must not matter, compared
# byte for byte with the first.
reproducible: $(DEB_DIR)/$(firstword $(RELEASES))/built
	@scripts/debian-reproducible.sh $(DEB_DIR) $(firstword $(RELEASES))

# The school's apt repository in $(REPO_DIR), one suite per release, signed with REPO_KEY (a key
# in your GnuPG keyring) or with a throw-away key kept in $(REPO_DIR).key.
repo: $(DEB_BUILT)
	@scripts/make-repo.sh $(REPO_DIR) $(foreach r,$(RELEASES),$(r)=$(DEB_DIR)/$(r))

# The repository served on 127.0.0.1 to fresh trees of each release: install, an administrator's
# edit and an account's settings, upgrade, purge.
test-repo: $(DEB_BUILT)
	@scripts/test-repo.sh $(DEB_DIR) $(RELEASES)

# Everything about the release: the builds with their tests, lintian, autopkgtest, the
# reproducibility check and the repository.
test-debian:
	@$(MAKE) --no-print-directory deb
	@$(MAKE) --no-print-directory lintian
	@$(MAKE) --no-print-directory autopkgtest
	@$(MAKE) --no-print-directory reproducible
	@$(MAKE) --no-print-directory test-repo

clean:
	rm -rf $(BUILD_DIR)
