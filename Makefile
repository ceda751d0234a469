# Set-up, build and tests on Debian 12. `make test` and `make run` install
# whatever Debian packages are missing first.

RELEASE_DIR := build/release
CHECK_DIR   := build/check
JOBS        ?= $(shell nproc)

# Debian packages the build, the tests and the window need.
DEBS := cmake g++ make pkg-config file libgtest-dev libgmock-dev qt6-base-dev fonts-ipafont-gothic \
        desktop-file-utils appstream dpkg-dev

# What the screenshot for the README needs besides.
SCREENSHOT_DEBS := xvfb xauth x11-utils openbox xdotool imagemagick

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps install-debs build run deb screenshot check-build test clean

all: build

deps:
	@$(MAKE) --no-print-directory install-debs PACKAGES="$(DEBS)"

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

run: build
	$(RELEASE_DIR)/ui/zunabi

# The Debian package, from the release build, into build/package.
deb: build
	cpack --config $(RELEASE_DIR)/CPackConfig.cmake -B build/package

screenshot: build
	@$(MAKE) --no-print-directory install-debs PACKAGES="$(SCREENSHOT_DEBS)"
	scripts/screenshot.sh $(RELEASE_DIR)/ui/zunabi docs/screenshot.png

# The test build: warnings as errors, AddressSanitizer and UBSan.
check-build: deps
	cmake -S . -B $(CHECK_DIR) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
	      -DZUNABI_SANITIZE=ON -DZUNABI_WERROR=ON
	cmake --build $(CHECK_DIR) -j $(JOBS)

test: check-build
	ctest --test-dir $(CHECK_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf build
