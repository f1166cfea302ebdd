"""What `cmake --install` puts in place, installed into a staging folder as
a package build does (DESTDIR, prefix /usr) and checked with the desktop's
own validators and by reading the files."""

import configparser
import os
import re
import struct
import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pytest
from PIL import Image

SOURCE_DIR = Path(__file__).resolve().parent.parent.parent
BUILD_DIR = Path(os.environ.get("LANLING_BUILD_DIR", SOURCE_DIR / "build"))
CMAKE = os.environ.get("LANLING_CMAKE", "cmake")
APP_ID = os.environ.get("LANLING_APP_ID", "example.lanling_soft.lanling")
SECOND_SITE_HOST = os.environ.get("LANLING_SECOND_SITE_HOST", "www.lanling-music.example")

TITLE = "岚铃软件V2010 beta1"
INTERNAL_NAME = "岚铃软件"
PROGRAM_ICON = SOURCE_DIR / "resources" / "butterfly_128.ico"

DESKTOP_ENTRY = f"usr/share/applications/{APP_ID}.desktop"
ICON = f"usr/share/icons/hicolor/128x128/apps/{APP_ID}.png"
METAINFO = f"usr/share/metainfo/{APP_ID}.metainfo.xml"
BROWSER_MODULE = "liblanling_web.so"


@pytest.fixture(scope="module")
def stage(tmp_path_factory):
    root = tmp_path_factory.mktemp("stage")
    env = dict(os.environ, DESTDIR=str(root))
    result = subprocess.run([CMAKE, "--install", str(BUILD_DIR), "--prefix", "/usr"], env=env,
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    return root


def desktop_entry(stage, path=DESKTOP_ENTRY):
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    parser.optionxform = str  # keys are case-sensitive
    parser.read(stage / path, encoding="utf-8")
    return parser["Desktop Entry"]


def metainfo(stage):
    return ElementTree.parse(stage / METAINFO).getroot()


def run_path(program):
    """The folders of the program's run path, with $ORIGIN made its own folder."""
    dynamic = subprocess.run(["readelf", "-d", str(program)], capture_output=True, text=True, check=True).stdout
    found = re.search(r"\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[(.*)\]", dynamic)
    if found is None:
        return []
    return [Path(entry.replace("$ORIGIN", str(program.parent))).resolve() for entry in found.group(1).split(":")]


def test_installs_the_program_its_browser_module_and_three_desktop_files_named_by_one_id(stage):
    installed = sorted(str(p.relative_to(stage)) for p in stage.rglob("*") if p.is_file())
    modules = [path for path in installed if Path(path).name == BROWSER_MODULE]
    assert len(modules) == 1, installed
    assert installed == sorted(["usr/bin/lanling", modules[0], DESKTOP_ENTRY, ICON, METAINFO])
    program = stage / "usr/bin/lanling"
    assert os.access(program, os.X_OK)
    assert program.read_bytes()[:4] == b"\x7fELF"


def test_installed_program_finds_its_browser_module_where_it_is_installed(stage):
    # The program loads its browser through its run path, once its window shows.
    program = stage / "usr/bin/lanling"
    folders = run_path(program)
    assert [f for f in folders if (f / BROWSER_MODULE).is_file()], folders
    assert all(str(f).startswith(str(stage)) for f in folders), "a run path outside the installed tree"


@pytest.mark.parametrize("check", [
    ["desktop-file-validate", DESKTOP_ENTRY],
    ["appstreamcli", "validate", "--no-net", METAINFO],
    # The tree as a whole: the AppStream entry's desktop entry and icon are where it says.
    ["appstreamcli", "validate-tree", "--no-net", "."],
], ids=["desktop-file-validate", "appstreamcli validate", "appstreamcli validate-tree"])
def test_validators_accept_the_installed_files(stage, check):
    result = subprocess.run(check, cwd=stage, capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
    if check[0] == "desktop-file-validate":
        assert result.stdout + result.stderr == "", "warnings: " + result.stdout + result.stderr


def test_desktop_entry_starts_the_program_with_its_title_description_and_icon(stage):
    entry = desktop_entry(stage)
    assert entry["Type"] == "Application"
    assert entry["Name"] == TITLE
    assert entry["Exec"] == "lanling"
    assert entry["Icon"] == APP_ID
    assert entry["Categories"].rstrip(";").split(";") == ["AudioVideo", "Audio", "Player"]
    assert "MimeType" not in entry
    # One Chinese sentence, in characters of GB2312 like every text of the program.
    comment = entry["Comment"]
    comment.encode("gb2312")
    assert comment.endswith("。") and comment.count("。") == 1, comment
    assert sum(1 for c in comment if "\u4e00" <= c <= "\u9fff") >= 10, comment


def test_appstream_entry_carries_the_version_resource(stage):
    root = metainfo(stage)
    assert root.get("type") == "desktop-application"
    assert root.findtext("id") == APP_ID
    assert root.find("launchable[@type='desktop-id']").text == f"{APP_ID}.desktop"
    assert root.findtext("name") == TITLE
    description = desktop_entry(stage)["Comment"]
    assert root.findtext("summary") == description
    assert [p.text for p in root.findall("description/p")] == [description]
    assert [lang.text for lang in root.findall("languages/lang")] == ["zh_CN"]
    assert [k.text for k in root.findall("keywords/keyword")] == [INTERNAL_NAME]
    assert root.findtext("provides/binary") == "lanling"

    releases = root.findall("releases/release")
    assert [r.get("version") for r in releases] == ["1.0.0.0"]
    assert "1.00" in releases[0].findtext("description/p")

    custom = {v.get("key"): v.text for v in root.findall("custom/value")}
    assert custom == {"InternalName": INTERNAL_NAME, "OriginalFilename": "lanling", "Comments": SECOND_SITE_HOST}


def test_icon_is_the_program_icon_as_a_128_by_128_png(stage):
    data = (stage / ICON).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    assert data[12:16] == b"IHDR"
    assert struct.unpack(">II", data[16:24]) == (128, 128)

    installed = Image.open(stage / ICON).convert("RGBA")
    original = Image.open(PROGRAM_ICON).convert("RGBA")
    assert original.size == (128, 128)
    # The same picture with the same transparency; colours count where a pixel shows.
    differences = [(x, y) for y in range(128) for x in range(128)
                   if installed.getpixel((x, y))[3] != original.getpixel((x, y))[3]
                   or (original.getpixel((x, y))[3] and installed.getpixel((x, y)) != original.getpixel((x, y)))]
    assert differences == [], f"{len(differences)} pixels differ, first {differences[:10]}"


def test_other_host_settings_give_the_id_and_the_comment(tmp_path):
    """A build for other sites: the id follows the official site's domain and
    the comment the second site's host, as every text that holds a host."""
    hosts = {"OFFICIAL_SITE_HOST": "www.9-soft.example.org", "SECOND_SITE_BARE_HOST": "music.example.net",
             "SECOND_SITE_HOST": "www.music.example.net", "MUSIC_HOST": "mp3.music.example.net"}
    build = tmp_path / "build"
    configure = [CMAKE, "-S", str(SOURCE_DIR), "-B", str(build), "-DBUILD_TESTING=OFF"]
    configure += [f"-D{name}={value}" for name, value in hosts.items()]
    for command in (configure, [CMAKE, "--build", str(build), "--target", "lanling_icon_png"]):
        result = subprocess.run(command, capture_output=True, text=True)
        assert result.returncode == 0, result.stdout + result.stderr

    app_id = "org.example._9_soft.lanling"
    made = build / "desktop"
    assert sorted(p.name for p in made.glob(f"{app_id}.*")) == [
        f"{app_id}.desktop", f"{app_id}.metainfo.xml", f"{app_id}.png"]
    assert desktop_entry(made, f"{app_id}.desktop")["Icon"] == app_id
    root = ElementTree.parse(made / f"{app_id}.metainfo.xml").getroot()
    assert root.findtext("id") == app_id
    assert root.find("launchable").text == f"{app_id}.desktop"
    assert root.find("custom/value[@key='Comments']").text == "www.music.example.net"
    result = subprocess.run(["appstreamcli", "validate", "--no-net", f"{app_id}.metainfo.xml"], cwd=made,
                            capture_output=True, text=True)
    assert result.returncode == 0, result.stdout + result.stderr
