# Short verbs over CMake's presets. Each installs what it lacks.
.PHONY: run test test-native format check-format clean
.NOTPARALLEL:
MAKEFLAGS += --no-print-directory

PACKAGES := g++ cmake ninja-build qtbase5-dev libgtest-dev
SOURCES = $(shell find $(wildcard adapter plugin standins tests bench) -name '*.cpp' -o -name '*.h')
JOBS := $(shell nproc)

# $(call build,PRESET[,TARGET]) talks on standard error: standard output is the program's.
build = { cmake --preset $1 --log-level=WARNING && cmake --build --preset $1 --target $(or $2,all); } >&2

run:
	@scripts/install-packages $(PACKAGES)
	@$(call build,native,host tqCreoPa2VUQDemo)
	@build/native/bin/host build/native/package/tqCreoPa2VUQDemo.so

test: test-native

test-native: check-format
	@scripts/install-packages $(PACKAGES)
	@$(call build,native)
	@ctest --preset native -j $(JOBS)
	@$(call build,sanitize)
	@ctest --preset sanitize -j $(JOBS)

format:
	@scripts/install-packages clang-format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
