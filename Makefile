# make run [ARGS="--stop-time=150ns ..."] | make test | make bench | make clean
BUILD_DIR ?= build
BUILD_TYPE ?= Release
CMAKE_ARGS ?=
JOBS := $(shell nproc)
MAKEFLAGS += --no-print-directory

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
            $(TEST_ARGS) $(CMAKE_ARGS)
BUILD = cmake --build $(BUILD_DIR) --parallel $(JOBS)

# Runs a command with its output held back, shown only if the command fails,
# so that `make run` prints what the simulation prints and nothing else.
quietly = output=$$($(1) 2>&1) || { printf '%s\n' "$$output"; exit 1; }

.PHONY: run test bench clean

# The tests are wanted, and their packages searched for again even where an
# earlier configure of the folder made them unfindable: GoogleTest disabled,
# the converters' paths left empty.
test: TEST_ARGS = -DSIM_TESTS=ON -UCMAKE_DISABLE_FIND_PACKAGE_GTest \
                  -UVCD2FST -UFST2VCD

run:
	@tools/install_packages.sh run
	@$(call quietly,$(CONFIGURE))
	@$(call quietly,$(BUILD) --target flipflop_tb)
	@$(BUILD_DIR)/flipflop_tb $(ARGS)

test:
	@tools/install_packages.sh test
	$(CONFIGURE)
	$(BUILD)
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error \
	      --parallel $(JOBS)

bench:
	$(CONFIGURE)
	$(BUILD) --target flipflop_tb startup_ratio empty_program \
	         empty_static_c_program
	$(BUILD_DIR)/bench/startup_ratio
	$(BUILD_DIR)/bench/startup_ratio $(BUILD_DIR)/flipflop_tb \
	         $(BUILD_DIR)/bench/empty_static_c_program

clean:
	rm -rf $(BUILD_DIR)
