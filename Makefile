# Thin wrapper: the build itself is CMake.
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)
PROGRAMS = kvt2700 kvt2700-emulator
export QT_QPA_PLATFORM ?= offscreen

.PHONY: run emulator test bench fuzz deps-run deps-test configure-run configure build programs clean

deps-run:
	@bash scripts/ensure-deps.sh run

deps-test:
	@bash scripts/ensure-deps.sh test

# The program alone needs no test tools: the tests are configured when GoogleTest is found.
configure-run: deps-run
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

configure: deps-test
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVT_TESTS=ON >/dev/null

programs: configure-run
	@cmake --build $(BUILD) --target $(PROGRAMS) -j $(JOBS)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: programs
	@bash scripts/install-udev-rule.sh
	@env -u QT_QPA_PLATFORM $(BUILD)/kvt2700

# The emulated instrument, for running the program without one (same user, same XDG_RUNTIME_DIR).
emulator: programs
	@$(BUILD)/tools/emulator/kvt2700-emulator tools/emulator/demo.ini

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) --target benchmarks -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do [ -f $$b ] && [ -x $$b ] || continue; $$b || exit 1; done

fuzz: deps-test
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DKVT_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	@for f in $(FUZZ_BUILD)/fuzz/fuzz_*; do \
	  [ -f "$$f" ] && [ -x "$$f" ] || continue; \
	  name=$$(basename $$f); seeds=fuzz/seeds/$$name; [ -d $$seeds ] || seeds=; \
	  echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 -artifact_prefix=$(FUZZ_BUILD)/$$name- \
	    $(FUZZ_BUILD)/corpus/$$name $$seeds >$(FUZZ_BUILD)/$$name.log 2>&1; status=$$?; \
	  tail -n 3 $(FUZZ_BUILD)/$$name.log; \
	  [ $$status = 0 ] || { echo "$$name failed (log: $(FUZZ_BUILD)/$$name.log)"; exit 1; }; \
	done

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
