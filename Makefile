# The two set-up commands are `make run` and `make test`; both install what is missing first.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: run test bench fuzz build build-test clean

build:
	scripts/deps.sh build
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build/release -j $(JOBS)

run: build
	./build/release/src/QMK-ISP

build-test:
	scripts/deps.sh test
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQMK_SANITIZE=ON -DQMK_TESTS=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench:
	scripts/deps.sh bench
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQMK_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	scripts/bench.sh build/bench

fuzz:
	scripts/deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQMK_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	scripts/fuzz.sh build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
