#!/usr/bin/env python3
"""Holds the learner's map (docs/triedy.dot) against the code, so that the picture cannot drift
from it: the classes declared in the programs' headers, each in its folder's cluster, with their
bases as the hollow-headed arrows; the folders that build a library as the layers, with the
project's libraries each one links as the dashed arrows.

Usage: check_map.py SOURCE_FOLDER
"""
import glob
import os
import re
import sys

PROGRAMS = ("tesmira", "korvalo")


def code_classes(root):
    """{class: (folder, [bases])} from the programs' headers."""
    classes = {}
    for program in PROGRAMS:
        for header in glob.glob(os.path.join(root, program, "*.h")):
            with open(header, encoding="utf-8") as f:
                for name, bases in re.findall(r"^class (\w+)(?: : ([^{]+))? \{", f.read(), re.M):
                    classes[name] = (program, re.findall(r"public (\w+)", bases))
    return classes


def code_layers(root):
    """{folder: set of folders it links}: each folder whose CMakeLists.txt adds a library."""
    folder_of, links = {}, {}
    lists = [os.path.join(root, p, "CMakeLists.txt") for p in PROGRAMS]
    lists += glob.glob(os.path.join(root, "common", "CMakeLists.txt"))
    lists += glob.glob(os.path.join(root, "common", "*", "CMakeLists.txt"))
    for path in lists:
        folder = os.path.relpath(os.path.dirname(path), root).replace(os.sep, "/") + "/"
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for library in re.findall(r"add_library\((\w+) STATIC", text):
            folder_of[library] = folder
        for library, deps in re.findall(r"target_link_libraries\((\w+) ([^)]*)\)", text):
            links.setdefault(library, set()).update(deps.split())
    layers = {folder: set() for folder in folder_of.values()}
    for library, deps in links.items():
        if library in folder_of:
            layers[folder_of[library]] |= {folder_of[d] for d in deps if d in folder_of and d != library}
    return layers


def map_of(path):
    """The same two pictures, read from the Graphviz source."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    classes = {}
    for cluster, body in re.findall(r"subgraph cluster_(\w+) \{(.*?)\n  \}", text, re.S):
        for name in re.findall(r"^\s+(\w+) \[shape=box", body, re.M):
            classes[name] = (cluster, [])
    for derived, base in re.findall(r"^\s+(\w+) -> (\w+) \[arrowhead=empty\]", text, re.M):
        classes.setdefault(derived, ("(outside any program)", []))[1].append(base)
    layers = {name: set() for name in re.findall(r'^\s+"([\w/]+)" \[shape=folder', text, re.M)}
    for user, used in re.findall(r'^\s+"([\w/]+)" -> "([\w/]+)" \[style=dashed\]', text, re.M):
        layers.setdefault(user, set()).add(used)
    return classes, layers


def normal(classes):
    return {name: (folder, sorted(bases)) for name, (folder, bases) in classes.items()}


def main():
    root = sys.argv[1]
    drawn_classes, drawn_layers = map_of(os.path.join(root, "docs", "triedy.dot"))
    failed = False
    for what, code, drawn in (("classes", normal(code_classes(root)), normal(drawn_classes)),
                              ("layers", code_layers(root), drawn_layers)):
        for name in sorted(set(code) | set(drawn)):
            if code.get(name) != drawn.get(name):
                print("%s: %s is %s in the code, %s on the map" % (what, name, code.get(name), drawn.get(name)))
                failed = True
        print("%s: %d in the code" % (what, len(code)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
