"""Small helpers that write the game's SVG pictures in its one style (see assets/ART.md).

Only plain shapes, paths, fills, strokes and linear gradients: the engine's decoder draws nothing else.
"""
import math
import os

INK = "#2B2340"
OUTLINE = 6
WHITE = "#FFFFFF"


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c):
    return mix(c, "#FFFFFF", 0.45)


def shade(c):
    return mix(c, "#000000", 0.22)


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def stroke(width=OUTLINE):
    return f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def ellipse(cx, cy, rx, ry):
    return lambda attrs: f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" {attrs}/>'


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x, y, w, h, r=0):
    return lambda attrs: (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" '
                          f'rx="{f(r)}" ry="{f(r)}" {attrs}/>')


def path(d):
    return lambda attrs: f'<path d="{d}" {attrs}/>'


def poly(points, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + (" Z" if closed else "")
    return path(d)


def blob(shape, colour, centre, size, outline=True, hi=True):
    """A filled shape with its shade (lower right), its highlight (upper left) and the outline on top.

    The base colour is the shape shrunk a little towards its upper left, so it stays inside a convex shape.
    """
    cx, cy = centre
    w, h = size
    out = [shape(f'fill="{shade(colour)}"')]
    inner = shape(f'fill="{colour}"')
    out.append(f'<g transform="translate({f(cx - 0.05 * w)},{f(cy - 0.06 * h)}) scale(0.9) '
               f'translate({f(-cx)},{f(-cy)})">{inner}</g>')
    if hi:
        out.append(ellipse(cx - 0.22 * w, cy - 0.26 * h, 0.12 * w, 0.08 * h)(f'fill="{light(colour)}"'))
    if outline:
        out.append(shape(f'fill="none" {stroke()}'))
    return "".join(out)


def flat(shape, colour, outline=True):
    return shape(f'fill="{colour}"' + (f" {stroke()}" if outline else ""))


def line(points, width=OUTLINE, colour=INK):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linejoin="round" stroke-linecap="round"/>')


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def eye(cx, cy, r):
    """A big cartoon eye: white, a dark pupil looking a little forward and two shine dots."""
    return (circle(cx, cy, r)(f'fill="{WHITE}" {stroke()}')
            + circle(cx + 0.12 * r, cy + 0.1 * r, 0.55 * r)(f'fill="{INK}"')
            + circle(cx - 0.05 * r, cy - 0.12 * r, 0.2 * r)(f'fill="{WHITE}"')
            + circle(cx + 0.3 * r, cy + 0.3 * r, 0.09 * r)(f'fill="{WHITE}"'))


def document(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{d}{body}</svg>\n")


def write(root, rel, w, h, body, defs=""):
    p = os.path.join(root, rel + ".svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as out:
        out.write(document(w, h, body, defs))
