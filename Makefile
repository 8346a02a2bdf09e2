# Two entry points: `make run` builds and starts Kestavo, `make test` builds and runs every test
# (plain build, then again under AddressSanitizer and UndefinedBehaviorSanitizer).
# `make fuzz` builds the fuzz targets with clang and libFuzzer and runs each for FUZZ_SECONDS.
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZED_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# The builds inside a build (the plain build's libFuzzer targets) share its number of jobs.
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)

BENCH_BUILD ?= build-bench
# Where `make install` puts bin/kestavo, bin/kestavo-window.so and share/man/man1/kestavo.1
# (DESTDIR is honoured too).
PREFIX ?= /usr/local

.PHONY: run test bench build build-sanitize fuzz setup clean install

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-sanitize: setup
	@cmake -S . -B $(SANITIZED_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTAVO_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZED_BUILD) -j $(JOBS)

run: build
	@$(BUILD)/app/kestavo $(ARGS)

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

test: build build-sanitize
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(SANITIZED_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_suppressions.txt ctest --output-on-failure -j $(JOBS)

fuzz: setup
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKESTAVO_FUZZ=ON \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kestavo_fuzzers
	@FUZZ_JOBS=$(JOBS) tests/fuzz/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)/runs $(FUZZ_BUILD)/tests/fuzz/fuzz_*

# The benchmark suite in a Release build; compute_nights() checked against compute_night() over
# a million nights; then PyEphem and Astronomy Engine (from npm, into the benchmark build's own
# folder, never a dependency of the program) timed against the nights in the same run; last the
# 60-night classic run's instructions (callgrind) against an empty program's.
PEERS := $(BENCH_BUILD)/bench/peers
bench: setup
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) --target kestavo_benchmarks kestavo_compare_nights \
		kestavo kestavo_empty_program
	@$(BENCH_BUILD)/bench/kestavo_benchmarks --benchmark_counters_tabular=true
	@$(BENCH_BUILD)/bench/kestavo_compare_nights
	@npm install --prefix $(PEERS) --no-audit --no-fund --no-save astronomy-engine >/dev/null
	@/usr/bin/python3 bench/compare_peers.py $(BENCH_BUILD)/bench/kestavo_benchmarks \
		$(abspath $(PEERS))/node_modules/astronomy-engine
	@bench/run60.sh $(abspath $(BENCH_BUILD))/app/kestavo $(abspath $(BENCH_BUILD))/bench/kestavo_empty_program

clean:
	@rm -rf $(BUILD) $(SANITIZED_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
