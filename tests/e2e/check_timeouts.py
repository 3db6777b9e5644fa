"""Every test's ceiling scales with MATICE_TIMEOUT_FACTOR: the source's tests configured in two
scratch folders, with the factor 1 and 7 from the environment, list the same tests, each with a
timeout, seven times as long in the second (the unit tests' and their listing's too, which the
GoogleTest scripts carry); every test that Python runs gets the factor in its environment, and
its waits (konzola.limit) stretch by it.

Usage: check_timeouts.py <cmake> <ctest> <source folder>"""
import json
import os
import re
import subprocess
import sys
import tempfile

FAKTOR = 7
VLASTNOSTI_GTEST = re.compile(r"TEST_PROPERTIES \[==\[TIMEOUT;([0-9]+)\]==\].*DISCOVERY_TIMEOUT \[==\[([0-9]+)\]==\]",
                              re.S)


def nastav(cmake, ctest, zdroj, priecinok, faktor):
    """The tests of a build configured with `faktor`: {name: (timeout, environment)}, and the
    ceilings that each GoogleTest program's script gives its tests and their listing."""
    prostredie = dict(os.environ, MATICE_TIMEOUT_FACTOR=str(faktor))
    subprocess.run([cmake, "-S", zdroj, "-B", priecinok], env=prostredie, check=True, stdout=subprocess.DEVNULL)
    zoznam = subprocess.run([ctest, "--show-only=json-v1"], cwd=priecinok, check=True, stdout=subprocess.PIPE)
    testy = {}
    for test in json.loads(zoznam.stdout)["tests"]:
        if test["name"].endswith("_NOT_BUILT"):
            continue
        vlastnosti = {v["name"]: v["value"] for v in test.get("properties", [])}
        python = os.path.basename(test.get("command", [""])[0]).startswith("python")
        testy[test["name"]] = (vlastnosti.get("TIMEOUT"), vlastnosti.get("ENVIRONMENT", []) if python else None)
    gtest = {}
    for koren, _, subory in os.walk(priecinok):
        for subor in subory:
            if subor.endswith("_include.cmake"):
                with open(os.path.join(koren, subor)) as f:
                    najdene = VLASTNOSTI_GTEST.search(f.read())
                if najdene:
                    gtest[subor] = tuple(int(x) for x in najdene.groups())
    return testy, gtest


def main():
    cmake, ctest, zdroj = sys.argv[1:4]
    chyby = []
    with tempfile.TemporaryDirectory() as docasny:
        jednotka, gtest1 = nastav(cmake, ctest, zdroj, os.path.join(docasny, "1"), 1)
        natiahnute, gtest7 = nastav(cmake, ctest, zdroj, os.path.join(docasny, "7"), FAKTOR)
    if sorted(jednotka) != sorted(natiahnute) or not jednotka:
        chyby.append("the two configurations list different tests")
    for meno, (limit, prostredie) in sorted(natiahnute.items()):
        zaklad = jednotka.get(meno, (None, []))[0]
        if limit is None or zaklad is None:
            chyby.append("%s has no timeout" % meno)
        elif limit != FAKTOR * zaklad:
            chyby.append("%s: timeout %s with the factor %d, %s without" % (meno, limit, FAKTOR, zaklad))
        if prostredie is not None and "MATICE_TIMEOUT_FACTOR=%d" % FAKTOR not in prostredie:
            chyby.append("%s is not given the factor in its environment" % meno)
    if sorted(gtest1) != sorted(gtest7) or not gtest7:
        chyby.append("the GoogleTest programs' scripts differ: %s against %s" % (sorted(gtest1), sorted(gtest7)))
    for subor, limity in sorted(gtest7.items()):
        if limity != tuple(FAKTOR * x for x in gtest1.get(subor, (0, 0))):
            chyby.append("%s: test and listing ceilings %s with the factor, %s without" % (subor, limity, gtest1.get(subor)))
    cakanie = subprocess.run([sys.executable, "-c", "import konzola; print(konzola.limit(3))"], check=True,
                             stdout=subprocess.PIPE, env=dict(os.environ, MATICE_TIMEOUT_FACTOR=str(FAKTOR)),
                             cwd=os.path.dirname(os.path.abspath(__file__)))
    if float(cakanie.stdout) != 3.0 * FAKTOR:
        chyby.append("konzola.limit(3) is %s with the factor %d" % (cakanie.stdout.strip().decode(), FAKTOR))
    for chyba in chyby:
        print(chyba)
    print("%d tests and %d GoogleTest programs checked" % (len(natiahnute), len(gtest7)))
    return 1 if chyby else 0


if __name__ == "__main__":
    sys.exit(main())
