#!/usr/bin/env python3
"""Prints, for each source given, "KEY SOURCE": a key that changes whenever
clang-tidy's findings on the source could change. It is a hash of
clang-tidy's version, the .clang-tidy file, the source's compile command and
the source as the preprocessor makes it, with its headers and its comments
(NOLINT among them); the top folder's path counts as ".", so that clones
share keys. tools/check.sh keeps the keys of sources found clean.

    tidy_keys.py COMPILE-COMMANDS-DIR TOP SOURCE...
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys


def preprocess_command(arguments):
    """The compile command made to preprocess with clang++, comments kept."""
    out = ["clang++"]
    skip = False
    for argument in arguments[1:]:
        if skip:
            skip = False
        elif argument in ("-o", "-MT", "-MF"):
            skip = True
        elif argument not in ("-c", "-MD"):
            out.append("-std=c++2b" if argument == "-std=c++23" else argument)
    return out + ["-E", "-P", "-C", "-o", "-"]


def main():
    database, top, sources = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3:]
    with open(os.path.join(database, "compile_commands.json"), encoding="utf-8") as file:
        entries = {os.path.realpath(e["file"]): e for e in json.load(file)}
    common = hashlib.sha256()
    common.update(subprocess.run(["clang-tidy", "--version"], capture_output=True,
                                 check=True).stdout)
    with open(os.path.join(top, ".clang-tidy"), "rb") as file:
        common.update(file.read())

    def key(source):
        entry = entries[os.path.realpath(os.path.join(top, source))]
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        text = subprocess.run(preprocess_command(arguments), cwd=entry["directory"],
                              capture_output=True, check=True).stdout
        digest = common.copy()
        digest.update(" ".join(arguments).replace(top, ".").encode())
        digest.update(text.replace(top.encode(), b"."))
        return digest.hexdigest()

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for source, digest in zip(sources, pool.map(key, sources)):
            print(digest, source)


if __name__ == "__main__":
    main()
