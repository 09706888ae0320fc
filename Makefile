BUILD ?= build
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs for in `make fuzz`; `make test` gives each a few.
FUZZ_SECONDS ?= 60
BUILD_TYPE ?= RelWithDebInfo
# Unoptimised: compiles fastest, and the sanitizers see every access as written.
SANITIZE_BUILD_TYPE ?= Debug
JOBS ?= $(shell nproc)
ARGS ?=

# A sanitizer finding fails the test that met it; leaks found at exit count too.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: all deps configure build run run-dev layers test test-long test-sanitize configure-sanitize build-sanitize bench clean \
        configure-fuzz build-fuzz fuzz

all: build

deps:
	@tools/install-deps.sh

# The release form: the developer screen never opens.
configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZESTO_DEVELOPMENT_BUILD=OFF >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/zesto-run $(ARGS)

# The development form: three fingers or F3 open the developer screen. Only the start-up code
# differs between the forms, so switching the same build folder recompiles a few files; `build`
# switches it back.
run-dev: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZESTO_DEVELOPMENT_BUILD=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target zesto-run
	$(BUILD)/bin/zesto-run $(ARGS)

# Fails when a source includes a header from a folder above its own.
layers:
	@python3 tools/check-layers.py

# Everything CI runs: the layer check, the whole suite, the whole suite again under the sanitizers,
# then every fuzz target for a few seconds on its corpus (which replays every input once found to crash).
test: layers build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5

# The long whole-game runs the normal suite skips (a 300-level scripted player on several seeds).
test-long: build
	cd $(BUILD) && ZESTO_LONG_RUNS=1 ctest --output-on-failure -j $(JOBS) -R ScriptedPlayerRunTest

configure-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=$(SANITIZE_BUILD_TYPE) -DZESTO_SANITIZE=ON -DZESTO_BUILD_BENCH=OFF >/dev/null

build-sanitize: configure-sanitize
	@$(SANITIZER_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: build-sanitize
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# The fuzz targets of fuzz/: clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer.
configure-fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZESTO_BUILD_FUZZ=ON \
	       -DZESTO_BUILD_TESTS=OFF -DZESTO_BUILD_BENCH=OFF >/dev/null

build-fuzz: configure-fuzz
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

fuzz: build-fuzz
	@tools/run-fuzz.sh $(FUZZ_BUILD)/bin $(FUZZ_SECONDS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
