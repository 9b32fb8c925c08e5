#!/usr/bin/env python3
"""Start-up of Form1 against the same controls as bare Qt widgets, under one Xvfb (-noreset).

Runs the probes in turn (ROUNDS times each, default 15) and prints, for each, the median time
from process start to the end of the first paint and the median peak resident memory, with their
ranges. The bounds hold Form1 (the program's own start-up, Qt Charts linked) against the
reference: Form1's controls made with bare Qt widgets from the same layout tables, which is what
the toolkit alone costs for that window. The empty window beside them is printed for reference
only.
usage: startup.py BUILD_DIR [ROUNDS]
"""
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TIME_BOUND = 1.05    # Form1's first paint / the bare controls' first paint
MEMORY_BOUND = 1.10  # Form1's peak resident memory / the bare controls'


def run_once(program, env):
    start = time.time_ns()
    process = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               env=env)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0 or not output.strip():
        raise SystemExit(f"{program} failed (status {status})")
    painted = int(output.split()[0])
    return (painted - start) / 1e6, usage.ru_maxrss / 1024.0  # ms, MiB


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    programs = {name: os.path.join(build, "bench", name)
                for name in ("startup_minimal", "startup_plain", "startup_form1")}
    if not shutil.which("Xvfb"):
        raise SystemExit("Xvfb is not installed (apt-get install xvfb)")
    display = ":%d" % (90 + os.getpid() % 100)
    xvfb = subprocess.Popen(["Xvfb", display, "-noreset", "-screen", "0", "1280x1024x24"],
                            stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        env.pop("QT_SCALE_FACTOR", None)
        times = {name: [] for name in programs}
        memory = {name: [] for name in programs}
        for name, program in programs.items():  # one warm-up each, for the disk cache
            run_once(program, env)
        order = list(programs)
        for _ in range(rounds):
            # In a new order each round, so that a drift of the machine's speed weighs on every
            # program alike.
            random.shuffle(order)
            for name in order:
                ms, mib = run_once(programs[name], env)
                times[name].append(ms)
                memory[name].append(mib)
    finally:
        xvfb.terminate()
        xvfb.wait()
    median = {name: statistics.median(values) for name, values in times.items()}
    rss = {name: statistics.median(values) for name, values in memory.items()}
    for name in programs:
        print(f"{name:16} start to first paint {median[name]:6.1f} ms "
              f"({min(times[name]):.1f}-{max(times[name]):.1f})   "
              f"peak RSS {rss[name]:5.1f} MiB ({min(memory[name]):.1f}-{max(memory[name]):.1f})")
    start_ratio = median["startup_form1"] / median["startup_plain"]
    memory_ratio = rss["startup_form1"] / rss["startup_plain"]
    print(f"Form1 / bare controls, first paint {start_ratio:.3f} (bound {TIME_BOUND:.2f})"
          f"{'  over' if start_ratio > TIME_BOUND else ''}")
    print(f"Form1 / bare controls, peak RSS    {memory_ratio:.3f} (bound {MEMORY_BOUND:.2f})"
          f"{'  over' if memory_ratio > MEMORY_BOUND else ''}")
    print(f"for reference, against the empty window: Form1 "
          f"{median['startup_form1'] / median['startup_minimal']:.2f}, bare controls "
          f"{median['startup_plain'] / median['startup_minimal']:.2f} (first paint); Form1 "
          f"{rss['startup_form1'] / rss['startup_minimal']:.2f} (peak RSS)")
    return 1 if start_ratio > TIME_BOUND or memory_ratio > MEMORY_BOUND else 0


if __name__ == "__main__":
    sys.exit(main())
