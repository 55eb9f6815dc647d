# A thin layer over CMake; each target first sets up what is missing for its purpose
# (scripts/setup.sh): `make run` the window's, `make web` the web build's, `make test` everything.
BUILD      ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
WEB_BUILD  ?= build-web
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
WEB_PAGE   ?= $(WEB_BUILD)/tessaro-q40.html
JOBS       ?= $(shell nproc)

.PHONY: setup setup-run setup-web setup-test build run test test-plain test-sanitize test-fuzz fuzz fuzz-build bench bench-web web web-build screenshot screenshot-web clean

setup: setup-test

setup-run setup-web setup-test:
	@bash scripts/setup.sh $(@:setup-%=%)

# The program alone: the tests are built by `make test`.
build: setup-run
	cmake -S . -B $(BUILD) -DZIRVEL_WERROR=ON -DZIRVEL_BUILD_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)

test: setup-test test-plain test-sanitize test-fuzz

# The plain build also runs the web edition's browser tests, so it builds the page first.
test-plain: web-build
	cmake -S . -B $(BUILD) -DZIRVEL_WERROR=ON -DZIRVEL_BUILD_TESTS=ON -DZIRVEL_WEB_PAGE=$(abspath $(WEB_PAGE))
	cmake --build $(BUILD) -j $(JOBS)
	bash scripts/run-tests.sh $(BUILD)

test-sanitize:
	cmake -S . -B $(ASAN_BUILD) -DZIRVEL_WERROR=ON -DZIRVEL_BUILD_TESTS=ON -DZIRVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	bash scripts/run-tests.sh $(ASAN_BUILD)

# The fuzz harnesses, built with clang on their own: in the suite each for a
# short while (ZIRVEL_FUZZ_SECONDS), with `make fuzz` for FUZZ_SECONDS each, side by side.
fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) -DZIRVEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

test-fuzz: fuzz-build
	bash scripts/run-tests.sh $(FUZZ_BUILD)

fuzz: setup-test fuzz-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --test-dir $(FUZZ_BUILD) --output-on-failure -V -j 3

bench: setup-test
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DZIRVEL_BUILD_TESTS=OFF -DZIRVEL_BUILD_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	status=0; bash scripts/bench.sh $(BENCH_BUILD) || status=1; \
	  $(MAKE) --no-print-directory bench-web || status=1; exit $$status

# The web edition: one self-contained page, $(WEB_PAGE).
web: setup-web web-build

web-build:
	JOBS=$(JOBS) bash scripts/build-web.sh $(WEB_BUILD) $(WEB_PAGE)

# First chart and one slider change in chromium, each against a bare page;
# setting values by touch on a phone; Lighthouse on the site.
bench-web: setup-test web-build
	status=0; node bench/web/bench-web.mjs $(WEB_PAGE) || status=1; \
	  node bench/web/touch-bench.mjs $(WEB_PAGE) || status=1; \
	  node bench/web/lighthouse.mjs $(dir $(WEB_PAGE))site || status=1; exit $$status

# Refreshes the README's pictures from the real window on a virtual X server: as it
# starts, and with the proposal for 300 m3/h typed at 99 % and 100 Pa.
screenshot: build
	env -u DISPLAY -u WAYLAND_DISPLAY SCREENSHOT=docs/screenshot.png bash scripts/run.sh $(BUILD)
	env -u DISPLAY -u WAYLAND_DISPLAY SCREENSHOT=docs/screenshot-proposal.png \
	  SCREENSHOT_KEYS="v 3 0 0 Return" bash scripts/run.sh $(BUILD)

# Refreshes the README's pictures of the web edition (phone and desktop).
screenshot-web: setup-test web-build
	node web/screenshots.mjs $(WEB_PAGE) docs

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(WEB_BUILD) $(FUZZ_BUILD)
