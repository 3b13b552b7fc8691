#!/usr/bin/env python3
"""Writes the right-to-left copy of a tour picture: the drawing mirrored left to right,
its texts kept readable (each turned back around its own anchor, which changes sides).

usage: mirror-artwork.py IN.svg OUT.svg
"""
import re
import sys

SWAPPED_ANCHOR = {"start": "end", "end": "start", "middle": "middle"}


def mirror_text(tag):
    x = re.search(r'\sx="([-0-9.]+)"', tag)
    if not x:
        return tag  # no anchor to turn it around: left as drawn
    turn = f"matrix(-1 0 0 1 {2 * float(x.group(1)):g} 0)"
    existing = re.search(r'\stransform="([^"]*)"', tag)
    if existing:
        tag = tag.replace(existing.group(0), f' transform="{turn} {existing.group(1)}"')
    else:
        tag = tag[:-1] + f' transform="{turn}">'
    anchor = re.search(r'text-anchor="(\w+)"', tag)
    if anchor:
        return tag.replace(anchor.group(0), f'text-anchor="{SWAPPED_ANCHOR[anchor.group(1)]}"')
    return tag[:-1] + ' text-anchor="end">'  # the default anchor is "start"


def mirror(svg):
    root = re.search(r"<svg\b[^>]*>", svg)
    width = re.search(r'\swidth="([0-9.]+)"', root.group(0))
    if not width:
        sys.exit("mirror-artwork: the picture states no width")
    body = re.sub(r"<text\b[^>]*>", lambda m: mirror_text(m.group(0)), svg[root.end():])
    close = body.rindex("</svg>")
    flip = f'<g transform="matrix(-1 0 0 1 {width.group(1)} 0)">'
    return svg[:root.end()] + flip + body[:close] + "</g>" + body[close:]


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as source:
        mirrored = mirror(source.read())
    with open(sys.argv[2], "w", encoding="utf-8") as target:
        target.write(mirrored)
