#!/usr/bin/env python3
"""Runs every bench program of a bench build several times, one program after another,
and prints a Markdown table of every benchmark that stands beside a floor: for each run
its figure / floor, their ratio and the load average when the program started, then the
goal, and "met" only when every run is within it. A benchmark that reports an error (its
timed call's result found wrong, or no office to time) says so in its verdict.

    tools/bench_table.py [--build build-bench] [--runs 3] [--cores 2-14] [--filter REGEX]

--cores pins each program to those processors (taskset); --filter keeps the programs
whose name it finds. A program that fails or a benchmark that reports an error is said
below the table, and the script then exits with 1.
"""

import argparse
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile


def bench_programs(build, pattern):
    programs = sorted(p for p in (build / "bin").glob("bench_*") if p.is_file() and os.access(p, os.X_OK))
    return [p for p in programs if re.search(pattern, p.name)] if pattern else programs


def row_name(program, benchmark):
    name = re.sub(r"/(iterations:\d+|manual_time|real_time)", "", benchmark)
    return f"{program.name.removeprefix('bench_')} {name}"


def measured(entry):
    """The figure, the floor, their unit, the ratio and the goal of one benchmark, or None."""
    for unit in ("ms", "us"):
        if f"floor_{unit}" in entry and f"figure_{unit}" in entry and "ratio" in entry:
            return entry[f"figure_{unit}"], entry[f"floor_{unit}"], unit, entry["ratio"], entry.get("goal")
    return None


def run_program(program, cores, faults):
    """The rows of one run of the program, with the load average at its start; None for a
    benchmark that reported an error."""
    load = os.getloadavg()[0]
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        command = [str(program), f"--benchmark_out={out.name}", "--benchmark_out_format=json"]
        if cores:
            command = ["taskset", "-c", cores] + command
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                              errors="replace")
        if done.returncode != 0:
            faults.append(f"{program.name} ended with {done.returncode}: {done.stderr.strip()[-300:]}")
        try:
            results = json.load(open(out.name))
        except (OSError, ValueError):
            return {}
    rows = {}
    for entry in results.get("benchmarks", []):
        name = row_name(program, entry["name"])
        if entry.get("error_occurred"):
            faults.append(f"{name}: {entry.get('error_message', 'error')}")
            rows[name] = None
            continue
        values = measured(entry)
        if values:
            rows[name] = values + (load,)
    return rows


UNITS = ("ms", "us", "ns")


def shown(figure, floor, unit):
    """Figure and floor in the largest unit in which both are at least 1, so that a floor of
    a fraction of a microsecond still shows its digits."""
    at = UNITS.index(unit)
    while min(figure, floor) < 1 and at + 1 < len(UNITS):
        figure, floor, at = figure * 1000, floor * 1000, at + 1
    return figure, floor, UNITS[at]


def cell(values):
    figure, floor, unit, ratio, _, load = values
    figure, floor, unit = shown(figure, floor, unit)
    return f"{figure:.1f}/{floor:.1f} {unit} {ratio:.2f} (load {load:.2f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build-bench", type=pathlib.Path)
    parser.add_argument("--runs", default=3, type=int)
    parser.add_argument("--cores", default="")
    parser.add_argument("--filter", default="")
    args = parser.parse_args()
    programs = bench_programs(args.build, args.filter)
    if not programs:
        sys.exit(f"no bench programs in {args.build / 'bin'}")
    faults = []
    runs = []
    for run in range(args.runs):
        rows = {}
        for program in programs:
            print(f"run {run + 1}: {program.name}", file=sys.stderr, flush=True)
            rows.update(run_program(program, args.cores, faults))
        runs.append(rows)
    names = sorted({name for rows in runs for name in rows})
    header = "| Bench | " + " | ".join(f"Run {r + 1}" for r in range(args.runs)) + " | Goal | |"
    print(header)
    print("|" + "---|" * (args.runs + 3))
    for name in names:
        taken = [rows.get(name) for rows in runs]
        goal = next((values[4] for values in taken if values and values[4] is not None), None)
        errors = [str(r + 1) for r, rows in enumerate(runs) if name in rows and rows[name] is None]
        if errors:
            verdict = f"**error in run {', '.join(errors)}**"
        elif goal is None:
            verdict = "**no goal**"
        elif any(values is None for values in taken):
            verdict = "**not measured in every run**"
        else:
            verdict = "met" if all(values[3] <= goal for values in taken) else "**not met**"
        cells = [cell(values) if values else "-" for values in taken]
        print(f"| {name} | " + " | ".join(cells) + f" | {'-' if goal is None else f'{goal:g}'} | {verdict} |")
    for fault in faults:
        print(f"\n- {fault}")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
