# Zwirnel-Adventskalender: set-up, build, run, test and benchmark.
#   make run    installs missing packages, builds, starts the calendar
#   make test   installs missing packages, builds, runs every test (headless)
#   make build  builds build/adventskalender (configuring build/ first where needed)
#   make bench  installs missing packages, builds, runs the benchmarks
#   make tools  builds the artwork generator and the screenshot tool
#   make install   installs the calendar below PREFIX (/usr/local), honouring DESTDIR
#   make package   builds the Debian package build/adventskalender_<version>_<arch>.deb
#   make check-package  builds the package and checks it with lintian
#   make fuzz   builds the libFuzzer targets with clang and runs each FUZZ_SECONDS (60)
#   make monkey runs the monkey with 10000 events per door

BUILD    ?= build
PREFIX   ?= /usr/local
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

PACKAGES = g++ make cmake pkg-config \
           qt6-base-dev qt6-qpa-plugins \
           libjpeg62-turbo-dev libgif-dev libqrencode-dev zbar-tools \
           libgtest-dev libgmock-dev libbenchmark-dev \
           fonts-dejavu-core fonts-liberation2 \
           dpkg-dev desktop-file-utils appstream \
           qt6-wayland weston xvfb lld

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Prints those of PACKAGES that are not installed (nothing without dpkg).
missing_packages = command -v dpkg-query >/dev/null || exit 0; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || printf ' %s' $$p; \
	done

.PHONY: deps configure build run test bench tools clean asan install package check-package fuzz monkey

# The targets one after the other: deps installs what the configure needs.
.NOTPARALLEL:

deps:
	@missing="$$($(missing_packages))"; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

# Configuring. Only a configure that finished writes $(BUILD)/Makefile, so a
# build folder whose configure failed (it has CMakeCache.txt, no Makefile) is
# configured again. CMake's output goes to $(BUILD)/configure.log; when the
# configure fails for want of packages, one line says what to run.
configure: $(BUILD)/Makefile

$(BUILD)/Makefile:
	@mkdir -p $(BUILD)
	@if cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >$(BUILD)/configure.log 2>&1; then \
	  cat $(BUILD)/configure.log; \
	else \
	  missing="$$($(missing_packages))"; \
	  if [ -n "$$missing" ]; then \
	    echo "Packages are missing ($${missing# }): run 'make deps', or 'make run' or 'make test', which install them (CMake's output: $(BUILD)/configure.log)"; \
	  else \
	    cat $(BUILD)/configure.log; \
	    echo "Configuring $(BUILD) failed (CMake's output: $(BUILD)/configure.log)"; \
	  fi; \
	  exit 1; \
	fi

# TARGET builds one target only (for example TARGET=logic_tests).
build: configure
	cmake --build $(BUILD) -j $(JOBS) $(if $(TARGET),--target $(TARGET))

run: deps build
	./$(BUILD)/adventskalender

test: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: deps build
	cd $(BUILD) && cpack -G DEB

check-package: package
	@command -v lintian >/dev/null || $(MAKE) deps PACKAGES=lintian
	lintian --fail-on error,warning $(BUILD)/adventskalender_*.deb

bench: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target adventskalender_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/adventskalender_bench

# The artwork generator and the screenshot tool (build/tools/).
tools: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target artwork screenshot

# The tests once more, built with the address and undefined-behaviour sanitizers.
asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every fuzz target runs FUZZ_SECONDS on its corpus (fuzz/corpus/<target>,
# grown in build-fuzz/corpus); a crash stops with the input that caused it.
FUZZ_SECONDS ?= 60
fuzz:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGES) clang libclang-rt-14-dev"
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DADVENT_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@for t in build-fuzz/fuzz/fuzz_*; do \
	  [ -x "$$t" ] && [ -f "$$t" ] || continue; \
	  n=$$(basename $$t | sed 's/^fuzz_//'); \
	  mkdir -p build-fuzz/corpus/$$n build-fuzz/crashes/$$n; \
	  echo "== $$n"; \
	  $$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/$$n/ \
	    build-fuzz/corpus/$$n fuzz/corpus/$$n 2>&1 | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY'; \
	done

monkey: deps build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ADVENT_MONKEY_EVENTS=10000 ./tests/app_tests --gtest_filter='EveryDoor/DoorMonkey.*'

clean:
	rm -rf $(BUILD) build-asan build-fuzz
