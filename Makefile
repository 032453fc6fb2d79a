# Short verbs over CMake's presets. Each installs what it lacks.
.PHONY: run win32 run-win32 test test-native test-win32 bench format check-format lint clean
.PHONY: native-tools win32-tools wine
.NOTPARALLEL:
SHELL := bash
.SHELLFLAGS := -o pipefail -c
MAKEFLAGS += --no-print-directory

SOURCES = $(shell find adapter plugin standins tests bench -name '*.cpp' -o -name '*.h')
WIN32_ONLY := plugin/DllMain.cpp tests/DllTest.cpp
JOBS := $(shell nproc)

# $(call build,PRESET,TARGETS) talks on standard error: standard output is the program's.
build = { cmake --preset $1 --log-level=WARNING && cmake --build --preset $1 --target $2; } >&2

run: native-tools
	@$(call build,native,host tqCreoPa2VUQDemo)
	@build/native/bin/host build/native/package/tqCreoPa2VUQDemo.so

win32: win32-tools
	@$(call build,win32,host tqCreoPa2VUQDemo)

# Through a pipe, because on a terminal Wine would draw a console of its own.
run-win32: win32 wine
	@env -u WINEPATH scripts/wine build/win32/bin/host.exe \
		build/win32/package/tqCreoPa2VUQDemo.dll | cat

test: test-native test-win32

test-native: check-format native-tools
	@$(call build,native,all)
	@ctest --preset native -j $(JOBS)
	@$(call build,sanitize,all)
	@ctest --preset sanitize -j $(JOBS)

test-win32: win32-tools wine
	@$(call build,win32,all)
	@scripts/with-wine ctest --preset win32 -j $(JOBS)

bench: native-tools
	@$(call build,native,bench)
	@build/native/bin/bench

format:
	@scripts/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)

lint: native-tools
	@scripts/install-packages lint
	@cmake --preset native --log-level=WARNING >&2
	@printf '%s\n' $(filter-out $(WIN32_ONLY),$(filter %.cpp,$(SOURCES))) | \
		xargs -P $(JOBS) -n 1 clang-tidy --quiet -p build/native --extra-arg=-fno-caret-diagnostics
	@shellcheck --external-sources --source-path=scripts .ci/run scripts/* tests/check-*

clean:
	rm -rf build

native-tools:
	@scripts/install-packages build native

win32-tools:
	@scripts/install-packages build win32
	@scripts/install-win32 qt

wine:
	@scripts/install-win32 wine
