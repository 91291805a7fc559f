"""Prints Google Benchmark's JSON as a table of median CPU times.

Benchmarks named WORK/CONTENDER that share their WORK are compared with the one registered first.
"""
import json
import sys

medians = [run for run in json.load(sys.stdin)["benchmarks"] if run.get("aggregate_name") == "median"]
baselines = {}
for run in sorted(medians, key=lambda run: (run["family_index"], run["per_family_instance_index"])):
    work = run["run_name"].rpartition("/")[0] or run["run_name"]
    line = f"{run['run_name']:<44}{run['cpu_time']:>12,.1f} {run['time_unit']}"
    if work in baselines:
        line += f"{run['cpu_time'] / baselines[work]:>8.2f}x the time"
    else:
        baselines[work] = run["cpu_time"]
        print()
    print(line)
