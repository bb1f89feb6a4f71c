# Two commands do all the set-up on a fresh Debian machine (as root):
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, builds and runs every test through ctest

PACKAGES  := g++ cmake make qt6-base-dev qt6-image-formats-plugins libgtest-dev libgmock-dev \
             libbenchmark-dev fonts-liberation2
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test build deps clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tavrin

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
