# Set-up, build and tests on Debian 12. `make test` and `make run` install
# whatever Debian packages are missing first.

RELEASE_DIR := build/release
CHECK_DIR   := build/check
FUZZ_DIR    := build/fuzz
FUZZ_SECONDS ?= 300
JOBS        ?= $(shell nproc)

# Debian packages that building the programs, their manual pages and the
# package needs; the window's font comes along so that `make run` looks right.
BUILD_DEBS := cmake g++ make pkg-config file dpkg-dev qt6-base-dev nlohmann-json3-dev libgmp-dev qt6-svg-dev scdoc fonts-vlgothic
# What the tests, the fuzzer and the benchmarks add.
TEST_DEBS := libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev desktop-file-utils appstream \
             strace python3 man-db lintian qt6-translations-l10n

# What the web page's build and its tests add: the compiler, the minifier of
# its scripts and styles, the browser the tests drive, GoogleTest's sources
# for the wasm suites, GMP's version (its source package is built for wasm32
# once and kept in a cache), Python for the local server. npm comes with Node
# when Node is not Debian's own.
WEB_DEBS := emscripten esbuild chromium libgtest-dev libgmp-dev dpkg-dev python3 fonts-vlgothic

# What the screenshot for the README needs besides.
SCREENSHOT_DEBS := xvfb xauth x11-utils openbox xdotool imagemagick

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# CMake's makefiles call make recursively; its directory lines say nothing.
MAKEFLAGS += --no-print-directory

.PHONY: all deps test-deps web-deps install-debs build run display-check deb screenshot check-build fuzz-build fuzz \
        bench-config bench \
        web web-build web-check web-serve web-bench test clean

all: build

deps:
	@$(MAKE) install-debs PACKAGES="$(BUILD_DEBS)"

test-deps:
	@$(MAKE) install-debs PACKAGES="$(BUILD_DEBS) $(TEST_DEBS)"

install-debs:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: display-check build
	$(RELEASE_DIR)/ui/zunabi

# The window needs a graphical session; say so rather than let Qt abort.
display-check:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "zunabi needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set" >&2; exit 1; \
	fi

# The Debian package, from the release build, into build/package.
deb: build
	cpack --config $(RELEASE_DIR)/CPackConfig.cmake -B build/package

screenshot: build
	@$(MAKE) install-debs PACKAGES="$(SCREENSHOT_DEBS)"
	scripts/screenshot.sh $(RELEASE_DIR)/ui/zunabi docs/screenshot.png

# Benchmarks, from a release build of their own.
BENCH_DIR := build/bench
bench-config: test-deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZUNABI_BENCH=ON

bench: bench-config
	cmake --build $(BENCH_DIR) -j $(JOBS)
	$(BENCH_DIR)/bench/core_bench
	$(BENCH_DIR)/bench/window_bench
	python3 bench/cli_bench.py $(BENCH_DIR)/cli/zunabi-cli
	python3 bench/unbounded_bench.py $(BENCH_DIR)/cli/zunabi-cli
	python3 bench/working_bench.py $(BENCH_DIR)/cli/zunabi-cli
	python3 bench/float_bench.py $(BENCH_DIR)/cli/zunabi-cli $(BENCH_DIR)/bench/yardstick
	python3 bench/limit_bench.py $(BENCH_DIR)/cli/zunabi-cli $(BENCH_DIR)/bench/yardstick

# The test build: warnings as errors, AddressSanitizer and UBSan.
check-build: test-deps
	cmake -S . -B $(CHECK_DIR) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
	      -DZUNABI_SANITIZE=ON -DZUNABI_WERROR=ON
	cmake --build $(CHECK_DIR) -j $(JOBS)

# The fuzz build: clang, libFuzzer, ASan and UBSan, no window. Its tests are
# the core's suites again, under the other compiler, and a one-minute run of
# each fuzzer.
fuzz-build: test-deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUNABI_GUI=OFF \
	      -DBUILD_TESTING=ON -DZUNABI_FUZZ=ON -DZUNABI_SANITIZE=ON -DZUNABI_WERROR=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: fuzz-build
	fuzz/run_fuzzer.sh $(FUZZ_DIR)/fuzz/conversion_fuzzer $(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz/work/conversion_fuzzer \
	  fuzz/corpus
	fuzz/run_fuzzer.sh $(FUZZ_DIR)/fuzz/unbounded_fuzzer $(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz/work/unbounded_fuzzer \
	  fuzz/unbounded_corpus
	fuzz/run_fuzzer.sh $(FUZZ_DIR)/fuzz/literal_fuzzer $(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz/work/literal_fuzzer \
	  fuzz/literal_corpus
	fuzz/run_fuzzer.sh $(FUZZ_DIR)/fuzz/float_fuzzer $(FUZZ_SECONDS) $(FUZZ_DIR)/fuzz/work/float_fuzzer \
	  fuzz/float_corpus

# The page: the project built for wasm32 with Emscripten into one tree, the
# core's test suites beside the site, which goes to build/web.
WEB_DIR   := build/wasm
WEB_SITE  := build/web
WEB_PORT  ?= 8000
# emcc runs on Debian's Node modules; the 3.1.6 loader must not meet Node's
# own fetch, and Node runs the wasm suites without emcmake's threads flag.
WEB_ENV   := NODE_PATH=/usr/share/nodejs
NODE_EMULATOR := $(shell command -v node 2>/dev/null || echo /usr/bin/node);--no-experimental-fetch

web-deps:
	@$(MAKE) install-debs PACKAGES="$(WEB_DEBS)"
	@command -v npm >/dev/null || $(MAKE) install-debs PACKAGES=npm

web-build: web-deps
	@gmp=$$(web/tools/gmp-wasm.sh) && \
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release -DZUNABI_WERROR=ON \
	  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(NODE_EMULATOR)" -DZUNABI_GMP_PREFIX="$$gmp" \
	  -DZUNABI_SITE_DIR=$(CURDIR)/$(WEB_SITE) -DZUNABI_CLI=$(CURDIR)/$(CHECK_DIR)/cli/zunabi-cli >/dev/null

web: web-build
	$(WEB_ENV) cmake --build $(WEB_DIR) -j $(JOBS) --target site

web-serve: web
	python3 web/tools/serve.py $(WEB_SITE) $(WEB_PORT)

web-check: web-build
	$(WEB_ENV) cmake --build $(WEB_DIR) -j $(JOBS)

# The page's conversion against the native one (the benchmarks' build),
# side by side.
web-bench: web-check bench-config
	$(WEB_ENV) cmake --build $(WEB_DIR) --target conversion_timing
	cmake --build $(BENCH_DIR) --target conversion_timing
	ZUNABI_SITE=$(CURDIR)/$(WEB_SITE) ZUNABI_SERVE=$(CURDIR)/web/tools/serve.py \
	ZUNABI_NODE_MODULES=$(CURDIR)/$(WEB_DIR)/web/browser_tests/npm/node_modules ZUNABI_ARTIFACTS=$(CURDIR)/$(WEB_DIR)/bench \
	  node web/bench/page_bench.mjs $(BENCH_DIR)/bench/conversion_timing $(WEB_DIR)/web/conversion_timing.js

test: check-build fuzz-build web-check
	@scripts/run_tests.sh $(JOBS) $(FUZZ_DIR) $(CHECK_DIR) $(WEB_DIR)

clean:
	rm -rf build
