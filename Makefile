# The two set-up commands: `make run` starts the program, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench package build deps clean check check-build fuzz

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
	@for b in $(BUILD)/bench/*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

# A Debian package (build/talvera_*.deb) of what `cmake --install` installs.
package: build
	cd $(BUILD) && cpack -G DEB

# The sanitized build: everything compiled by clang with ASan and UBSan in build-check/, the whole
# CTest suite run there, then each fuzz program for a short smoke (FUZZ_SEG seconds for `make fuzz`).
CHECK ?= build-check
FUZZ_SEG ?= 60
SANEADO = ASAN_OPTIONS=detect_leaks=1:strict_init_order=1 UBSAN_OPTIONS=print_stacktrace=1

check-build: deps
	cmake -S . -B $(CHECK) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTALVERA_CHECK=ON
	$(SANEADO) cmake --build $(CHECK) -j $(JOBS)

check: check-build
	cd $(CHECK) && $(SANEADO) ctest --output-on-failure -j $(JOBS)
	$(SANEADO) bash scripts/fuzz.sh $(CHECK) 20 $(JOBS)

fuzz: check-build
	$(SANEADO) bash scripts/fuzz.sh $(CHECK) $(FUZZ_SEG) $(JOBS)

clean:
	rm -rf $(BUILD) $(CHECK)
