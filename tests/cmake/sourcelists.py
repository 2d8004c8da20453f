#!/usr/bin/env python3
"""Every source file in a folder that a product library takes files from is listed by a library.

Usage: sourcelists.py <source root> <listed-sources file written by the configure step>

A file added to such a folder but to no SOURCES list would be left out of the build without a
word; this names it. Folders of tests, benchmarks and simulators hold test programs beside their
fixtures and are not checked. Before the real tree, the check is run on a small fixture to show it
catches an unlisted file."""
import os
import sys
import tempfile

SOURCE_ENDINGS = ('.cpp', '.c', '.h', '.ui', '.qrc')
UNCHECKED = ('tests', 'bench', 'simulators', 'build')


def unlisted(root, listed):
    root = os.path.realpath(root)
    listed = {os.path.realpath(p) for p in listed if p}
    folders = set()
    for path in listed:
        rel = os.path.relpath(os.path.dirname(path), root)
        if rel.startswith('..') or rel.split(os.sep)[0] in UNCHECKED:
            continue
        folders.add(os.path.dirname(path))
    missing = []
    for folder in sorted(folders):
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if name.endswith(SOURCE_ENDINGS) and os.path.isfile(path) and path not in listed:
                missing.append(os.path.relpath(path, root))
    return missing


def fixture_is_caught():
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, 'lib'))
        for name in ('a.cpp', 'a.h', 'forgotten.cpp', 'notes.md'):
            open(os.path.join(root, 'lib', name), 'w').close()
        listed = [os.path.join(root, 'lib', 'a.cpp'), os.path.join(root, 'lib', 'a.h')]
        return unlisted(root, listed) == [os.path.join('lib', 'forgotten.cpp')]


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    if not fixture_is_caught():
        print('FAIL: an unlisted file of the fixture was not found')
        return 1
    with open(sys.argv[2]) as f:
        listed = [line.strip() for line in f]
    missing = unlisted(sys.argv[1], listed)
    for path in missing:
        print('FAIL: %s is in a library folder but in no SOURCES list (add it to its CMakeLists.txt)' % path)
    if missing:
        return 1
    print('PASS: %d listed files' % len(set(listed) - {''}))
    return 0


if __name__ == '__main__':
    sys.exit(main())
