#!/usr/bin/env bash
# Builds Brontix 2 in release mode and prints every performance figure beside its goal, measured
# in one run. Needs Xvfb for the start-up, memory and CPU figures (installed when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/deps.sh look
build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRONTIX_TESTS=OFF -DBRONTIX_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target brontix2 brontix2_docs brontix2_bench brontix2_probe brontix2_ui_gap brontix2_players_table >/dev/null
mkdir -p bench/results
export SDL_AUDIODRIVER=dummy
# The program records the matches it plays: not into the user's own replays.
export XDG_DATA_HOME=$(mktemp -d)

QT_QPA_PLATFORM=offscreen "$build/bench/brontix2_bench" --benchmark_format=json \
    --benchmark_out=bench/results/micro.json --benchmark_out_format=json >/dev/null

# The windowed figures run on a virtual X display of their own (BRONTIX_BENCH_DISPLAY, :97 unless
# set, so that two runs on one machine need not share one).
display=${BRONTIX_BENCH_DISPLAY:-:97}
export DISPLAY=$display
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export QT_QPA_PLATFORM=xcb

startups=()
for _ in 1 2 3 4 5 6 7; do
    t0=$(date +%s%N)
    read -r t1 _ < <(BRONTIX_PROBE_FIRST_FRAME=1 "$build/brontix2")
    startups+=($(( (t1 - t0) / 1000000 )))
done
startup=$(printf '%s\n' "${startups[@]}" | sort -n | sed -n 4p)

probe() { "$build/bench/brontix2_probe" "$@"; }
# 30 s: a 10 s window swings by a tenth of a per cent from run to run.
read -r title_cpu title_rss < <(probe title 30)
read -r battle_cpu battle_rss < <(probe battle 10)
read -r screens_cpu screens_title_rss screens_battle_rss < <(bench/screens_probe.sh "$build/brontix2" 10)
read -r _ music_rss < <(probe battle-music 3)
# A translation loaded against English: the worst start-up (per cent over English) and title peak
# memory (KiB over English) of German, Russian and Polish; 41 runs, as 15 swing by 5 % on a busy machine.
read -r language_startup language_rss < <(bench/language_probe.sh "$build/brontix2" 41 de ru pl | awk '
    $1 == "en" { t = $2; m = $3; next }
    { dt = ($2 / t - 1) * 100; dm = $3 - m; if (dt > wt) wt = dt; if (dm > wm) wm = dm }
    END { printf "%.2f %d\n", wt, wm }')
read -r wait_cpu _ < <(probe waitms 5)
read -r spin_cpu _ < <(probe spin 5)
# The largest stall of the user-interface thread while computer players think (real clock, real window).
ui_gap=$("$build/bench/brontix2_ui_gap" 12 5 2>/dev/null | sed -n 's/.*largest while thinking \([0-9.]*\) ms.*/\1/p')
# The same with every decision made 2 s slower on purpose: a thought on the UI thread would show here.
ui_gap_slow=$("$build/bench/brontix2_ui_gap" 4 5 2000 2>/dev/null | sed -n 's/.*largest while thinking \([0-9.]*\) ms.*/\1/p')
echo "Largest UI stall while a 2 s slower decision is made: ${ui_gap_slow} ms (goal <= 50)"
# The computer players' table on the headless battle: 200 duels per level and setting, 200 matches
# per pair of levels.
QT_QPA_PLATFORM=offscreen "$build/bench/brontix2_players_table" 200 200 all > bench/results/players.jsonl
python3 bench/players_table.py bench/results/players.jsonl

staging=$(mktemp -d)
DESTDIR="$staging" cmake --install "$build" --prefix /usr >/dev/null
installed=$(du -sk "$staging/usr/lib/brontix2" | cut -f1)
rm -rf "$staging"

python3 - "$startup" "$title_cpu" "$title_rss" "$battle_cpu" "$battle_rss" "$music_rss" \
    "$wait_cpu" "$spin_cpu" "$installed" "$screens_cpu" "$ui_gap" "$screens_title_rss" "$screens_battle_rss" \
    "$language_startup" "$language_rss" <<'PY'
import json, sys
startup, tcpu, trss, bcpu, brss, mrss, wcpu, scpu, inst, sccpu, uigap, sctrss, scbrss, lstart, lrss = sys.argv[1:]
benches = [b for b in json.load(open("bench/results/micro.json"))["benchmarks"]
           if b.get("aggregate_name", "median") == "median"]
micro = {b["run_name"].split("/")[0]: b for b in benches}
recording = {b["run_name"].split("/")[1]: b for b in benches if b["run_name"].startswith("BM_ReplayRecording/")}
def recording_cost():
    match, writing = recording.get("0"), micro.get("BM_ReplayWriting")
    if not match or not writing:
        return float("nan")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1}
    return writing["cpu_time"] * scale[writing["time_unit"]] / (match["cpu_time"] * scale[match["time_unit"]]) * 100
def replay_kib():
    on = recording.get("1")
    return on["largest_file_bytes"] / 1024 if on else float("nan")
levels = ["Rookie", "Gunner", "Regular", "Veteran", "Ace"]
def hit(level, by, wind=20):
    b = next((b for b in benches if b["run_name"].startswith(f"BM_PlayersHitRate/{level}/{wind}/")), None)
    return b[f"hit_by_{by}"] * 100 if b else float("nan")
def wins_over_below(level):
    b = next((b for b in benches if b["run_name"].startswith(f"BM_PlayersMatches/{level - 1}/")), None)
    return b["upper_wins"] * 100 if b else float("nan")
def ace_decision_p95():
    b = next((b for b in benches if b["run_name"].startswith("BM_PlayersHitRate/4/20/")), None)
    return b["cpu_ms_p95"] if b else float("nan")
def per_round(limit, name="BM_AimedMatch"):
    b = next((b for b in benches if b["run_name"].startswith(f"{name}/{limit}/")), None)
    return b["ms_per_round"] * 1e3 if b else float("nan")
def t(name, unit):
    b = micro.get(name)
    if not b:
        return float("nan")
    scale = {"ns": 1e-3, "us": 1, "ms": 1e3}[b["time_unit"]]
    v = b["real_time"] * scale  # microseconds
    return {"us": v, "ms": v / 1e3}[unit]
rows = [
    ("Building a round (no pumps), median", t("BM_RoundBuild", "ms"), "ms", 2),
    ("Drawing one skyline (no pumps), median", t("BM_Skyline", "ms"), "ms", 0.5),
    ("Reading every pixel of the 722 x 466 field", t("BM_ReadField", "ms"), "ms", 1),
    ("One flight step", t("BM_FlightStep", "us"), "us", 2),
    ("One collision tick without a hit", t("BM_CollisionTick", "us"), "us", 2),
    ("A whole throw flown in advance on a copy of the field", t("BM_SimulatedThrow", "us"), "us", 50),
    ("The simulation's flight step", t("BM_SimFlightStep", "us"), "us", 1),
    ("The simulation's collision test", t("BM_SimCollisionTest", "us"), "us", 1),
    ("A crater without its animation", t("BM_Crater", "us"), "us", 50),
    ("MakeTransparent on a 35 x 45 sprite", t("BM_MakeTransparent", "us"), "us", 20),
    ("A full simulated match (virtual clock)", t("BM_FullMatch", "ms") / 1000, "s", 2),
] + [
    (f"An aimed match to frag limit {n}: time per round", per_round(n), "ms", None) for n in (1, 5, 25, 50)
] + [
    ("Time per round at frag limit 50 over limit 5 (linear: 1)", per_round(50) / per_round(5), "x", 1.5),
] + [
    (f"The same match through the window, limit {n}: per round", per_round(n, "BM_WindowMatch"), "ms", None)
    for n in (1, 5, 25, 50)
] + [
    # At most a tenth of what release 2.1's window took per round of these matches on this bench
    # (7.18, 6.63 and 6.68 ms at frag limits 5, 25 and 50; limit 1 is mostly the battle's load).
    (f"... headless, no window, limit {n}: per round", per_round(n, "BM_HeadlessMatch"), "ms", goal)
    for n, goal in ((1, None), (5, 0.718), (25, 0.663), (50, 0.668))
] + [
    (f"Headless speed-up over the window now, limit {n}",
     per_round(n, "BM_WindowMatch") / per_round(n, "BM_HeadlessMatch"), "x", None) for n in (5, 25, 50)
] + [
    ("Checking a 100-throw replay headless", t("BM_HeadlessCheck", "ms"), "ms", 100),
    ("Seeking to the end of a 100-throw replay in the window", t("BM_PlaybackSeek", "ms"), "ms", 100),
    ("Recording a match's replay: its CPU over the match's", recording_cost(), "%", 1),
    ("A three-round match's replay file", replay_kib(), "KiB", 20),
    ("A three-round replay played back at full speed", t("BM_ReplayPlayback", "ms") / 1000, "s", 0.5),
    ("The replay browser over 100 replays, to its first frame", t("BM_ReplayBrowserOpen", "ms"), "ms", 200),
] + [
    (f"{levels[k]}: first throws that hit (400 duels, wind 20)", hit(k, 1), "%", None) for k in range(5)
] + [
    ("Rookie: first throws that hit", hit(0, 1), "%", 10),
    ("Ace: first throws that hit (35 to 60)", hit(4, 1), "%", (35, 60)),
    ("Ace: hits by the third throw", hit(4, 3), "%", (85, 100)),
] + [
    (f"{levels[k]} wins against {levels[k - 1]} (200 matches)", wins_over_below(k), "%", (60, 100)) for k in range(1, 5)
] + [
    ("Ace: CPU of one decision, 95th percentile", ace_decision_p95(), "ms", 300),
    ("Largest stall of the UI thread while a computer thinks", float(uigap), "ms", 50),
    ("Start to the title's first frame (Xvfb), median of 7", float(startup), "ms", 40),
    ("Start-up with a translation over English (worst of 3)", float(lstart), "%", 5),
    ("Title peak memory with a translation over English", int(lrss), "KiB", 1024),
    ("Peak memory at the title screen", int(trss) / 1024, "MiB", 32),
    ("Peak memory in a battle, music off", int(brss) / 1024, "MiB", 36),
    ("Peak memory in a battle, music on", int(mrss) / 1024, "MiB", 64),
    ("Peak memory at the program's own title", int(sctrss) / 1024, "MiB", 30),
    ("... in its battle reached through the screens", int(scbrss) / 1024, "MiB", 35),
    ("CPU while the title dances (30 s)", float(tcpu), "%", 0.5),
    ("CPU while the battle waits for input (10 s)", float(bcpu), "%", 0.5),
    ("The same, the battle reached through the screens", float(sccpu), "%", 0.5),
    ("CPU during WaitMs 5000", float(wcpu), "%", 1),
    ("CPU during a spinning wait of 5 s (reference)", float(scpu), "%", None),
    ("Installed size of program and media", int(inst) / 1024, "MiB", 8),
]
print(f"{'Figure':<56} {'Measured':>12} {'Goal':>10}  Met")
for name, v, unit, goal in rows:
    # A goal is an upper bound, or a (lowest, highest) range.
    low, high = goal if isinstance(goal, tuple) else (None, goal)
    g = "-" if goal is None else (f"{low}..{high} {unit}" if low is not None else f"{high} {unit}")
    met = "" if goal is None else ("yes" if (low is None or v >= low) and v <= high else "NO")
    print(f"{name:<56} {v:>9.3f} {unit:<3} {g:>9}  {met}")
PY
