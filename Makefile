# A thin front for the CMake presets; see README.md.

SOURCES = git ls-files -z --cached --others --exclude-standard -- '*.h' '*.cpp'

.PHONY: run build example test bench soak screenshots format check-format lint clean packages

run: build
	build/release/zazevovu $(ARGS)

build: build/release/build.ninja
	cmake --build --preset release

example: build/release/build.ninja
	cmake --build --preset release --target widget_gallery
	build/release/examples/widget_gallery $(ARGS)

# The suite under the sanitizers, then the release binary in a real window on a virtual display.
test: build/test/build.ninja build/release/build.ninja
	cmake --build --preset test
	ctest --preset test
	cmake --build --preset release --target real-window

bench: build/release/build.ninja
	cmake --build --preset release --target bench

soak: build/release/build.ninja
	cmake --build --preset release --target soak

screenshots: build/release/build.ninja
	cmake --build --preset release --target screenshots

format: packages
	$(SOURCES) | xargs -0r clang-format-19 -i

check-format: packages
	$(SOURCES) | xargs -0r clang-format-19 --dry-run --Werror

# Fails on any finding: the configuration turns every warning into an error.
lint: build/lint/build.ninja
	run-clang-tidy-19 -quiet -j $(or $(CMAKE_BUILD_PARALLEL_LEVEL),$(shell nproc)) -p build/lint

clean:
	rm -rf build

packages:
	@scripts/install-packages

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*
