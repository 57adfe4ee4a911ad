# `make run` builds and starts the game; `make test` builds and runs every test.
# Both install the missing Debian packages first (tools/debian-packages.txt).

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
GENERATOR := -G Ninja

PREFIX ?= /usr/local
PACKAGE_DIR := build/package

.PHONY: run test deps build build-test bench clean format install package

deps: .deps-stamp

.deps-stamp: tools/debian-packages.txt tools/install-deps.sh
	@bash tools/install-deps.sh
	@touch $@

$(RELEASE_DIR)/build.ninja: | deps
	cmake -S . -B $(RELEASE_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEVORUN_TESTS=OFF

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DEVORUN_SANITIZE=ON -DEVORUN_BENCH=ON

build: deps $(RELEASE_DIR)/build.ninja
	cmake --build $(RELEASE_DIR) -j $(JOBS)

build-test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)

run: build
	$(RELEASE_DIR)/src/app/evorun $(ARGS)

# The shipping build is compiled too: optimised builds warn about things the test build does not see.
test: build-test build
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# The shipping build installed under PREFIX (DESTDIR is honoured): program, resources, desktop entry, icons, manual.
install: build
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# The Debian package of the shipping build, as build/evorun_VERSION_ARCH.deb.
package: build
	rm -f build/evorun_*.deb
	cpack --config $(RELEASE_DIR)/CPackConfig.cmake -B $(abspath $(PACKAGE_DIR))
	mv $(PACKAGE_DIR)/evorun_*.deb build/

bench: build
	@for b in $(RELEASE_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

format:
	find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf build .deps-stamp
