# The two set-up commands are `make run` and `make test`; the others are
# for development. Every target installs missing packages first.
BUILD  ?= build
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps deps-fuzz configure build run test shuffle sanitize fuzz format format-check gallery tour bench clean

deps:
	@./scripts/install-deps.sh

deps-fuzz:
	@./scripts/install-deps.sh fuzz

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/vemra

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure

# Each test program once more, whole, in a shuffled order: no test may lean
# on what an earlier one left behind. A program that hangs is stopped after
# SHUFFLE_TIMEOUT (killed 30 s later if it ignores that) and fails the pass.
# The slowest, test_ui, runs its tests one after another in about 30 s on a
# busy development machine; 10 minutes is twenty times that, room for a slow
# 2-core CI machine, and still ends a hang long before the CI job's limit.
SHUFFLE_TIMEOUT ?= 10m
SHUFFLE_PROGRAMS ?= $(BUILD)/tests/test_core $(BUILD)/tests/test_render $(BUILD)/tests/test_ui
shuffle: build
	@for t in $(SHUFFLE_PROGRAMS); do \
	  echo "== $$t --gtest_shuffle"; \
	  QT_QPA_PLATFORM=offscreen timeout --kill-after=30s $(SHUFFLE_TIMEOUT) \
	    "$$t" --gtest_shuffle --gtest_brief=1; \
	  status=$$?; \
	  if [ $$status -eq 124 ] || [ $$status -eq 137 ]; then \
	    echo "== $$t did not finish within $(SHUFFLE_TIMEOUT)"; \
	  fi; \
	  [ $$status -eq 0 ] || exit 1; \
	done

sanitize: deps
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug -DVEMRA_SANITIZE=ON -DVEMRA_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest -j $(JOBS) --output-on-failure

# The libFuzzer targets of the number text, the formula text, the plots of
# extreme model states, the raster devices' strokes and fills and the
# voltammetry simulation from typed parameter texts (clang, with
# AddressSanitizer, UndefinedBehaviorSanitizer and float-cast-overflow), each
# run for FUZZ_SECONDS from the seed corpus in fuzz/corpus; a finding fails,
# and so does one input running for a minute (a hang).
FUZZ_SECONDS ?= 60
fuzz: deps-fuzz
	cmake -S fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	@for f in numtext chemname plot raster voltammetry; do \
	  mkdir -p $(BUILD)-fuzz/corpus-$$f && cp fuzz/corpus/$$f/* $(BUILD)-fuzz/corpus-$$f/ && \
	  echo "== fuzz_$$f for $(FUZZ_SECONDS) s" && \
	  ./$(BUILD)-fuzz/fuzz_$$f -max_total_time=$(FUZZ_SECONDS) -max_len=600 -timeout=60 \
	    -artifact_prefix=$(BUILD)-fuzz/ $(BUILD)-fuzz/corpus-$$f || exit 1; \
	done

gallery: build
	cmake --build $(BUILD) -j $(JOBS) --target gallery_render
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/gallery_render $(BUILD)/gallery

# Every dialog opened through the menus with its first example, the main
# window and its dialogs in one picture each, to build/tour/.
tour: build
	cmake --build $(BUILD) -j $(JOBS) --target tour
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bench/tour $(BUILD)/tour

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done; true

FORMAT_FILES = find src tests bench resources fuzz \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null

format:
	$(FORMAT_FILES) | xargs clang-format -i

# Fails on any file that `make format` would change.
format-check:
	$(FORMAT_FILES) | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize
