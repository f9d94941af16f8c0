#!/usr/bin/env python3
"""Turns the sources in content/ into the files the game loads. Usage: build_content.py OUTPUT_FOLDER

A source is a plain file (see `plain_sources`) or comes from a generator: any content/**/make_*.py, whose
`products()` yields (resource path, text or bytes). The path's ending picks the converter. Results are kept by the
hash of what went in, so only what changed is made again.
"""

import hashlib
import json
import os
import pickle
import re
import runpy
import struct
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if done.returncode:
        raise RuntimeError(f"{command[0]}: {done.stderr.strip() or done.stdout.strip()}")


def draw_svg(source, target):
    run("rsvg-convert", source, "-o", target)


def play_score(source, target):
    """A score's optional "% sox: ..." line lists the effects applied to the recording."""
    midi, wave = source.with_suffix(".mid"), source.with_suffix(".wav")
    effects = re.search(r"^% sox:(.*)", source.read_text(), re.M)
    run("abc2midi", source, "-o", midi)
    run("fluidsynth", "-niq", "-r", 44100, "-o", "synth.dynamic-sample-loading=1", "-F", wave, SOUND_FONT, midi)
    run("sox", "-R", wave, "-C", 3, target, *(effects[1].split() if effects else []))


def synthesise(source, target):
    run("sox", "-R", "-r", 44100, "-c", 1, "-n", target, *re.sub(r"#.*", "", source.read_text()).split())


def compress(source, target):
    run("sox", "-R", source, target)


CONVERTERS = {".svg": (".png", draw_svg), ".abc": (".ogg", play_score), ".sox": (".ogg", synthesise),
              ".wav": (".ogg", compress)}


def plain_sources():
    for folder, endings in (("art", {".svg"}), ("audio", {".abc", ".sox"})):
        for path in sorted((CONTENT / folder).rglob("*")):
            if path.suffix in endings:
                yield str(path.relative_to(CONTENT / folder)), path.read_bytes()
    for path in sorted((CONTENT / "layouts").rglob("*.xml")):
        yield f"layouts/{path.name}", path.read_bytes()


def digest(*parts):
    return hashlib.sha1(b"\0".join(parts)).hexdigest()


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f"{path.name}.{os.getpid()}.{id(data)}")
    draft.write_bytes(data)
    draft.replace(path)


def generate(script, cache):
    """A generator may read its own top-level folder of content/ and the modules that lie in content/ itself."""
    area = CONTENT / script.relative_to(CONTENT).parts[0]
    inputs = sorted(p for p in [*area.rglob("*"), *CONTENT.glob("*.py")] if p.is_file() and p.suffix != ".pyc")
    kept = cache / digest(script.name.encode(), *(p.name.encode() + p.read_bytes() for p in inputs))
    if not kept.exists():
        sys.path[:0] = [str(script.parent), str(area), str(CONTENT)]
        made = runpy.run_path(str(script))["products"]()
        write_atomically(kept, pickle.dumps([(n, d.encode() if isinstance(d, str) else d) for n, d in made]))
    return pickle.loads(kept.read_bytes())


def convert(name, data, cache):
    ending = Path(name).suffix
    if ending not in CONVERTERS:
        return data
    product_ending, converter = CONVERTERS[ending]
    kept = cache / digest(ending.encode(), data)
    if not kept.exists():
        with tempfile.TemporaryDirectory() as folder:
            source, target = Path(folder, "in" + ending), Path(folder, "out" + product_ending)
            source.write_bytes(data)
            try:
                converter(source, target)
            except RuntimeError as error:
                raise SystemExit(f"{name}: {error}") from error
            write_atomically(kept, target.read_bytes())
    return kept.read_bytes()


def product_name(name):
    stem, ending = os.path.splitext(name.lower())
    return stem + CONVERTERS.get(ending, (ending,))[0]


def picture_entry(svg, png):
    """Width and height, then the nine-slice borders that the root element gives as data-slice="l t r b"."""
    borders = re.search(rb'data-slice="([^"]*)"', svg[:600])
    return [*struct.unpack(">II", png[16:24]), *(map(int, borders[1].split()) if borders else ())]


def build(output):
    cache = Path(os.environ.get("LANTERN_CONTENT_CACHE", output.with_name("content-cache")))
    sources = list(plain_sources())
    scripts = sorted(CONTENT.rglob("make_*.py"))
    with ProcessPoolExecutor() as pool:
        for made in pool.map(generate, scripts, [cache] * len(scripts)):
            sources += made
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = list(pool.map(lambda source: convert(*source, cache), sources))

    products, pictures = {}, {}
    for (name, data), result in zip(sources, results):
        if product_name(name) in products:
            raise SystemExit(f"{name}: two sources have this name")
        products[product_name(name)] = result
        if name.endswith(".svg"):
            pictures[name[:-4].lower()] = picture_entry(data, result)
    products["pictures.json"] = json.dumps(pictures, sort_keys=True).encode()

    for name, data in products.items():
        if not (output / name).exists() or (output / name).read_bytes() != data:
            write_atomically(output / name, data)
    for path in output.rglob("*"):
        if path.is_file() and str(path.relative_to(output)) not in products:
            path.unlink()


def state_of(*paths):
    """Changes whenever a file at or below one of the paths does."""
    files = sorted(file for path in paths for file in [path, *path.rglob("*")] if file.is_file())
    return digest(*(f"{path} {path.stat().st_mtime_ns}".encode() for path in files))


def main(output):
    stamp = output.with_name(output.name + ".stamp")
    sources = state_of(CONTENT, Path(__file__).resolve())
    if not stamp.exists() or stamp.read_text() != sources + state_of(output):
        build(output)
        stamp.write_text(sources + state_of(output))


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    main(Path(sys.argv[1]).resolve())
