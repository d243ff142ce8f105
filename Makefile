# make run: set up, build and start the program on the default data tree.
# make test: set up, build and run every test; with SANITIZE=1 the build and the run are
# under the address and undefined-behaviour sanitizers, in their own folder.
SANITIZE ?=
ifeq ($(SANITIZE),1)
BUILD   ?= build-asan
CMAKE_OPTIONS = -DVORUN_SANITIZE=ON
TEST_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp
else
BUILD   ?= build
endif
JOBS    ?= $(shell nproc)
# Debian packages the build and the tests need.
PACKAGES = g++ make cmake ninja-build pkg-config ccache lld tzdata \
           libpugixml-dev libssl-dev zlib1g-dev libminizip-dev libgtest-dev libbenchmark-dev \
           qt6-base-dev fonts-dejavu-core fonts-dejavu-extra tango-icon-theme \
           libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-dev fonts-liberation2 \
           qt6-translations-l10n xdg-utils xvfb xdotool poppler-utils \
           libxlsxwriter-dev fonts-crosextra-carlito python3 qt6-base-private-dev samba smbnetfs

SUDO := $(if $(filter 0,$(shell id -u)),,sudo)

.PHONY: run test build configure deps bench bench-table bench-build screens soak check-asan check-tsan clean

run: build
	cd $(BUILD)/bin && ./vorun

test: build
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_OPTIONS)

bench: bench-build
	for b in $(BUILD)-bench/bin/bench_*; do $$b; done

# Three runs of every bench, one program after another, and the table of their figures,
# floors and goals, with the load average at each program's start (BENCH_CORES pins them).
bench-table: bench-build
	tools/bench_table.py --build $(BUILD)-bench --runs 3 $(if $(BENCH_CORES),--cores $(BENCH_CORES))

bench-build: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORUN_BENCH=ON -DBUILD_TESTING=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)

# A picture of every window that exists so far and of every shipped template, drawn
# without a display; then every template filled with long values as the program fills
# it, laid out by the office, which must break no word and no number across lines.
screens: configure
	cmake --build $(BUILD) -j $(JOBS) --target screens
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/screens $(BUILD)/screens
	tools/template_pictures.sh $(BUILD)/screens/templates
	tools/template_splits.py --pictures $(BUILD)/screens/templates/filled

# Four programs on one data tree for ten minutes, one killed every five seconds.
soak: configure
	cmake --build $(BUILD) -j $(JOBS) --target soak_shared_tree
	$(BUILD)/bin/soak_shared_tree --workers 4 --seconds 600 --kill-every 5 --tree $(BUILD)/soak_tree

check-asan:
	$(MAKE) test SANITIZE=1

# The tests of the code that runs on threads of its own (the walks' in-order hand-over,
# the payer loader, the register scan, the walks over the base and the reports and group
# jobs calculated on them, the exchange import's readers, the contract base's read and the
# statement transfer) under ThreadSanitizer, and a race planted in our code on an
# office thread, which the suppressions must leave reported.
check-tsan: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
	  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
	cmake --build build-tsan -j $(JOBS) --target test_platform test_payments test_model test_calc test_exchange test_payer_selection \
	  test_reports test_group_processing test_contract_reports tsan_planted_race
	cd build-tsan && export TSAN_OPTIONS="halt_on_error=1 suppressions=$(CURDIR)/tests/tsan.supp" && \
	  ctest -R '^(test_(platform|payments|model|calc|exchange|payer_selection)|tsan_planted_race)$$' --output-on-failure && \
	  bin/test_reports --gtest_filter='ThreadedWalkReports.*:EnterpriseBalanceTest.LongWalks*' && \
	  bin/test_contract_reports --gtest_filter='ContractListReports.*:StatementTransferTest.*:-StatementTransferTest.EachFileIsWholeAfterAKill' && \
	  bin/test_group_processing \
	    --gtest_filter='CalculatedWalk.*:ZeroAccruals.*:DistrictWaste.*:PermitCounts.*:EnteredReports.*:QuarterSummaries.*:Maintenance.WasteCodeCheckThreaded*'

# Installs only what is missing, quietly.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	fi

clean:
	rm -rf build build-bench build-asan build-tsan
