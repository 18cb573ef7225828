#!/usr/bin/env python3
"""Checks the floors of the source tree from the #include lines and the CMakeLists.txt files.

  check_layers.py [source root]

Fails (exit 1, one line per fault) when
  - a portable file includes a Windows header outside an `#ifdef _WIN32` branch. Portable are the
    folders that promise no Windows code (PORTABLE_FOLDERS), every file the native build compiles,
    and every project header that those include;
  - one program's folder (game/ or editor/) includes a header of the other's, compiles a file of the
    other's, or links a library of the other's;
  - a floor includes a header of a floor above it (FLOOR_INCLUDES);
  - the libraries form a cycle other than the known ones (KNOWN_CYCLES): a cycle that is new, or
    one that grew.
The CMake files are read for each build (Windows, native, fuzz), following their add_subdirectory
calls, with the build's options (TS_WINDOWS, WIN32, TS_FUZZ...) decided and every other test of an
if() taken as true.
"""
import os
import re
import sys

# Folders whose every file is portable (design notes: the data model, the stage runtime and the flow
# interpreter; the libraries "built in every build" of the Game's shell and screen layer).
PORTABLE_FOLDERS = [
    "model",
    "game/stage",
    "game/flow",
    "game/play",
    "game/shell/logic",
    "game/media/pixels",
    "game/media/colour",
    "game/media/draw",
    "game/media/null",
]

# The two programs' folders: neither reaches into the other.
PROGRAMS = ["game", "editor"]

# The floors' include direction: a file under the folder on the left includes no header under the
# folders on the right, its own folder excepted (each floor includes only the floors below it). The
# stage and the flow interpreter reach the Game's shell only through their own seam headers (hook
# tables, the request queues, the text and message-font headers whose Windows side the shell's
# folder holds), so they include nothing of game/shell.
FLOOR_INCLUDES = [
    ("base", ["model", "game", "editor", "tools"]),
    ("model", ["game", "editor", "tools"]),
    ("game/media", ["game/play", "game/stage", "game/flow", "game/shell"]),
    ("game/play", ["game/stage", "game/flow", "game/shell"]),
    ("game/stage", ["game/shell"]),
    ("game/flow", ["game/shell"]),
    ("game/shell/logic", ["game/shell"]),
]

# The folders scanned for sources.
SOURCE_FOLDERS = ["base", "model", "game", "editor"]

# Headers of the Windows platform and its media interfaces (compared in lower case).
WINDOWS_HEADERS = {
    "windows.h", "windowsx.h", "windef.h", "winbase.h", "winuser.h", "wingdi.h", "winnt.h",
    "winreg.h", "winver.h", "winerror.h", "winnls.h", "wincon.h", "winsock.h", "winsock2.h",
    "ws2tcpip.h", "ddraw.h", "d3d.h", "d3d9.h", "d3d9types.h", "d3d9caps.h", "d3dx9.h",
    "d3dx9tex.h", "d3dx9core.h", "d3dx9math.h", "dsound.h", "dinput.h", "xinput.h",
    "mmsystem.h", "mmreg.h", "msacm.h", "vfw.h", "commctrl.h", "commdlg.h", "shellapi.h",
    "shlobj.h", "shlwapi.h", "shobjidl.h", "objbase.h", "ole2.h", "oleauto.h", "unknwn.h",
    "imm.h", "richedit.h", "tchar.h", "io.h", "direct.h", "process.h", "conio.h", "dbghelp.h",
    "psapi.h", "tlhelp32.h", "mmddk.h", "digitalv.h",
}

# The library cycles of today, each a set of libraries calling each other: the stage runtime and the
# flow interpreter (one runtime component). Only a new cycle, or this one grown by another library,
# fails.
KNOWN_CYCLES = [
    {"tsstage", "tsflow"},
]

INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
DIRECTIVE_RE = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)")
WIN_MACRO_RE = re.compile(r"\b_?WIN(32|64)\b")


def windows_branch(kind, cond):
    """'win' for a branch taken only on Windows, 'notwin' for one never taken there, else ''."""
    cond = cond.strip()
    if not WIN_MACRO_RE.search(cond):
        return ""
    negated = kind == "ifndef" or cond.startswith("!")
    if kind in ("if", "elif") and re.search(r"&&|\|\|", cond):
        return ""
    return "notwin" if negated else "win"


def read_includes(path):
    """The file's includes as (kind, name, on_windows_only, line number): kind '<' or '"'."""
    result = []
    stack = []  # per open #if: 'win', 'notwin' or ''
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            d = DIRECTIVE_RE.match(line)
            if d:
                kind, cond = d.group(1), d.group(2)
                if kind in ("if", "ifdef", "ifndef"):
                    stack.append(windows_branch(kind, cond))
                elif kind == "elif" and stack:
                    stack[-1] = ""
                elif kind == "else" and stack:
                    stack[-1] = {"win": "notwin", "notwin": "win"}.get(stack[-1], "")
                elif kind == "endif" and stack:
                    stack.pop()
                continue
            m = INCLUDE_RE.match(line)
            if m:
                result.append((m.group(1), m.group(2).strip(), "win" in stack, number))
    return result


# ---- CMake ----

def strip_comments(text):
    out = []
    for line in text.split("\n"):
        quoted = False
        cut = len(line)
        for i, c in enumerate(line):
            if c == '"':
                quoted = not quoted
            elif c == "#" and not quoted:
                cut = i
                break
        out.append(line[:cut])
    return "\n".join(out)


def cmake_commands(text):
    """(name, [args]) for each command of a CMakeLists.txt."""
    text = strip_comments(text)
    i = 0
    for m in re.finditer(r"\b([A-Za-z_][A-Za-z0-9_]*)\s*\(", text):
        if m.start() < i:
            continue
        depth = 0
        j = m.end() - 1
        while j < len(text):
            if text[j] == "(":
                depth += 1
            elif text[j] == ")":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        body = text[m.end():j]
        i = j + 1
        name = m.group(1).lower()
        args = re.findall(r'"[^"]*"|[()]|[^\s()]+', body)
        if name not in ("if", "elseif"):
            args = [a for a in args if a not in ("(", ")")]
        yield name, [a.strip('"') for a in args]


BINARY_TESTS = {"STREQUAL", "STRLESS", "STRGREATER", "EQUAL", "LESS", "GREATER", "LESS_EQUAL",
                "GREATER_EQUAL", "MATCHES", "VERSION_EQUAL", "VERSION_LESS", "VERSION_GREATER", "IN_LIST"}
UNARY_TESTS = {"DEFINED", "EXISTS", "TARGET", "COMMAND", "IS_DIRECTORY", "IS_ABSOLUTE", "POLICY", "TEST"}


def condition_value(args, variables):
    """An if() condition: the build's options as they are set, every other test taken as true."""
    pos = [0]

    def atom():
        a = args[pos[0]] if pos[0] < len(args) else ""
        pos[0] += 1
        if a == "(":
            value = either()
            pos[0] += 1
            return value
        if a in UNARY_TESTS:
            pos[0] += 1
            return True
        if pos[0] < len(args) and args[pos[0]] in BINARY_TESTS:
            pos[0] += 2
            return True
        return variables.get(a, True)

    def negation():
        if pos[0] < len(args) and args[pos[0]] == "NOT":
            pos[0] += 1
            return not negation()
        return atom()

    def both():
        value = negation()
        while pos[0] < len(args) and args[pos[0]] == "AND":
            pos[0] += 1
            value = negation() and value
        return value

    def either():
        value = both()
        while pos[0] < len(args) and args[pos[0]] == "OR":
            pos[0] += 1
            value = both() or value
        return value

    return either()


class Build:
    """The targets of one build: sources, link items and where each was declared."""

    def __init__(self, root, name, windows=False, fuzz=False):
        self.root = root
        self.name = name
        self.windows = windows
        self.variables = {"TS_WINDOWS": windows, "WIN32": windows, "TS_FUZZ": fuzz, "TS_BUILD_TESTS": True,
                          "TS_SANITIZE": not windows and not fuzz, "TS_UNITY": True}
        self.kind = {}      # target -> 'library' or 'executable'
        self.home = {}      # target -> folder of the CMakeLists.txt that declared it
        self.sources = {}   # target -> [(source, folder of the CMakeLists.txt that listed it)]
        self.links = {}     # target -> [item]
        self.read(root)

    def path(self, folder, arg):
        arg = arg.replace("${CMAKE_SOURCE_DIR}", self.root).replace("${CMAKE_CURRENT_SOURCE_DIR}", folder)
        if "${" in arg or "$<" in arg:
            return None
        full = os.path.normpath(os.path.join(folder, arg))
        return os.path.relpath(full, self.root)

    def add_sources(self, target, folder, args):
        here = os.path.relpath(folder, self.root)
        for a in args:
            if a in ("PRIVATE", "PUBLIC", "INTERFACE", "STATIC", "SHARED", "OBJECT", "MODULE",
                     "WIN32", "EXCLUDE_FROM_ALL"):
                continue
            p = self.path(folder, a)
            if p and not p.startswith(".."):
                self.sources.setdefault(target, []).append((p, here))

    def declare(self, target, kind, folder):
        self.kind[target] = kind
        self.home[target] = os.path.relpath(folder, self.root)
        self.sources.setdefault(target, [])
        self.links.setdefault(target, [])

    def read(self, folder):
        cmake = os.path.join(folder, "CMakeLists.txt")
        if not os.path.isfile(cmake):
            return
        with open(cmake, encoding="utf-8") as f:
            commands = list(cmake_commands(f.read()))
        stack = []  # per open if: (active before it, a branch was taken, this branch active)
        active = True
        in_function = 0
        for name, args in commands:
            if name in ("function", "macro"):
                in_function += 1
                continue
            if name in ("endfunction", "endmacro"):
                in_function -= 1
                continue
            if in_function:
                continue
            if name == "if":
                value = active and condition_value(args, self.variables)
                stack.append((active, value))
                active = value
                continue
            if name == "elseif":
                outer, taken = stack[-1]
                value = outer and not taken and condition_value(args, self.variables)
                stack[-1] = (outer, taken or value)
                active = value
                continue
            if name == "else":
                outer, taken = stack[-1]
                active = outer and not taken
                stack[-1] = (outer, True)
                continue
            if name == "endif":
                active = stack.pop()[0]
                continue
            if not active:
                continue
            if name == "return":
                return
            if name == "add_subdirectory" and args:
                sub = self.path(folder, args[0])
                if sub and not sub.startswith(".."):
                    self.read(os.path.join(self.root, sub))
            elif name in ("add_library", "add_executable") and args:
                if "ALIAS" in args or "IMPORTED" in args:
                    continue
                self.declare(args[0], "library" if name == "add_library" else "executable", folder)
                self.add_sources(args[0], folder, args[1:])
            elif name == "target_sources" and args:
                self.add_sources(args[0], folder, args[1:])
            elif name == "target_link_libraries" and args:
                self.links.setdefault(args[0], []).extend(
                    a for a in args[1:] if a not in ("PUBLIC", "PRIVATE", "INTERFACE"))
            elif name in ("ts_add_test", "ts_add_fuzzer") and args:
                self.declare(args[0], "executable", folder)
                part = None
                for a in args[1:]:
                    if a in ("SOURCES", "LIBS", "CORPUS", "SECONDS", "ALONE"):
                        part = a
                    elif part == "SOURCES":
                        self.add_sources(args[0], folder, [a])
                    elif part == "LIBS":
                        self.links[args[0]].append(a)


# ---- the checks ----

def program_of(path):
    first = path.split("/", 1)[0]
    return first if first in PROGRAMS else None


def in_folders(path, folders):
    d = os.path.dirname(path)
    return any(d == f or d.startswith(f + "/") for f in folders)


def source_files(root):
    files = []
    for top in SOURCE_FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith((".h", ".hpp", ".cpp", ".c", ".inl")):
                    files.append(os.path.relpath(os.path.join(dirpath, name), root))
    return files


def check_includes(root, files, native_sources, faults):
    includes = {f: read_includes(os.path.join(root, f)) for f in files}

    # Program folders reaching into each other.
    for f in files:
        mine = program_of(f)
        if not mine:
            continue
        for kind, name, _, _ in includes[f]:
            other = program_of(name)
            if kind == '"' and other and other != mine:
                faults.append(f"{f}: includes \"{name}\" of the other program's folder {other}/")

    # Floors including a floor above them.
    for f in files:
        for folder, above in FLOOR_INCLUDES:
            if not in_folders(f, [folder]):
                continue
            for kind, name, _, line in includes[f]:
                if kind == '"' and in_folders(name, above) and not in_folders(name, [folder]):
                    upper = next(a for a in above if in_folders(name, [a]))
                    faults.append(f"{f}:{line}: includes \"{name}\" of {upper}/, a floor above {folder}/")

    # Portable files and the project headers they include, followed outside Windows branches.
    reason = {}
    work = []
    for f in files:
        if in_folders(f, PORTABLE_FOLDERS):
            reason[f] = "in a portable folder"
        elif f in native_sources:
            reason[f] = "compiled by the native build"
        else:
            continue
        work.append(f)
    while work:
        f = work.pop()
        for kind, name, windows_only, _ in includes.get(f, []):
            if kind != '"' or windows_only or name in reason:
                continue
            if name in includes:
                reason[name] = f
                work.append(name)

    def why(f):
        chain = [f]
        while reason[chain[-1]] in reason:
            chain.append(reason[chain[-1]])
        if len(chain) == 1:
            return reason[f]
        return f"included from {' <- '.join(chain[1:])}, {reason[chain[-1]]}"

    for f in sorted(reason):
        for kind, name, windows_only, _ in includes[f]:
            if kind == "<" and not windows_only and os.path.basename(name).lower() in WINDOWS_HEADERS:
                faults.append(f"{f}: includes the Windows header <{name}> but is portable ({why(f)})")
    return len(reason)


def target_program(build, target):
    mine = program_of(build.home[target] + "/")
    if mine:
        return mine
    owners = {program_of(s) for s, _ in build.sources.get(target, [])}
    return owners.pop() if len(owners) == 1 else None


def check_builds(builds, faults):
    for build in builds:
        label = build.name
        for target, sources in build.sources.items():
            if target not in build.kind:
                continue
            owner = target_program(build, target)
            for source, listed_in in sources:
                theirs = program_of(source)
                if not theirs:
                    continue
                for mine, where in ((owner, f"target {target}"), (program_of(listed_in + "/"), f"{listed_in}/CMakeLists.txt")):
                    if mine and mine != theirs:
                        faults.append(f"{where} ({label} build): compiles {source} of the other program's folder {theirs}/")
        for target, items in build.links.items():
            if target not in build.kind:
                continue
            owner = target_program(build, target)
            for item in items:
                if item in build.kind:
                    theirs = target_program(build, item)
                    if owner and theirs and owner != theirs:
                        faults.append(f"target {target} of {owner}/ ({label} build): links {item} of the other program's folder {theirs}/")


def strongly_connected(graph):
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = set()
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.add(w)
                if w == v:
                    break
            result.append(part)

    sys.setrecursionlimit(10000)
    for v in sorted(graph):
        if v not in index:
            visit(v)
    return result


def cycle_path(graph, part):
    """One cycle through the first library of the set, as a readable chain."""
    start = min(part)
    previous = {start: None}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(graph.get(v, ())):
            if w == start:
                chain = [v]
                while previous[chain[-1]] is not None:
                    chain.append(previous[chain[-1]])
                return " -> ".join(reversed(chain)) + " -> " + start
            if w in part and w not in previous:
                previous[w] = v
                queue.append(w)
    return start


def check_cycles(builds, faults):
    libraries = set()
    graph = {}
    for build in builds:
        libraries |= {t for t, k in build.kind.items() if k == "library"}
    for build in builds:
        for target, items in build.links.items():
            if target in libraries:
                graph.setdefault(target, set()).update(i for i in items if i in libraries)
    cycles = [p for p in strongly_connected(graph)
              if len(p) > 1 or any(v in graph.get(v, ()) for v in p)]
    for part in cycles:
        if not any(part <= known for known in KNOWN_CYCLES):
            faults.append(f"library cycle that is not a known one: {cycle_path(graph, part)} "
                          f"(libraries {', '.join(sorted(part))})")
    return len(libraries), cycles


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    builds = [Build(root, "Windows", windows=True), Build(root, "native"), Build(root, "fuzz", fuzz=True)]
    native_sources = {s for build in builds[1:] for sources in build.sources.values() for s, _ in sources}
    files = source_files(root)
    portable = check_includes(root, files, native_sources, faults)
    check_builds(builds, faults)
    libraries, cycles = check_cycles(builds, faults)
    for fault in faults:
        print(fault)
    known = "; ".join(", ".join(sorted(p)) for p in cycles) or "none"
    print(f"{len(files)} files ({portable} portable), {libraries} libraries; library cycles: {known}; "
          f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
