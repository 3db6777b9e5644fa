#!/usr/bin/env python3
"""Runs the benchmarks and prints each figure as a ratio against the straightforward reference
measured in the same run, the tesmira product against the plain fixed-size loop, every product
against the machine's measured limit; then times both programs as whole processes on one core,
on two and on all (taskset)."""
import json
import os
import random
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


def process_time(program, inputs, reply, repeat=5, cores=None):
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
            subprocess.run(pinned(copy, cores), input=reply, stdout=subprocess.DEVNULL, check=True, cwd=root)
            times.append(time.perf_counter() - start)
        return statistics.median(times)


def t(x):
    """A time in the unit that shows its digits."""
    for unit, scale in (("s", 1.0), ("ms", 1e-3), ("us", 1e-6)):
        if x >= scale:
            return "%9.3f %-2s" % (x / scale, unit)
    return "%9.1f ns" % (x * 1e9)


def korvalo_input(n, semeno=11):
    """An n x n real matrix of values in [-1/17, 1/17] (its powers neither overflow nor vanish
    quickly) and the sample's 2 x 2 complex matrix."""
    g = random.Random(semeno)
    rows = "\n".join(" ".join("%.9g" % g.uniform(-1 / 17, 1 / 17) for _ in range(n)) for _ in range(n))
    return ("%d %d\n%s\n2 2\n1+2i 3\n-4.5i i\n" % (n, n, rows)).encode()


def cores(count):
    """The taskset list for a number of cores."""
    return "0" if count == 1 else "0-%d" % (count - 1)


def pinned(program, count):
    """The command that runs a program on `count` cores, or on all it may use for None."""
    return [program] if count is None else ["taskset", "-c", cores(count), program]


def print_pairs(results):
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
        print("%-48s %12s %12s %7.1fx" % (name.replace("/rychly", ""), t(reference), t(seconds(b)),
                                                reference / seconds(b)))


# Vector multiplies and adds a cycle: two pipes of each (this development machine; most x86-64
# processors since 2017 have as many).
PAIRS_PER_CYCLE = 2


def print_limits(results):
    """Each product against the plain loop and against the machine's limit: its vector multiply-add
    pairs (AVX2 width where the processor has it) at two a cycle, the cycle measured in the run."""
    width = "avx2" if "strop/avx2" in results else "sse2"
    cycle = results["hodiny"]["takt_ns"]
    pair = cycle / PAIRS_PER_CYCLE
    print()
    print("limit: %d %s multiply-add pairs a cycle, a cycle %s (%.2f GHz); a loop of pairs alone reaches one every %s"
          % (PAIRS_PER_CYCLE, width, t(cycle).strip(), 1e-9 / cycle, t(results["strop/" + width]["par_ns"]).strip()))
    print("(kernels of a wider variant, AVX-512, can pass this limit)")
    floats = 8 if width == "avx2" else 4
    plain = seconds(results["tesmira_sucin_20/obycajny"])
    fast = seconds(results["tesmira_sucin_20/rychly"])
    limit = 20 ** 3 / floats * pair
    print("%-48s %12s %12s %7.1fx  %3.0f %% of the limit (%s)" % (
        "tesmira product vs the plain float[20][20] loop", t(plain), t(fast), plain / fast, 100 * limit / fast,
        t(limit).strip()))
    for name, b in results.items():
        if name.startswith("korvalo_sucin/rychly/") or name.startswith("korvalo_jadro/"):
            n = int(name.rsplit("/", 1)[1])
            limit = n ** 3 / (floats / 2) * pair
            print("%-48s %12s %12s %8s  %3.0f %% of the limit (%s)" % (
                "korvalo %s n = %d, one thread" % ("product" if "sucin" in name else "kernel alone", n), "",
                t(seconds(b)), "", 100 * limit / seconds(b), t(limit).strip()))
    for name, b in results.items():
        if name.startswith("tesmira_krok_"):
            rows = name.rsplit("/", 1)[1]
            print("%-48s %12s %12s" % ("tesmira power step, %s rows%s" % (
                rows, "" if "bloku" in name else ", steps independent"), "", t(seconds(b))))


def main():
    bin_dir = sys.argv[1]
    results = benchmarks(os.path.join(bin_dir, "bench"))
    print_pairs(results)
    allocations = results.get("korvalo_alokacie_mocniny")
    if allocations:
        print("%-48s %12s %12s" % ("korvalo power: array new per product", "2", "%g" % allocations["new[] na krok"]))
    print_limits(results)

    print()
    sample = open(os.path.join(bin_dir, "inputs", "MATICA.TXT"), "rb").read()
    samples = open(os.path.join(bin_dir, "inputs", "MATICE.TXT"), "rb").read()
    tesmira = os.path.join(bin_dir, "tesmira")
    korvalo = os.path.join(bin_dir, "korvalo")
    print("%-48s %12s %12s" % ("tesmira, sample, k = 3 (whole process)", "",
                               t(process_time(tesmira, {"MATICA.TXT": sample}, b"3\n"))))
    print("%-48s %12s %12s" % ("korvalo, sample, k = 3 (whole process)", "",
                               t(process_time(korvalo, {"MATICE.TXT": samples}, b"3\n"))))
    k = 1000000
    plain = seconds(results["tesmira_sucin_20/obycajny"]) * (k - 1)
    step = seconds(results["tesmira_krok_bloku/2"])
    for count in (1, 2, None):
        dense = process_time(tesmira, {"MATICA.TXT": subor()}, b"%d\n" % k, repeat=3, cores=count)
        print("%-48s %12s %12s %7.1fx" % ("tesmira, dense, k = 10^6, %s (vs plain loop)" % (
            "all cores" if count is None else "%d core%s" % (count, "s" if count > 1 else "")), t(plain), t(dense),
            plain / dense))
    print("%-48s %12s %12s" % ("tesmira, dense, k = 2147483647, from a 2-row step", "", t(step * 2147483646)))
    print("%-48s %12s %12s" % ("... on two cores, from a 10-row step", "",
                               t(seconds(results["tesmira_krok_bloku/10"]) * 2147483646)))
    for n, k in ((300, 60), (1000, 2)):
        for count in (1, None):
            cas = process_time(korvalo, {"MATICE.TXT": korvalo_input(n)}, b"%d\n" % k, repeat=1, cores=count)
            print("%-48s %12s %12s" % ("korvalo, n = %d, k = %d, %s (whole process)" % (
                n, k, "all cores" if count is None else "1 core"), "", t(cas)))


if __name__ == "__main__":
    main()
