"""Checks the optimised binaries that scripts/build leaves. Arguments: project folder, the build of the bare host's
width (win32 or win64), bare host, name of a check."""
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT, BUILD, BARE_HOST = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
TOOLCHAINS = {"win32": "i686-w64-mingw32", "win64": "x86_64-w64-mingw32"}
FORMATS = {"win32": "pei-i386", "win64": "pei-x86-64"}
PRODUCTS = {"plinth.dll", "util.dll", "commres.dll", "plinth-terminal.exe"}
ENTRY_POINTS = {"Initialize", "GetModuleIDList", "GetModuleInterface", "CreateObj", "GetObjectIDList", "ReleaseObj",
                "Release", "GetModualVersion"}


def bin_folder(build):
    return ROOT / "build" / build / "bin"


def headers(build, path):
    return subprocess.check_output([f"{TOOLCHAINS[build]}-objdump", "-p", path], text=True)


def is_system_dll(build, name):
    """Windows' own libraries are those for which the toolchain has a plain import library."""
    found = subprocess.check_output([f"{TOOLCHAINS[build]}-g++-posix", f"-print-file-name=lib{Path(name).stem}.a"],
                                    text=True)
    return Path(found.strip()).is_absolute()


def Win32ImageHasThePlainEntryPoints():
    text = headers("win32", bin_folder("win32") / "plinth.dll")
    assert f"file format {FORMATS['win32']}" in text, "not an i386 image"
    exports = re.findall(r"^\s*\[\s*\d+\] (\S+)$", text, re.MULTILINE)
    plain = {name for name in exports if not name.startswith("_Z")}
    assert plain == ENTRY_POINTS, f"unexpected or missing: {plain ^ ENTRY_POINTS}"


def FoldersAreSelfContained():
    for build in TOOLCHAINS:
        files = {path.name.lower(): path for path in bin_folder(build).iterdir() if path.suffix in (".dll", ".exe")}
        assert PRODUCTS <= files.keys(), f"{build} lacks {PRODUCTS - files.keys()}"
        for path in files.values():
            text = headers(build, path)
            assert f"file format {FORMATS[build]}" in text, f"{path} has the wrong width"
            for name in map(str.lower, re.findall(r"DLL Name: (\S+)", text)):
                assert name in files or is_system_dll(build, name), f"{path} needs {name}"


def BareHostDrivesTheLibrary():
    # Away from the checked build's DLLs, which Windows would otherwise find first, beside the executable.
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(bin_folder(BUILD) / "CommRes.dll", folder)
        host = shutil.copy(BARE_HOST, folder)
        subprocess.check_call([ROOT / "scripts" / "wine", host, "."], cwd=bin_folder(BUILD))


globals()[sys.argv[4]]()
