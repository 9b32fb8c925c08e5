#!/usr/bin/env python3
"""Start-up of Form1 against a minimal Qt Widgets window, under one Xvfb started with -noreset.

Runs the probes in turn (ROUNDS times each, default 15) and prints the median time from process
start to the end of the first paint, the median peak resident memory, and the ratios. Beside the
floor and Form1 runs a reference with no bound: Form1's controls as bare Qt widgets, which shows
what the toolkit alone costs on this machine for a window of that many controls.
usage: startup.py BUILD_DIR [ROUNDS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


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
        for _ in range(rounds):
            for name, program in programs.items():
                ms, mib = run_once(program, env)
                times[name].append(ms)
                memory[name].append(mib)
    finally:
        xvfb.terminate()
        xvfb.wait()
    median = {name: statistics.median(values) for name, values in times.items()}
    rss = {name: statistics.median(values) for name, values in memory.items()}
    for name in programs:
        print(f"{name:16} start to first paint {median[name]:7.1f} ms   peak RSS {rss[name]:6.1f} MiB")
    start_ratio = median["startup_form1"] / median["startup_minimal"]
    memory_ratio = rss["startup_form1"] / rss["startup_minimal"]
    print(f"start-up ratio   {start_ratio:.2f} (bound 1.70){'  over' if start_ratio > 1.7 else ''}")
    print(f"memory ratio     {memory_ratio:.2f} (bound 1.35){'  over' if memory_ratio > 1.35 else ''}")
    plain_ratio = median["startup_plain"] / median["startup_minimal"]
    print(f"reference: bare controls / floor {plain_ratio:.2f}, "
          f"Form1 / bare controls {median['startup_form1'] / median['startup_plain']:.2f}")
    return 1 if start_ratio > 1.7 or memory_ratio > 1.35 else 0


if __name__ == "__main__":
    sys.exit(main())
