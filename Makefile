# `make run` builds and starts the game; `make test` builds and runs every test.
# Both install the missing Debian packages first (tools/debian-packages.txt).

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 600
GENERATOR := -G Ninja
# The sanitizer build keeps line tables only: stack traces keep file and line, and each build tree is smaller.
TEST_DEBUG_FLAGS ?= -g1

PREFIX ?= /usr/local
PACKAGE_DIR := build/package

.PHONY: run test deps build build-test bench fuzz soak clean format install package

deps: .deps-stamp

.deps-stamp: tools/debian-packages.txt tools/install-deps.sh
	@bash tools/install-deps.sh
	@touch $@

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEVORUN_TESTS=OFF

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="$(TEST_DEBUG_FLAGS)" \
		-DEVORUN_SANITIZE=ON -DEVORUN_BENCH=OFF

build: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)

build-test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)

run: build
	$(RELEASE_DIR)/src/app/evorun $(ARGS)

# The shipping build is compiled too: optimised builds warn about things the test build does not see.
test: build-test build
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# libFuzzer (clang) on every fuzz target for FUZZ_SECONDS each. New inputs go to build/fuzz/corpus/<target>;
# a crash stops the run and leaves its input in build/fuzz/crashes (copy it to fuzz/corpus/<target> once fixed).
$(FUZZ_DIR)/build.ninja: | deps
	cmake -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DEVORUN_SANITIZE=ON -DEVORUN_FUZZ=ON -DEVORUN_TESTS=OFF -DEVORUN_BENCH=OFF

fuzz: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	@mkdir -p $(FUZZ_DIR)/crashes
	@while read -r program corpus; do \
		echo "== $$program for $(FUZZ_SECONDS) s"; \
		$$program -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/crashes/ \
			$$corpus || exit 1; \
	done < $(FUZZ_DIR)/fuzz_targets.txt

# The long run of the sanitizer build (not part of `make test`); see tools/soak.sh for what it checks.
soak: build-test
	bash tools/soak.sh $(TEST_DIR)/src/app/evorun $(SOAK_ARGS)

# The shipping build installed under PREFIX (DESTDIR is honoured): program, resources, desktop entry, icons, manual.
install: build
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# The Debian package of the shipping build, as build/evorun_VERSION_ARCH.deb.
package: build
	rm -f build/evorun_*.deb
	cpack --config $(RELEASE_DIR)/CPackConfig.cmake -B $(abspath $(PACKAGE_DIR))
	mv $(PACKAGE_DIR)/evorun_*.deb build/

# Each program runs its pairs interleaved, three repetitions of a short measurement each (the machine is shared);
# the table of figures, yardsticks and ratios goes to bench/RESULTS.md.
BENCH_OUT := $(RELEASE_DIR)/bench/out
BENCH_FLAGS := --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
	--benchmark_report_aggregates_only=true --benchmark_out_format=json

bench: build
	@rm -rf $(BENCH_OUT) && mkdir -p $(BENCH_OUT)
	@for b in $(RELEASE_DIR)/bench/*_bench; do echo "== $$b"; \
		$$b $(BENCH_FLAGS) --benchmark_out=$(BENCH_OUT)/$$(basename $$b).json || exit 1; done
	@$(RELEASE_DIR)/bench/results_table $(BENCH_OUT) bench/RESULTS.md > /dev/null
	@echo "Wrote bench/RESULTS.md"

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build .deps-stamp
