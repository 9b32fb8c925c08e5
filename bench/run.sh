#!/usr/bin/env bash
# Builds Vorlix with its benchmarks in build/ (or the folder given as $1), runs them, and prints
# each figure as the ratio of a measured time to its floor, both measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"

# One figure a line: benchmark binary | measured | floor | bound on the ratio | what it says.
# A new figure is a pair of benchmarks in a binary of bench/ and one line here.
figures=(
  "number_text_bench|FormatNumberMix|ToCharsMix|1.5|FormatNumber / std::to_chars, 15 digits"
  "number_text_bench|ParseNumberMix|FromCharsMix|2.5|ParseNumber / std::from_chars"
  "main_window_bench|CalculezClick|CalculezStandInClick|1.15|Calculez click / stand-in click"
  "main_window_bench|Slider2StepCascade|Slider2StepStandIn|1.2|Slider2 key step / stand-in step"
  "analysis_window_bench|FirstAnalyse|FirstAnalyseEmptyWindow|5.0|first Analyse / empty window"
  "setup_store_bench|ImportAtTheLimit|ImportAtTheLimitFloor|60|import to 10 000 setups / file I/O"
  "setup_store_bench|SaveAtTheLimit|SaveAtTheLimitFloor|60|save of 10 000 setups / file I/O"
  "top_speed_tab_bench|TopSpeedTabKeystroke|TopSpeedChartRefresh|0.05|top speed keystroke / chart refresh"
  "top_speed_tab_bench|TopSpeedTabKeystrokeAtTheLimit|TopSpeedChartRefreshAtTheLimit|0.05|the same, curve of 1000 points"
  "top_speed_bench|TopSpeedBestRatioAtTheLimit|TopSpeedWalkAtTheLimit|300|best ratio, 1000 points / a walk"
  "acceleration_tab_bench|AccelerationTabKeystroke|AccelerationChartRefresh|0.1|acceleration keystroke / chart refresh"
  "curve_text_bench|ReadCurveBlankLines|ScanBlankLines|30|curve file, 1 MiB blank / line ends"
  "curve_text_bench|ReadCurveAtTheBound|FromCharsAtTheBound|25|curve of 1000 points / from_chars"
  "curve_text_bench|ReadCurveMebibyteOfPoints|ScanMebibyteOfPoints|15|1 MiB of points / line ends"
  "ride_log_bench|ReadGenericLog|GenericLogFloor|8|ride log, 45 000 rows / split, from_chars"
  "ride_log_bench|ReadRaceChronoLog|RaceChronoLogFloor|3.5|RaceChrono log, 45 000 rows / same"
  "ride_log_bench|ReadAndFitLaunchesAndCoasts|ReadLaunchesAndCoasts|10|ride log read, fitted / read"
)

scripts/build.sh "$build_dir" -DVORLIX_BUILD_BENCH=ON

results="$build_dir/bench-results"
mkdir -p "$results"
for binary in $(printf '%s\n' "${figures[@]}" | cut -d'|' -f1 | sort -u); do
  echo "== $binary"
  run=("$build_dir/bench/$binary")
  # The first Analyse is measured on an X server, as a rider meets it: the new window is mapped
  # and painted once the server exposes it.
  if [[ $binary == analysis_window_bench ]]; then
    run=(xvfb-run -a -s "-noreset -screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "${run[@]}")
  fi
  # Repetitions in random order, so that a drift of the machine's speed weighs on both sides of
  # a ratio alike; each figure takes the medians.
  "${run[@]}" \
    --benchmark_repetitions=9 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_display_aggregates_only=true \
    --benchmark_out="$results/$binary.json" \
    --benchmark_out_format=json
done

# Benchmark name and median real time in nanoseconds, one benchmark a line, from the JSON reports:
# each field stands on its own line there, and time_unit follows real_time. A run name carries
# the benchmark's settings after its name ("FirstAnalyse/iterations:5/manual_time").
medians="$results/medians.txt"
awk '
  /"run_name":/       { gsub(/[",]/, "", $2); run = $2; sub(/\/.*/, "", run) }
  /"aggregate_name":/ { gsub(/[",]/, "", $2); aggregate = $2 }
  /"real_time":/      { gsub(/,/, "", $2); time = $2 }
  /"time_unit":/ {
    gsub(/[",]/, "", $2)
    scale = ($2 == "s") ? 1e9 : ($2 == "ms") ? 1e6 : ($2 == "us") ? 1e3 : 1
    if (aggregate == "median") {
      printf "%s %.6g\n", run, time * scale
    }
    aggregate = ""
  }
' "$results"/*.json >"$medians"

echo
printf '%-42s %12s %12s %7s %7s\n' "figure" "measured ns" "floor ns" "ratio" "bound"
over=0
for figure in "${figures[@]}"; do
  IFS='|' read -r _ measured floor bound label <<<"$figure"
  line=$(awk -v m="$measured" -v f="$floor" -v b="$bound" -v label="$label" '
    $1 == m { mt = $2 }
    $1 == f { ft = $2 }
    END {
      if (mt == "" || ft == "") { printf "%-42s missing\n", label; exit 2 }
      ratio = mt / ft
      printf "%-42s %12.1f %12.1f %7.3f %7.3f%s\n", label, mt, ft, ratio, b, (ratio > b ? "  over" : "")
      exit (ratio > b)
    }' "$medians") || over=1
  echo "$line"
done

# Whole processes: start-up to the end of Form1's first paint, and peak memory, against Form1's
# controls as bare Qt widgets, under one Xvfb started with -noreset.
echo
python3 bench/startup.py "$build_dir" 15 || over=1
exit "$over"
