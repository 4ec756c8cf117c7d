#!/usr/bin/env python3
"""Prints the computer players' table (brontix2_players_table's lines) with the goals it is held to."""
import json
import sys

rows = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
duels = [r for r in rows if "level" in r]
pairs = [r for r in rows if "pair" in r]
levels = ["Rookie", "Gunner", "Regular", "Veteran", "Ace"]
failed = []

def check(ok, what):
    if not ok:
        failed.append(what)

for setting in dict.fromkeys(r["setting"] for r in duels):
    print(f"== {setting}")
    print(f"{'level':8} {'hit 1':>6} {'hit 5':>6} {'angle<=10':>9} {'own side':>8} {'p95 ms':>7}  median miss by throw")
    here = {r["level"]: r for r in duels if r["setting"] == setting}
    for name in levels:
        r = here.get(name)
        if not r:
            continue
        print(f"{name:8} {r['hit_by_1']*100:6.1f} {r['hit_by_5']*100:6.1f} {r['angle_within_10']*100:9.1f} "
              f"{r['own_side_hits']:8d} {r['cpu_ms_p95']:7.1f}  {r['median_miss']}")
    # Every level converges with gusts on and off; in the other settings the order is what counts
    # (at gravity 0.5 a gust alone moves a slow throw by more than a player's breadth).
    for n in levels if setting in ("default", "gusts off") else []:
        if n in here:
            m = here[n]["median_miss"]
            check(all(b <= a for a, b in zip(m, m[1:])) and m[-1] < m[0] or m[0] == 0,
                  f"{setting}: {n}'s median miss falls from throw to throw")
    order = [here[n]["hit_by_5"] for n in levels if n in here]
    check(all(a < b for a, b in zip(order, order[1:])), f"{setting}: the levels in order by the fifth throw")
    if "Ace" in here and here["Ace"].get("hit_exists"):
        a = here["Ace"]
        share = a["ace_no_error_hits"] / a["hit_exists"]
        print(f"Ace aiming with no error hits {a['ace_no_error_hits']} of {a['hit_exists']} first turns where a hit exists ({share*100:.1f} %)")
        check(share >= 0.95, f"{setting}: Ace with no error >= 95 %")
    if setting == "default":
        check(here["Rookie"]["hit_by_1"] <= 0.10, "Rookie's first throw <= 10 %")
        check(0.35 <= here["Ace"]["hit_by_1"] <= 0.60, "Ace's first throw 35-60 %")
        check(here["Ace"]["hit_by_5"] >= 0.95, "Ace by the fifth throw >= 95 %")
        check(here["Ace"]["cpu_ms_p95"] <= 300, "Ace's decision p95 <= 300 ms")
        for n in levels[:-1]:
            check(here[n]["hit_by_5"] >= 2 * here[n]["hit_by_1"], f"{n} by the fifth throw twice its first")
        for n in levels[1:]:
            check(here[n]["angle_within_10"] >= 0.70, f"{n}: angle within 10 degrees in 70 %")
for r in pairs:
    print(f"{r['pair']}: the upper level wins {r['upper_wins']*100:.1f} % of {r['matches']} matches ({r['drawn']} drawn)")
    check(r["upper_wins"] >= 0.65, f"{r['pair']} >= 65 %")
print("all goals met" if not failed else "goals missed: " + "; ".join(failed))
