#!/usr/bin/env python3
"""Runs the benchmarks and prints each figure as a ratio against the straightforward reference
measured in the same run; then times both programs as whole processes."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from husta import subor  # noqa: E402


def benchmarks(program):
    out = subprocess.run([program, "--benchmark_format=json", "--benchmark_min_time=0.3"],
                         stdout=subprocess.PIPE, check=True, text=True).stdout
    return {b["name"]: b for b in json.loads(out)["benchmarks"]}


def seconds(b):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]
    return b["real_time"] * scale


def process_time(program, inputs, reply, repeat=5):
    with tempfile.TemporaryDirectory() as root:
        folder = os.path.join(root, "inputs")
        os.makedirs(folder)
        for name, content in inputs.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
        copy = os.path.join(root, os.path.basename(program))
        subprocess.run(["cp", program, copy], check=True)
        times = []
        for _ in range(repeat):
            start = time.perf_counter()
            subprocess.run([copy], input=reply, stdout=subprocess.DEVNULL, check=True, cwd=root)
            times.append(time.perf_counter() - start)
        return statistics.median(times)


def main():
    bin_dir = sys.argv[1]
    results = benchmarks(os.path.join(bin_dir, "bench"))
    print("%-48s %12s %12s %8s" % ("figure", "reference", "optimised", "ratio"))
    for name, b in results.items():
        if not name.endswith("/rychly") and "/rychly/" not in name:
            continue
        label = b.get("label", "")
        if label.startswith("odhad:"):
            ref_name, count = label[len("odhad:"):].split("*")
            reference = seconds(results[ref_name]) * int(count)
        else:
            ref = results.get(name.replace("/rychly", "/referencia"))
            if ref is None:
                continue
            reference = seconds(ref)
        print("%-48s %11.6fs %11.6fs %7.1fx" % (name.replace("/rychly", ""), reference, seconds(b),
                                                reference / seconds(b)))
    allocations = results.get("korvalo_alokacie_mocniny")
    if allocations:
        print("%-48s %12s %12s" % ("korvalo power: array new per product", "2", "%g" % allocations["new[] na krok"]))

    sample = open(os.path.join(bin_dir, "inputs", "MATICA.TXT"), "rb").read()
    samples = open(os.path.join(bin_dir, "inputs", "MATICE.TXT"), "rb").read()
    tesmira = os.path.join(bin_dir, "tesmira")
    print("%-48s %11.4fs" % ("tesmira, sample, k = 3 (whole process)", process_time(tesmira, {"MATICA.TXT": sample}, b"3\n")))
    print("%-48s %11.4fs" % ("korvalo, sample, k = 3 (whole process)",
                             process_time(os.path.join(bin_dir, "korvalo"), {"MATICE.TXT": samples}, b"3\n")))
    k = 1000000
    dense = process_time(tesmira, {"MATICA.TXT": subor()}, b"%d\n" % k, repeat=3)
    reference = seconds(results["tesmira_sucin_20/referencia"]) * (k - 1)
    print("%-48s %11.4fs %11.4fs %7.1fx" % ("tesmira, dense 20 x 20, k = 10^6 (whole process)", reference, dense,
                                            reference / dense))


if __name__ == "__main__":
    main()
