# Quillmark: one command to set up a Debian 12 machine, build, run and test.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
RELEASE_BUILD ?= build-release
CLANG_BUILD ?= build-clang
TSAN_BUILD ?= build-tsan
JOBS       ?= $(shell nproc)

# Every Debian package the project needs: toolchain, Qt, libraries, test
# tools, the fonts the tests pin, and what the screenshot and PDF checks use.
PACKAGES = cmake ninja-build g++ clang libclang-rt-14-dev pkg-config \
           qt6-base-dev qt6-base-dev-tools libgl-dev libegl-dev libxkbcommon-dev \
           libcurl4-openssl-dev libzip-dev libcups2-dev \
           libgtest-dev libgmock-dev libbenchmark-dev \
           fonts-dejavu-core fonts-liberation \
           python3 python3-fonttools python3-pil librsvg2-bin \
           xvfb xauth xdotool icewm poppler-utils cups openssl clang-tidy

# The project's own builds stop on a warning of its code; a plain cmake (a
# packager's) does not.
CMAKE_OPTIONS = -G Ninja -DQM_WERROR=ON

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test test-asan test-tsan tidy bench fuzz release clang clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:" $$missing; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_OPTIONS) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/quillmark

test: build
	@tmp=$$(mktemp -d) && trap 'rm -rf "$$tmp"' EXIT && \
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$$tmp" \
	    ctest --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) $(CMAKE_OPTIONS) -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	@tmp=$$(mktemp -d) && trap 'rm -rf "$$tmp"' EXIT && \
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$$tmp" \
	    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS)

# The threaded composition under ThreadSanitizer: only the document model's
# tests are built, so the job stays small.
$(TSAN_BUILD)/build.ninja:
	cmake -S . -B $(TSAN_BUILD) $(CMAKE_OPTIONS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_TSAN=ON

test-tsan: deps $(TSAN_BUILD)/build.ninja
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target test_ftmodel
	@tmp=$$(mktemp -d) && trap 'rm -rf "$$tmp"' EXIT && \
	cd $(TSAN_BUILD) && QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$$tmp" \
	    TSAN_OPTIONS=suppressions=$(CURDIR)/tools/sanitizers/tsan.supp:halt_on_error=1:second_deadlock_stack=1 \
	    ctest --output-on-failure -j $(JOBS) -R '^test_ftmodel\.'

# The checks of .clang-tidy over the program's sources, with the build's own
# compile commands (its generated files are not the program's): a finding
# fails it.
tidy: build
	run-clang-tidy-14 -clang-tidy-binary clang-tidy-14 -p $(BUILD) -j $(JOBS) -quiet '^$(CURDIR)/src/'

bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	    [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	    echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" || exit 1; done

$(FUZZ_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_OPTIONS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQM_FUZZ=ON

fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

# The program as a packager builds it, at -O3, where gcc warns of what it
# does not see at -O2.
$(RELEASE_BUILD)/build.ninja:
	cmake -S . -B $(RELEASE_BUILD) $(CMAKE_OPTIONS) -DCMAKE_BUILD_TYPE=Release

release: deps $(RELEASE_BUILD)/build.ninja
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target quillmark

# The program and every test compiled (not run) with clang, unoptimised:
# what clang alone refuses cannot come in.
$(CLANG_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_BUILD) $(CMAKE_OPTIONS)

clang: deps $(CLANG_BUILD)/build.ninja
	cmake --build $(CLANG_BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(TSAN_BUILD) $(RELEASE_BUILD) $(CLANG_BUILD)
