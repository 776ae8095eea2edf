# Brimvale: `make play` builds and starts the game, `make test` builds and runs every test,
# `make serve` starts the backend server on a local SQLite file, `make fuzz` fuzzes every parser
# that takes outside input for FUZZ_SECONDS each, `make killstorm` kills the game KILLS times
# during play and checks that nothing it acknowledged was lost (docs/reliability.md).
# Both install the Debian packages they need first (through sudo when not root).

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_RUNS_SCALE ?= 1
KILLS      ?= 500
SEED       ?= 1
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
ARGS       ?=

PACKAGES := cmake ninja-build g++ pkg-config \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core \
	libbox2d-dev libtweeny-dev libsqlite3-dev libsqlitecpp-dev nlohmann-json3-dev \
	libspdlog-dev libcli11-dev libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev \
	tiled libpqxx-dev libssl-dev postgresql iso-codes famfamfam-flag-png libnotify-dev \
	libjs-d3 chromium chromium-driver python3 \
	clang-14 libfuzzer-14-dev libclang-rt-14-dev lld

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: play display test deps build build-asan build-fuzz fuzz bench serve clean killstorm

display:
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && ! printf ' %s ' $(ARGS) | grep -q -- ' --headless '; then \
		echo "make play: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2; \
		echo "Run it on a desktop, or without a window: make play ARGS=--headless" >&2; \
		exit 2; \
	fi

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
		echo "Installing:$$missing"; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

# The two builds carry as little debug information as they can: full debug information costs
# about half again the compile time and most of the link time, and `make test` must stay quick on
# a two-core machine. The plain build is optimised as RelWithDebInfo is (-O2, asserts off) without
# it; the sanitized one keeps line tables (-g1), enough for file and line in every sanitizer
# report. Configure a folder of your own with -DCMAKE_BUILD_TYPE=RelWithDebInfo to debug.
$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"

$(ASAN_BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DBRIMVALE_SANITIZE=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The fuzz targets (fuzz/): a build of their own with clang and libFuzzer.
$(FUZZ_BUILD)/build.ninja: fuzz/CMakeLists.txt
	cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14

build-fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each target for FUZZ_SECONDS; what it learns stays in fuzz/corpus/, a crash in fuzz/crashes/.
fuzz: build-fuzz
	BUILD=$(CURDIR)/$(FUZZ_BUILD) FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run.sh fuzz

# Builds the game alone (not the tests) and starts it. Without a display the window would open
# nowhere, so it stops and says how to run without one.
play: display deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target brimvale
	./$(BUILD)/brimvale $(ARGS)

test: build build-asan build-fuzz
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		ctest --output-on-failure -j $(JOBS)
	BUILD=$(CURDIR)/$(FUZZ_BUILD) RUNS_SCALE=$(FUZZ_RUNS_SCALE) fuzz/run.sh check

# The backend on a local SQLite file (docs/backend.md); TITLE and SERVE_DB/SERVE_LISTEN are settings.
TITLE        ?= LOCALDEV
SERVE_DB     ?= sqlite:$(BUILD)/brimvale-server.db
SERVE_LISTEN ?= 127.0.0.1:8080

serve: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target brimvale-server
	./$(BUILD)/brimvale-server --db $(SERVE_DB) --listen $(SERVE_LISTEN) --title $(TITLE) $(ARGS)

bench: build
	./$(BUILD)/brimvale_bench

# The kill storm by hand (docs/reliability.md, "Kill storm"); `make test` runs a short pass.
killstorm: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target brimvale-killstorm
	./$(BUILD)/brimvale-killstorm --kills $(KILLS) --seed $(SEED)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# The backend server killed under load, and its PostgreSQL restarted under it, with every
# acknowledged write checked (docs/reliability.md, "Backend under faults"). DB=sqlite|postgresql,
# KILLS, DURATION (seconds of load), RESTARTS (PostgreSQL restarts), STORM_ARGS for the rest.
KILLS    ?= 100
DURATION ?= 60
DB       ?= sqlite
RESTARTS ?= 8
STORM_ARGS ?=
.PHONY: server-storm
server-storm: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target brimvale-serverstorm
	./$(BUILD)/brimvale-serverstorm --db $(DB) --kills $(KILLS) --seconds $(DURATION) \
		$(if $(filter postgresql,$(DB)),--database-restarts $(RESTARTS)) $(STORM_ARGS)
