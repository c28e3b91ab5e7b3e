"""The label window paints a label as labrix-cli renders it, at 100 % and at 200 % zoom chosen
from the menu "Ansicht", "Zoom".

Where the page lands: the example labels store the scroll positions of a new window (the pixel
width of 300 mm at 120 pixels per inch, in units of 10 pixels). With P300 = 300 mm in pixels at
the zoom's resolution, the page's top-left corner is then at
RULER + P300 - 10 * position in the drawing area; a zoom change scales the positions by the
ratio of the resolutions (truncated). The match is searched a few pixels around that point, so
that a ruler of another thickness does not fail the test, while a page drawn elsewhere, at
another scale or with other contents does.
"""

import labrix_gui as gui
import page_images

SEARCH_RADIUS = 12
# Share of the page's dark pixels that may differ in black and white (glyph edges).
ALLOWED_DIFFERENCE = 0.02
RENDER_MARGIN = 10  # labrix-cli render puts the page this many pixels inside its picture


def settled_screenshot(area, path):
    """Grabs the drawing area until two grabs in a row are the same: the repaint is done."""
    previous = []

    def same_as_before():
        gui.grab_screen(*gui.extents(area), path)
        with open(path, "rb") as f:
            data = f.read()
        same = previous and previous[-1] == data
        previous.append(data)
        return same
    gui.wait_for(same_as_before, "the label window to finish painting")
    return path


def check_zoom(session, labrix, label, area, zoom, position):
    ppi = zoom * 120 // 100
    reference = session.path(f"render-{zoom}.png")
    session.cli("render", label, reference, "--dpi", ppi)
    dump = session.dump(label)
    sheet = dump["sheetFormat"]
    page = page_images.Bitmap.read(reference, (RENDER_MARGIN, RENDER_MARGIN,
                                               gui.mm_to_pixels(sheet["SeitenBreite"], ppi),
                                               gui.mm_to_pixels(sheet["SeitenHoehe"], ppi)))

    shot = settled_screenshot(area, session.path(f"window-{zoom}.png"))
    screen = page_images.Bitmap.read(shot)
    # The drawing area less the rulers, and less a scroll bar's width at the far edges.
    view = (gui.RULER, gui.RULER, screen.width - 20, screen.height - 20)
    offset = gui.RULER + gui.mm_to_pixels(300, ppi) - 10 * position
    origin, differing = page_images.locate(screen, page, (offset, offset), view, SEARCH_RADIUS)

    region = page_images.visible_page(page, origin, view)
    ox, oy = origin
    dark = page.dark(region[0] - ox, region[1] - oy, region[2] - ox, region[3] - oy)
    assert dark > 2000, f"{zoom} %: too little of the label is visible ({dark} dark pixels)"
    whole = page_images.differing(screen, page, origin, region)
    print(f"{zoom} %: page at {origin} (computed {offset}), {whole} of {dark} dark pixels differ")
    assert whole <= ALLOWED_DIFFERENCE * dark, (
        f"{zoom} %: the window differs from labrix-cli render in {whole} pixels "
        f"(page found at {origin}, expected near {(offset, offset)}); see {shot} and {reference} (LABRIX_GUI_KEEP=1 keeps them)")


def test(session):
    label = gui.source_path("examples", "every-kind.etk")
    position = 120 * 300 // 254  # a new window's scroll position at 100 %
    dump = session.dump(label)
    assert (dump["scrollX"], dump["scrollY"]) == (position, position)

    labrix = session.start(label)
    labrix.fill_screen()
    window = gui.wait_for(labrix.any_label_window, "the label window")
    area = gui.wait_for(lambda: gui.find_in(window, name="Etikett"), "the drawing area")

    labrix.menu("Ansicht", "Zoom", "100%")
    check_zoom(session, labrix, label, area, 100, position)
    labrix.menu("Ansicht", "Zoom", "200%")
    check_zoom(session, labrix, label, area, 200, position * 240 // 120)


if __name__ == "__main__":
    gui.run(test)
