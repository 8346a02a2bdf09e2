# Two entry points: `make run` builds and starts Kestavo, `make test` builds and runs every test
# (plain build, then again under AddressSanitizer and UndefinedBehaviorSanitizer).
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZED_BUILD ?= build-sanitize

.PHONY: run test build build-sanitize setup clean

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

test: build build-sanitize
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(SANITIZED_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

clean:
	@rm -rf $(BUILD) $(SANITIZED_BUILD)
