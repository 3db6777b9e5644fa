#!/usr/bin/env python3
"""Checks the generated code of the candidate kernels: no innermost loop that multiplies vectors
moves a vector register to or from the stack. Such a loop is a kernel's loop over the terms, and a
sum (or a vector of the right matrix) kept on the stack there costs a store and a load at every
term, which no test of the bits can see. Usage: check_spills.py objdump "candidate;..." "object;..."
(the kernel library's objects; those of the candidates are read)."""
import os
import re
import subprocess
import sys

FUNCTION = re.compile(r"^[0-9a-f]+ <(.+)>:$")
INSTRUCTION = re.compile(r"^\s*([0-9a-f]+):\s+(\S+)\s*(.*)$")
# What objdump adds after an instruction: "# ..." on x86-64, "// ..." on AArch64 (whose "#16" is an
# immediate).
COMMENT = re.compile(r"\s+(#|//)\s.*$")
TARGET = re.compile(r"(?:^|[ ,])([0-9a-f]+) <.*>$")
# x86-64 in AT&T syntax; AArch64 as its objdump writes it.
BRANCH = re.compile(r"^(j[a-z]+|b(\.[a-z]+)?|cbn?z|tbn?z)$")
MULTIPLY = re.compile(r"^(v?mulp[sd]|fmul)$")
STACK = re.compile(r"\(%rsp[,)]|\[sp[,\]]")
# An element of an array on the stack, at a register's index: a spill slot lies at a fixed offset.
ELEMENT = re.compile(r"\(%rsp,%\w+,\d\)")
VECTOR = re.compile(r"%[xyz]mm\d|\b[qvd]\d+\b")


def functions(objdump, obj):
    """Each function of the object: its name and its instructions (address, mnemonic, operands)."""
    out = subprocess.run([objdump, "-d", "-C", "--no-show-raw-insn", obj], stdout=subprocess.PIPE, text=True,
                         check=True).stdout
    name, body = None, []
    for line in out.splitlines():
        start = FUNCTION.match(line)
        if start:
            if name:
                yield name, body
            name, body = start.group(1), []
            continue
        instruction = INSTRUCTION.match(line)
        if instruction and name:
            operands = COMMENT.sub("", instruction.group(3))
            body.append((int(instruction.group(1), 16), instruction.group(2), operands))
    if name:
        yield name, body


def innermost_loops(body):
    """The address ranges of the loops that contain no other loop: a branch back to an earlier
    address closes a loop from there, unless a return lies between (a block placed after the
    function's return that jumps back into it; on Windows its epilogue restores xmm6)."""
    returns = [address for address, mnemonic, _ in body if mnemonic.startswith("ret")]
    loops = []
    for address, mnemonic, operands in body:
        target = TARGET.search(operands)
        if BRANCH.match(mnemonic) and target and int(target.group(1), 16) <= address:
            start = int(target.group(1), 16)
            if not any(start <= r <= address for r in returns):
                loops.append((start, address))
    return [l for l in loops if not any(o != l and l[0] <= o[0] and o[1] <= l[1] for o in loops)]


def spills(objdump, obj):
    found = []
    loops = 0
    for name, body in functions(objdump, obj):
        for first, last in innermost_loops(body):
            loop = [i for i in body if first <= i[0] <= last]
            if not any(MULTIPLY.match(mnemonic) for _, mnemonic, _ in loop):
                continue
            loops += 1
            found += [(name, i) for i in loop
                      if STACK.search(i[2]) and not ELEMENT.search(i[2]) and VECTOR.search(i[2])]
    return loops, found


def main():
    # ctest passes each of CMake's lists as one argument
    objdump, candidates = sys.argv[1], sys.argv[2].split(";")
    objects = [o for o in sys.argv[3].split(";") if os.path.basename(o).split(".")[0] in candidates]
    failed = False
    for obj in objects:
        loops, found = spills(objdump, obj)
        print("%s: %d inner loops that multiply vectors, %d stack accesses of a vector register"
              % (obj.rsplit("/", 1)[-1], loops, len(found)))
        for name, (address, mnemonic, operands) in found:
            print("  %s\n    %x: %s %s" % (name, address, mnemonic, operands))
        # an object whose kernels have no such loop was not read right
        failed = failed or loops == 0 or bool(found)
    return 1 if failed or len(objects) != len(candidates) else 0


if __name__ == "__main__":
    sys.exit(main())
