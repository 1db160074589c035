# The two set-up commands: `make run` starts the program, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench package build deps clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/talvera

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every benchmark program under build/bench/, one after another (never run by `make test`).
bench: build
	@for b in $(BUILD)/bench/*; do if [ -x "$$b" ]; then "$$b" || exit 1; fi; done

# A Debian package (build/talvera_*.deb) of what `cmake --install` installs.
package: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
