#!/usr/bin/env python3
"""Writes assets/scenes/Sticker.json, the sticker scene, from the layout and behaviours below.

The scene is data; this script keeps its many repeated objects (stickers, apples, lanterns, crayons) in one
place. Run it after changing the scene and commit both: the build uses the written file.
"""
import json
import pathlib

# Canvas units, origin at the centre, y up (1080 x 1920).
FLOOR_Y = -380
DRAWER_Y = -760


def rect(pos=(0, 0), size=(100, 100), **extra):
    r = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    r.update(extra)
    return r


FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
# The smallest side of anything a child taps: about 8 mm on a phone.
TARGET = 130


def node(name, r=None, comps=(), children=(), active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if r is not None:
        n["rect"] = r
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    return n


def ref(path, component=None):
    r = {"node": "Canvas/Main/" + path}
    if component:
        r["component"] = component
    return r


def image(sprite=None, touches=False, color=None):
    c = {"type": "Image", "catchesTouches": touches}
    if sprite:
        c["sprite"] = "sprite:" + sprite
    if color:
        c["color"] = color
    return c


def touch_area(width, height):
    # A transparent child that widens its parent's touch area beyond its picture.
    return node("TouchArea", rect(size=(width, height)), [image(touches=True, color=[1, 1, 1, 0])])


def obj(saveable=False):
    return {"type": "PtdObject", "m_isSaveable": saveable}


def recv(scope, event, compare="Match", **extra):
    # An empty sender pattern with StartsWith takes any sender.
    r = {"m_type": scope, "m_eventId": event, "m_compareEvType": compare, "m_compareSenderType": "StartsWith"}
    r.update(extra)
    return r


def send(event, sender=""):
    return {"m_senderId": sender, "m_eventId": event}


def sfx(name):
    return {"m_sfxName": name}


def tappable(events, sender, sounds=(), delay=None, **extra):
    c = {"type": "PtdTappable",
         "m_tapData": [dict(send(e, sender), m_sfxs=[sfx(s) for s in sounds_for]) for e, sounds_for in
                       zip(events, sounds or [()] * len(events))]}
    if delay:
        c["m_hasNextTapDelay"] = True
        c["m_delayTapTime"] = delay
    c.update(extra)
    return c


def tween(kind, tween_id, data_key, data, loop=None):
    c = {"type": kind, "m_tweenData": {"m_id": tween_id}, data_key: data}
    if loop:
        c["m_loopData"] = loop
    return c


def timed(seconds, ease=None, delay=None):
    t = {"m_timeData": {"m_duration": {"m_min": seconds, "m_max": seconds}}}
    if delay is not None:
        t["m_timeData"]["m_delay"] = {"m_min": delay, "m_max": delay}
    if ease:
        t["m_easeType"] = ease
    return t


def body_collider(path, triggers, extra_areas=()):
    return {"type": "PtdCollider",
            "m_colliders": [{"m_id": area_id, "m_area": ref(area_path)} for area_id, area_path in extra_areas],
            "m_hasRuntimeCollider": True,
            "m_runtimeColliders": [{"m_reference": ref(path), "m_parent": ref(path), "m_id": "body",
                                    "m_sizeMultiplier": [0.8, 0.8]}],
            "m_collisionTriggers": [{"m_colliderId": "body", "m_otherColliderId": other,
                                     "m_comparisonOther": compare, "m_senderEv": send(event, sender)}
                                    for other, compare, event, sender in triggers]}


def area_collider(areas):
    return {"type": "PtdCollider", "m_colliders": [{"m_id": i, "m_area": ref(p)} for i, p in areas]}


def falling(path):
    return [{"type": "PtdGravityable", "m_useOtherArea": True,
             "m_otherArea": {"m_reference": ref(path), "m_parent": ref(path), "m_id": "feet",
                             "m_sizeMultiplier": [1, 0.2], "m_anchor": "Bottom"}},
            {"type": "PtdLayerable", "m_layerableArea": ref(path)}]


def side_by_side(spacing=10):
    # A spot lines up the stickers stuck on it, so none covers another.
    return {"type": "PtdAllignable", "m_spacing": spacing}


def draggable():
    return {"type": "PtdDraggable", "m_beginDragSfx": sfx("pick"), "m_endDragSfx": sfx("drop")}


def activator(scope, event, flag, other, compare="Match"):
    return dict(recv(scope, event, compare), m_flag=flag, m_otherObject=ref(other))


# Stickers in the drawer's tray: dragged out, they fall, land at their depth, stick to spots and heads,
# and pop back into the tray after the bin has swallowed them.
STICKERS = ["Cat", "Bunny", "Duck", "Bear", "Owl", "Ball", "Car", "Boat", "Hat", "Bow", "Cupcake", "Star"]
WITH_HEAD = {"Cat", "Bear", "Bunny"}
TRAY = "Drawer/StickerPanel/Tray"
# The tray is one strip holding every sticker, scrolled between its two ends; a margin keeps the first and
# the last sticker off the panel's edges.
STICKER_SIZE = 200
STICKER_STEP = 230
TRAY_MARGIN = 40
TRAY_WIDTH = 2 * TRAY_MARGIN + STICKER_SIZE + STICKER_STEP * (len(STICKERS) - 1)
TRAY_END = TRAY_WIDTH / 2 - 540


def tray_x(index):
    return -TRAY_WIDTH / 2 + TRAY_MARGIN + STICKER_SIZE / 2 + STICKER_STEP * index


def sticker(name, index):
    path = f"{TRAY}/{name}"
    areas = [("spot_head", f"{path}/Head")] if name in WITH_HEAD else []
    comps = [obj(True), image(f"sticker/stickers/{name.lower()}", touches=True), draggable(),
             body_collider(path, [("spot_", "StartsWith", "ev_stick", name), ("bin", "Match", "ev_tobin", name),
                                  ("drawer", "Match", "ev_totray", name)], areas),
             {"type": "PtdStickable",
              "m_stickEvs": [dict(recv("Internal", "ev_stick"), m_centerToParent=True, m_offset=[0, 0],
                                  m_duration=0.12, m_onStickedEv=send("ev_stuck", name))]},
             *falling(path),
             {"type": "PtdRespawnable", "m_respawnTime": 1.5},
             {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "ev_stuck"), m_sfxs=[sfx("stick")])]}]
    children = [node("Head", rect((0, 60), (110, 60)), [side_by_side()])] if name in WITH_HEAD else []
    return node(name, rect((tray_x(index), 0), (STICKER_SIZE, STICKER_SIZE)), comps, children)


def apple(i):
    path = f"Tree/Apples/Apple{i}"
    return node(f"Apple{i}", rect(((-120, -40, 40, 120)[i - 1], (60, 150, 170, 40)[i - 1]), (80, 80)),
                [obj(True), image("sticker/props/apple", touches=True), draggable(),
                 body_collider(path, [("spot_basket", "Match", "ev_basket", f"Apple{i}"),
                                      ("bin", "Match", "ev_tobin", f"Apple{i}")]),
                 {"type": "PtdStickable",
                  "m_stickEvs": [dict(recv("Internal", "ev_basket"), m_centerToParent=True,
                                      m_offset=[(-60, -20, 20, 60)[i - 1], (44, 54, 54, 44)[i - 1]],
                                      m_duration=0.12, m_onStickedEv=send("apple_in_basket", f"Apple{i}"))]},
                 *falling(path)], [touch_area(TARGET, TARGET)])


def lantern(i):
    return node(f"Lantern{i}", rect((-120 + 120 * (i - 1), 0), (110, 160)),
                [obj(True), image("sticker/props/lantern", touches=True),
                 tappable(["lantern_off", "lantern_on"], f"Lantern{i}", [("ding_low",), ("ding_high",)],
                          m_isPuzzleable=True, m_puzzleableIdx=1),
                 {"type": "PtdActivator",
                  "m_visibilityEv": [activator("Internal", "lantern_on", True, f"Lanterns/Lantern{i}/Glow"),
                                     activator("Internal", "lantern_off", False, f"Lanterns/Lantern{i}/Glow")]}],
                [node("Glow", rect((0, -10), (240, 240)), [image("sticker/props/lantern_glow")], active=False),
                 touch_area(TARGET, 160)])


CRAYONS = [("Red", [0.93, 0.2, 0.2, 1]), ("Blue", [0.2, 0.45, 0.95, 1]), ("Yellow", [0.98, 0.85, 0.15, 1]),
           ("Green", [0.25, 0.75, 0.3, 1])]


# The crayons' cup is a rack beside the board: they stand one above the other on its little shelves, a
# finger's target apart, so a finger gets the crayon it touches.
RACK_SLOT = TARGET
CRAYON_SIZE = (48, 120)


def crayon(i, colour_name, colour):
    path = f"CrayonCup/Crayon{colour_name}"
    return node(f"Crayon{colour_name}", rect((0, 195 - RACK_SLOT * i), CRAYON_SIZE),
                [obj(), image("sticker/props/crayon", touches=True, color=colour),
                 {"type": "PtdDragDrop", "m_dropTarget": ref("Chalkboard/Surface"), "m_snapBackDuration": 0.25,
                  "m_snapBackOnSuccess": True, "m_beginDragSfx": sfx("scribble")},
                 {"type": "PtdDrawer", "m_drawArea": ref(f"{path}/Tip"), "m_color": colour}],
                [node("Tip", rect((0, CRAYON_SIZE[1] / 2 - 10), (16, 16))), touch_area(TARGET, RACK_SLOT)])


def scoop_button(i, flavour):
    return node(f"Scoop{flavour.capitalize()}", rect((-300 + 150 * i, -80), (140, 88)),
                [obj(), image(f"sticker/scoops/scoop_{flavour}", touches=True),
                 tappable([f"scoop_{flavour}"], f"Scoop{flavour.capitalize()}", [("scoop",)])],
                [touch_area(140, TARGET)])


def tab(name, event, x):
    return node(name, rect((x, 160), (160, 124)),
                [obj(), image(f"sticker/ui/{event}", touches=True), tappable([event], name, [("whoosh",)])],
                [touch_area(160, TARGET)])


def panel(name, comps_children, active):
    return node(name, rect((0, -40), (1080, 320)), comps_children[0], comps_children[1], active=active)


def panel_switch(panel_name, tab_event):
    return {"type": "PtdActivator",
            "m_visibilityEv": [activator("Sibling", tab_event, True, f"Drawer/{panel_name}"),
                               activator("Sibling", "tab_", False, f"Drawer/{panel_name}", "StartsWith")]}


def weather_rows():
    rows = []
    for key, frames in (("sky_1", "sun"), ("sky_2", "rainbow"), ("sky_3", "moon")):
        rows.append({"m_id": key, "m_valueData": [{"m_id": f"f{k}", "m_sprite": f"sprite:sticker/weather/{frames}_{k}"}
                                                  for k in (1, 2, 3)]})
    return rows


def cloud(i, y, speed):
    return node(f"Cloud{i}", rect((-700, y), (260 - 40 * (i - 1), 130 - 20 * (i - 1))),
                [obj(), image(f"sticker/props/cloud_{i}"),
                 {"type": "PtdMovable", "m_pointReferences": [ref(f"Sky/Route{i}/A"), ref(f"Sky/Route{i}/B")],
                  "m_speed": speed, "m_shouldLoop": True}])


def route(i, y):
    return node(f"Route{i}", rect((0, 0), (1080, 10)), children=[node("A", rect((-700, y), (10, 10))),
                                                                  node("B", rect((700, y), (10, 10)))])


def main_children():
    kids = []
    # Bottom of the draw order: the backdrop chosen in the drawer.
    kids.append(node("Backdrop", FULL, [
        obj(), image("sticker/backdrops/bg_day"),
        {"type": "PtdArrayable", "m_target": ref("Backdrop"),
         "m_valueEvs": [recv("Global", "bg_", "StartsWith")],
         "m_keyData": [{"m_id": "bg", "m_valueData": [{"m_id": b, "m_sprite": f"sprite:sticker/backdrops/{b}"}
                                                      for b in ("bg_beach", "bg_day", "bg_night", "bg_snow")]}],
         "m_defaultKeyId": "bg", "m_defaultValueId": "bg_day"}]))
    kids.append(node("Sky", rect((0, 660), (1080, 280)), [
        obj(True), image(touches=True, color=[1, 1, 1, 0]),
        {"type": "PtdRenderer", "m_reference": ref("Sky/StarStamp"), "m_parentArea": ref("Sky"),
         "m_flushEvs": [recv("Sibling", "sky_", "StartsWith")], "m_maxStamps": 40},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Sibling", "sky_", "StartsWith"), m_sfxs=[sfx("twinkle")])]},
    ], [
        node("StarStamp", rect((0, 0), (80, 80)), [image("sticker/props/star_stamp")], active=False),
        route(1, 60), route(2, -20), route(3, 100), route(4, 20),
        node("Clouds", rect(size=(1080, 280)), [], [cloud(1, 60, 0.05), cloud(2, -20, 0.035), cloud(3, 100, 0.06)]),
        node("PlanePath", rect(size=(1080, 280)), [], [
            node("Plane", rect((-700, 20), (240, 120)),
                 [obj(), image("sticker/props/plane"),
                  {"type": "PtdMovable", "m_pointReferences": [ref("Sky/Route4/A"), ref("Sky/Route4/B")],
                   "m_speed": 0.09, "m_shouldLoop": True}])]),
        node("Weather", rect((380, 0), (240, 240)), [
            obj(True), image("sticker/weather/sun_1", touches=True),
            tappable(["weather_tap"], "Weather", [("twinkle",)], delay=0.8),
            {"type": "PtdRandomNumber", "m_randomNumberEvs": [
                dict(recv("Internal", "weather_tap"),
                     m_onRandomNumberEv={"m_senderId": "Weather", "m_eventId": "sky_", "m_minNumber": 1,
                                         "m_maxNumber": 3, "m_isNoRepeat": True,
                                         "m_shownNumber": 1})]},
            {"type": "PtdArrayable", "m_target": ref("Sky/Weather"),
             "m_keyEvs": [recv("Internal", "sky_", "StartsWith")],
             "m_animEvs": [dict(recv("Internal", "sky_", "StartsWith"), m_duration=0.12)],
             "m_keyData": weather_rows(), "m_defaultKeyId": "sky_1", "m_defaultValueId": "f1"}]),
    ]))
    kids.append(node("Lanterns", rect((-330, 540), (360, 160)), [
        obj(), {"type": "PtdPuzzleable",
                "m_puzzleables": [ref(f"Lanterns/Lantern{i}", "PtdTappable") for i in (1, 2, 3)],
                "m_onSolvedEv": send("party_go_lanterns", "Lanterns")}], [lantern(i) for i in (1, 2, 3)]))
    kids.append(node("Poster", rect((250, 430), (400, 320), scale=[0.85, 0.85]), [], [
        node("Picture", rect((0, 0), (340, 255)), [
            obj(), image(touches=True),
            {"type": "PtdTextureReader", "m_image": ref("Poster/Picture"), "isLoadFromTexture": True},
            area_collider([("spot_poster", "Poster/Picture/Stickers")]),
            {"type": "PtdTapCloneable"}], [
            # The stamps tapped onto the picture go beside this row, not into it. The poster is drawn smaller
            # than its stickers, which keep their size: the row's spacing makes up for it.
            node("Stickers", rect((0, 0), (340, 255)), [side_by_side(spacing=40)])]),
        node("Frame", rect((0, 0), (400, 320)), [image("sticker/props/poster_frame")]),
    ]))
    kids.append(node("Shelf", rect((236, 60), (360, 70)), [obj(), image("sticker/props/shelf"),
                                                            area_collider([("spot_shelf", "Shelf/Row")])], [
        node("Row", rect((0, 35), (360, 10)), [side_by_side()])]))
    kids.append(node("Chalkboard", rect((240, -140), (440, 320), scale=[0.8, 0.8]), [obj(True), image("sticker/props/chalkboard")], [
        node("Surface", rect((0, 0), (376, 236)), [
            {"type": "PtdCanvas", "m_canvasArea": ref("Chalkboard/Surface"), "m_reference": ref("Chalkboard/Surface/Dot"),
             "m_size": [16, 16], "m_maxCapacity": 600, "m_isRecycleable": True}],
            [node("Dot", rect(size=(16, 16)), [image("sticker/props/dot")])])]))
    kids.append(node("Tree", rect((-310, 90), (480, 600)), [
        obj(True), image("sticker/props/tree", touches=True),
        area_collider([("spot_branch1", "Tree/Branch1"), ("spot_branch2", "Tree/Branch2")]),
        tappable(["tree_tap"], "Tree", [("rustle",)]),
        tween("TweenRotation", "tw_shake", "m_rotationData",
              [{"m_rotation": 3, "m_tween": timed(0.08)}, {"m_rotation": -3, "m_tween": timed(0.08)},
               {"m_rotation": 0, "m_tween": timed(0.08)}]),
        {"type": "PtdVisual", "m_visualEvs": [dict(recv("Internal", "tree_tap"), m_data=[{"m_tweenId": "tw_shake"}])]},
        {"type": "PtdPoolable", "m_poolEvs": [recv("Internal", "tree_tap")],
         "m_items": [{"m_item": ref(f"Tree/Apples/Apple{i}"), "m_onReleaseEv": send("apple_out", "Tree")}
                     for i in (1, 2, 3, 4)],
         "m_hasRunOutEv": True, "m_runOutEv": send("tree_empty", "Tree")},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "apple_out"), m_sfxs=[sfx("apple_pop")])]},
    ], [
        node("Branch1", rect((-120, 120), (200, 60)), [image("sticker/props/branch"), side_by_side()]),
        node("Branch2", rect((130, 40), (200, 60)), [image("sticker/props/branch"), side_by_side()]),
        node("Apples", rect(size=(480, 600)), [], [apple(i) for i in (1, 2, 3, 4)]),
        node("Visitors", rect((40, 230), (140, 150)), [
            obj(), {"type": "PtdRandomNumber", "m_randomOnStart": True, "m_minNumber": 1, "m_maxNumber": 3},
            {"type": "PtdActivator", "m_visibilityEv": [
                activator("Internal", f"ev_startrandom{i}", True, f"Tree/Visitors/{v}")
                for i, v in ((1, "Butterfly"), (2, "Bird"), (3, "Squirrel"))]}],
             [node(v, rect(size=(140, 140)), [image(f"sticker/props/{v.lower()}")], active=False)
              for v in ("Butterfly", "Bird", "Squirrel")]),
    ]))
    kids += floor_props()
    # The drawer before the layer: what comes to rest where the open drawer lies is drawn in front of it.
    kids.append(drawer())
    kids.append(node("Layer", FULL, [], [bone(), watering_can()]))
    # The arrow points the way the drawer goes on the next tap: down while it is open.
    kids.append(node("DrawerHandle", rect((0, -530), (200, 84)), [
        obj(), image("sticker/props/drawer_handle", touches=True),
        tappable(["drawer_toggle_open", "drawer_toggle_close"], "DrawerHandle", [("whoosh",), ("whoosh",)]),
        {"type": "PtdVisual", "m_visualEvs": [
            dict(recv("Internal", "drawer_toggle_close"), m_data=[{"m_tweenId": "tw_arrow_up"}]),
            dict(recv("Internal", "drawer_toggle_open"), m_data=[{"m_tweenId": "tw_arrow_down"}])]}], [
        node("Arrow", rect((0, 2), (64, 40), rotation=180), [
            image("sticker/props/drawer_arrow"),
            tween("TweenRotation", "tw_arrow_up", "m_rotationData", [{"m_rotation": 0, "m_tween": timed(0.2)}]),
            tween("TweenRotation", "tw_arrow_down", "m_rotationData", [{"m_rotation": 180, "m_tween": timed(0.2)}])]),
        touch_area(200, TARGET)]))
    kids.append(node("DragRoot", FULL))
    kids.append(top_bar())
    kids += celebration()
    return kids



def bone():
    path = "Layer/Bone"
    return node("Bone", rect((160, FLOOR_Y - 50), (132, 70)), [
        obj(True), image("sticker/props/bone", touches=True), draggable(),
        {"type": "PtdAttachable", "m_attachEvs": [dict(recv("Global", "dog_beg"), m_parent=ref("Dog"),
                                                       m_parentArea=ref("Dog/Mouth"), m_glideTime=0.3,
                                                       m_onAttachedEv=send("bone_taken", "Bone"))]},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "bone_taken"), m_sfxs=[sfx("chomp")])]},
        *falling(path)], [touch_area(132, TARGET)])


def watering_can():
    path = "Layer/WateringCan"
    return node("WateringCan", rect((400, FLOOR_Y - 60), (220, 160), scale=[0.8, 0.8]), [
        obj(True), image("sticker/props/watering_can", touches=True),
        {"type": "PtdDragStay", "m_target": ref("FlowerPot"), "m_onCollidingTweenId": "tw_splash", "m_maxCount": 3,
         "m_hasExceedMaxEv": True, "m_onExceedMaxEv": send("party_go_flower", "WateringCan"),
         "m_hasCounterEv": True, "m_onIncrementedEv": send("ev_watered", "WateringCan"),
         "m_beginDragSfx": sfx("pick"), "m_endDragSfx": sfx("drop")},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "ev_watered"), m_sfxs=[sfx("splash")])]},
        *falling(path)], [touch_area(220, 170)])


def floor_props():
    props = [node("Floor", rect((0, FLOOR_Y - 290), (1080, 580)), [obj()], [
        node("Picture", rect((0, 10), (1080, 600)), [image("sticker/props/floor")]),
        node("Ground", rect((0, 0), (1080, 580)), [])])]
    props[0]["components"].append({"type": "PtdGroundable", "m_groundArea": ref("Floor/Ground")})
    props.append(node("Meadow", rect((0, FLOOR_Y - 90), (1080, 180)), [
        obj(), image(touches=True, color=[1, 1, 1, 0]), {"type": "PtdTapCloneable"}]))
    props.append(node("CrayonCup", rect((472, 55), (100, 540)), [image("sticker/props/crayon_rack")],
                      [crayon(i, n, c) for i, (n, c) in enumerate(CRAYONS)]))
    props.append(node("Basket", rect((-425, FLOOR_Y + 78), (220, 156)), [
        obj(True), image("sticker/props/basket"), area_collider([("spot_basket", "Basket")]),
        {"type": "PtdCounter", "m_deltaEvs": [dict(recv("Sibling", "apple_in_basket"), m_delta=1)],
         "m_hasCountEv": True, "m_onCountedEv": send("basket", "Basket"),
         "m_hasMaxEv": True, "m_maxCounter": 4, "m_onExceedMaxEv": send("party_go_basket", "Basket")},
        {"type": "PtdTextable", "m_text": ref("Basket/Count"),
         "m_textEvs": [dict(recv("Internal", f"basket{n}"), m_text=str(n)) for n in range(0, 5)]},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Sibling", "apple_in_basket"), m_sfxs=[sfx("plop")])]},
    ], [node("Count", rect((0, -36), (120, 76)), [{"type": "Text", "text": "", "size": 64,
                                                   "color": [1, 1, 1, 1]}])]))
    props.append(node("Dog", rect((-230, FLOOR_Y + 103), (280, 206)), [obj(True), image("sticker/props/dog_body", touches=True)], [
        node("Tail", rect((150, 30), (90, 70)), [
            image("sticker/props/dog_tail"),
            tween("TweenRotation", "tw_tail", "m_rotationData", [{"m_rotation": 25, "m_tween": timed(0.4)}],
                  loop={"m_loopCount": -1, "m_loopType": "Yoyo"})]),
        node("Head", rect((-90, 110), (170, 160)), [
            image("sticker/props/dog_head_sit", touches=True),
            tween("TweenRotation", "tw_sit", "m_rotationData", [{"m_rotation": 0, "m_tween": timed(0.3)}]),
            tween("TweenRotation", "tw_beg", "m_rotationData", [{"m_rotation": 15, "m_tween": timed(0.3)}])]),
        node("Mouth", rect((-120, 80), (90, 60)), [
            tappable(["dog_sit", "dog_beg"], "Dog", [("bark_low",), ("bark_high",)]),
            {"type": "PtdAudioVisual", "m_onStartTweenIds": ["tw_tail"],
             "m_audioVisualEvs": [dict(recv("Internal", "dog_sit"), m_tween={"m_tweenId": "tw_sit"}),
                                  dict(recv("Internal", "dog_beg"), m_tween={"m_tweenId": "tw_beg"})]}]),
    ]))
    stages = [node(s, rect((0, 178), (160, 200)), [obj(), image(f"sticker/props/plant_{s.lower()}")], active=(s == "Seed"))
              for s in ("Seed", "Sprout", "Bud", "Bloom")]
    props.append(node("FlowerPot", rect((150, FLOOR_Y + 78), (170, 156)), [
        obj(True), image("sticker/props/pot"),
        tween("TweenScale", "tw_splash", "m_scaleData", [{"m_scale": [1.1, 0.9], "m_tween": timed(0.12)},
                                                         {"m_scale": [1, 1], "m_tween": timed(0.12)}]),
        {"type": "PtdSequential", "m_sequences": [ref(f"FlowerPot/{s}") for s in ("Seed", "Sprout", "Bud", "Bloom")],
         "m_nextEvs": [recv("Global", "ev_watered")]},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Global", "ev_watered"), m_sfxs=[sfx("grow")])]},
    ], stages))
    props.append(node("FlowerBed", rect((-300, FLOOR_Y - 40), (440, 140)), [
        obj(True), image(touches=True, color=[1, 1, 1, 0]),
        tappable(["bed_tap"], "FlowerBed"),
        {"type": "PtdRandomNumber", "m_randomNumberEvs": [
            dict(recv("Internal", "bed_tap"), m_onRandomNumberEv={"m_senderId": "FlowerBed", "m_eventId": "flower_",
                                                                  "m_minNumber": 1, "m_maxNumber": 5})]},
        {"type": "PtdCloneable", "m_reference": ref("FlowerBed/Row/Flower"), "m_cloneArea": ref("FlowerBed/Row"),
         "m_spriteFolders": ["sticker/flowers"], "m_maxCount": 5,
         "m_cloneEvs": [dict(recv("Internal", "flower_", "StartsWith"), m_maxSize=80)],
         "m_undoEvs": [recv("Global", "spade_dig")]},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "flower_", "StartsWith"), m_sfxs=[sfx("plop")])]},
    ], [node("Row", rect((0, -60), (420, 10)), [{"type": "PtdAllignable", "m_spacing": 6}],
             [node("Flower", rect(size=(80, 80)), [image("sticker/flowers/flower_1")], active=False)])]))
    props.append(node("Spade", rect((-10, FLOOR_Y - 60), (140, 140)), [
        obj(), image("sticker/ui/spade", touches=True), tappable(["spade_dig"], "Spade", [("whoosh",)])]))
    props.append(node("Pump", rect((-30, FLOOR_Y + 120), (140, 240)), [
        obj(), image("sticker/props/pump", touches=True),
        {"type": "PtdPressable", "m_duration": 0.6, "m_hasExceedEv": True, "m_exceedDurationEv": send("pump_puff", "Pump")},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "pump_puff"), m_sfxs=[sfx("puff")])]},
        # A quick tap is a small puff: the pump squashes and the balloon wobbles, with the puff's sound.
        tappable(["pump_tap"], "Pump", [("puff",)]),
        tween("TweenScale", "tw_squash", "m_scaleData", [{"m_scale": [1.08, 0.9], "m_tween": timed(0.08)},
                                                         {"m_scale": [1, 1], "m_tween": timed(0.12)}]),
        {"type": "PtdVisual", "m_visualEvs": [dict(recv("Internal", "pump_tap"), m_data=[{"m_tweenId": "tw_squash"}])]}]))
    props.append(node("Balloon", rect((-30, FLOOR_Y + 365), (200, 250)), [
        obj(), image("sticker/balloon/b1"),
        {"type": "PtdArrayable", "m_target": ref("Balloon"),
         "m_selectKeyEvs": [{"m_selectEvs": [dict(recv("Global", "pump_puff"), m_delta=1),
                                             dict(recv("Internal", "party_go_balloon"), m_delta=-10)],
                             "m_ids": ["b1", "b2", "b3", "b4"]}],
         "m_keyData": [{"m_id": b, "m_valueData": [{"m_id": "size", "m_sprite": f"sprite:sticker/balloon/{b}"}]}
                       for b in ("b1", "b2", "b3", "b4")],
         "m_defaultKeyId": "b1", "m_defaultValueId": "size"},
        {"type": "PtdCounter", "m_deltaEvs": [dict(recv("Global", "pump_puff"), m_delta=1),
                                              dict(recv("Internal", "party_go_balloon"), m_resetFirst=True)],
         "m_hasMaxEv": True, "m_maxCounter": 5, "m_onExceedMaxEv": send("party_go_balloon", "Balloon")},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "party_go_balloon"), m_sfxs=[sfx("balloon_pop")])]},
        tween("TweenScale", "tw_wobble", "m_scaleData", [{"m_scale": [1.06, 1.06], "m_tween": timed(0.1)},
                                                         {"m_scale": [1, 1], "m_tween": timed(0.15)}]),
        {"type": "PtdVisual", "m_visualEvs": [dict(recv("Global", "pump_tap"), m_data=[{"m_tweenId": "tw_wobble"}])]}]))
    props.append(node("ToyBox", rect((325, FLOOR_Y + 83), (280, 220), scale=[0.75, 0.75]), [
        obj(), image("sticker/props/toy_box"), area_collider([("spot_toybox", "ToyBox/Stack")])], [
        node("Stack", rect((0, 40), (240, 120)),
             [{"type": "PtdStackable", "m_axis": "Vertical", "m_direction": 1, "m_spacing": -30, "m_duration": 0.2}])]))
    props.append(node("Bin", rect((470, FLOOR_Y + 86), (170, 214), scale=[0.8, 0.8]), [
        obj(), image("sticker/props/bin"), area_collider([("bin", "Bin")]),
        {"type": "PtdDestroyer", "m_destroyEvs": [dict(recv("Internal", "ev_tobin"), m_anchorFromCenter=[0, 0.2],
                                                        m_onDestroyedEv=send("ev_binned", "Bin"))]},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "ev_binned"), m_sfxs=[sfx("gulp")])]}]))
    return props


def drawer():
    sticker_panel = ([panel_switch("StickerPanel", "tab_stickers")], [
        node("Tray", rect((TRAY_END, 0), (TRAY_WIDTH, 240)),
             [obj(), image(touches=True, color=[1, 1, 1, 0]),
              {"type": "PtdScrollable", "m_limit": [-TRAY_END, TRAY_END]}],
             [sticker(n, i) for i, n in enumerate(STICKERS)])])
    stamp_panel = ([panel_switch("StampPanel", "tab_stamps")], [
        # As wide as the panel, which holds every stamp with a margin at each end: none is cut at an edge.
        node("StampStrip", rect((0, 40), (1080, 140)), [
            obj(), image(touches=True, color=[1, 1, 1, 0]),
            {"type": "PtdSelection", "m_reference": ref("Drawer/StampPanel/StampStrip/StampItem"),
             "m_spriteFolder": "sticker/stamps", "m_maxSize": TARGET, "m_hasSelectedEv": True,
             "m_senderId": "StampStrip"},
            {"type": "PtdAllignable", "m_spacing": 12, "m_duration": 0}],
            # Anchored to the strip's bottom edge: the row puts each item's centre half its height above it.
            [node("StampItem", rect(size=(TARGET, TARGET), anchorMin=[0.5, 0], anchorMax=[0.5, 0]),
                  [image("sticker/stamps/stamp_fish")])]),
        node("StampBox", rect((430, 40), (140, 140)), [
            obj(True),
            {"type": "PtdTapCloneableCore", "m_tapCloneable": [ref("Meadow", "PtdTapCloneable"),
                                                               ref("Poster/Picture", "PtdTapCloneable")],
             "m_reference": ref("Drawer/StampPanel/StampBox/StampTemplate"), "m_spriteFolders": ["sticker/stamps"],
             "m_maxCount": 30, "m_cloneEvs": [dict(recv("Sibling", "stamp_", "StartsWith"), m_maxSize=100)],
             "m_undoEvs": [recv("Sibling", "undo_stamp")], "m_spriteSelectedEv": send("ev_stamp_chosen", "StampBox"),
             "m_hasClonedEv": True, "m_clonedEv": send("ev_stamp_placed", "StampBox")},
            {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "ev_stamp_placed"), m_sfxs=[sfx("stamp")])]}],
            [node("StampTemplate", rect(size=(100, 100)), [image("sticker/stamps/stamp_star")], active=False)]),
        node("StampUndo", rect((430, -100), (140, 140)), [
            obj(), image("sticker/ui/spade", touches=True), tappable(["undo_stamp"], "StampUndo", [("whoosh",)])]),
    ])
    backdrop_panel = ([panel_switch("BackdropPanel", "tab_backdrops")], [
        node("BackdropStrip", rect((0, -30), (1000, 200)), [
            obj(), image(touches=True, color=[1, 1, 1, 0]),
            {"type": "PtdSelectionWithContainer", "m_reference": ref("Drawer/BackdropPanel/BackdropStrip/Card"),
             "m_spriteFolder": "sticker/backdrops", "m_maxSize": 200, "m_hasSelectedEv": True,
             "m_senderId": "BackdropStrip", "m_limit": [-200, 0]},
            {"type": "PtdAllignable", "m_spacing": 30, "m_duration": 0}],
            # Each card is a container: the strip shows a backdrop on its first child.
            [node("Card", rect(size=(150, 200), anchorMin=[0.5, 0], anchorMax=[0.5, 0]), [],
                  [node("Picture", rect(size=(112, 200)), [image("sticker/backdrops/bg_day")])])]),
    ])
    treats_panel = ([panel_switch("TreatsPanel", "tab_treats")], [
        node("IceCream", rect((-300, 0), (300, 320)), [], [
            node("Cone", rect((0, -60), (140, 190)), [image("sticker/props/cone")], [
                node("Stack", rect((0, 60), (200, 360)), [
                    obj(), image(touches=True, color=[1, 1, 1, 0]),
                    {"type": "PtdStackCloner", "m_creamRef": ref("Drawer/TreatsPanel/IceCream/Cone/Stack/Scoop"),
                     "m_maxItem": 6, "m_spriteFolder": "sticker/scoops",
                     "m_cloneEvs": [recv("Sibling", "scoop_", "StartsWith")],
                     "m_creamContainer": ref("Drawer/TreatsPanel/IceCream/Cone/Stack"), "m_spacing": -40},
                    {"type": "PtdAudio", "m_audioEvs": [dict(recv("Sibling", "scoop_", "StartsWith"), m_sfxs=[sfx("slurp")])]}],
                    [node("Scoop", rect(size=(160, 100)), [image("sticker/scoops/scoop_pink")], active=False)])])]),
        *[scoop_button(i, f) for i, f in enumerate(("pink", "choc", "lemon", "mint"), start=1)],
    ])
    # A sticker let go over the open drawer goes back into its tray.
    return node("Drawer", rect((0, DRAWER_Y), (1080, 400)), [
        obj(True), image("sticker/props/drawer_panel", touches=True),
        {"type": "PtdToggleActive", "m_toggleEvs": [recv("Global", "drawer_toggle", "StartsWith")]},
        area_collider([("drawer", "Drawer")]),
        {"type": "PtdDestroyer", "m_destroyEvs": [dict(recv("Internal", "ev_totray"), m_anchorFromCenter=[0, 0],
                                                        m_onDestroyedEv=send("ev_tray_return", "Drawer"))]},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Internal", "ev_tray_return"), m_sfxs=[sfx("whoosh")])]}], [
        tab("TabStickers", "tab_stickers", -360), tab("TabStamps", "tab_stamps", -120),
        tab("TabBackdrops", "tab_backdrops", 120), tab("TabTreats", "tab_treats", 360),
        panel("StickerPanel", sticker_panel, True), panel("StampPanel", stamp_panel, False),
        panel("BackdropPanel", backdrop_panel, False), panel("TreatsPanel", treats_panel, False)])


def top_bar():
    return node("TopBar", rect((0, 860), (1080, 200)), [], [
        node("Home", rect((-430, 0), (200, 200)), [
            obj(), image("ui/btn_home", touches=True), tappable(["ev_home"], "Home", [("pop",)]),
            # Escape, a phone's back key, is the home button.
            {"type": "PtdBackKey", "m_onBackEv": send("ev_home", "Home"), "m_sfxs": [sfx("pop")]},
            {"type": "PtdNavigatorScene", "m_navSceneEvs": [dict(recv("Internal", "ev_home"), m_sceneId="LevelSelect")]}]),
        node("Paint", rect((-220, 0), (180, 180)), [
            obj(), image("sticker/ui/paint", touches=True), tappable(["ev_paint"], "Paint", [("pop",)]),
            {"type": "PtdNavigatorScene", "m_navSceneEvs": [dict(recv("Internal", "ev_paint"), m_sceneId="Game")]}]),
        node("Camera", rect((430, 0), (180, 180)), [
            obj(), image("sticker/ui/camera", touches=True),
            tappable(["ev_photo"], "Camera", [("shutter",)], delay=2.0),
            {"type": "PtdScreenCapture", "m_captureEvs": [recv("Internal", "ev_photo")], "m_fileName": "sticker",
             "m_area": ref("")},
            # Photos count towards the rate prompt, which only an arrival from a picture opens: a prompt
            # opened by the shutter would stand over the next photos.
            {"type": "PtdRateGameCounter", "m_onAddCount": [recv("Internal", "ev_photo")]}]),
        node("Trophy", rect((20, 0), (170, 210), scale=[0.7, 0.7]), [
            obj(), {"type": "PtdActivator", "m_visibilityEv": [activator("Global", "trophy_show", True, "TopBar/Trophy/Cup")]}],
            [node("Cup", rect(size=(170, 210)), [image("sticker/props/trophy")], active=False)]),
        node("MoreGames", rect((240, 0), (140, 140)), [
            image("ui/btn_more_games", touches=True),
            {"type": "UrlButton", "LinkAndroid": "https://play.example/mirabeck", "LinkIOS": "https://apps.example/mirabeck"}]),
    ])


def celebration():
    flash = node("Flash", FULL, [
        obj(), image("sticker/props/flash", color=[1, 1, 1, 0]),
        tween("TweenFade", "tw_flash", "m_fadeData", [{"m_alpha": 0.9, "m_tween": timed(0.08)},
                                                      {"m_alpha": 0, "m_tween": timed(0.25)}]),
        {"type": "PtdVisual", "m_visualEvs": [dict(recv("Global", "ev_photo"), m_data=[{"m_tweenId": "tw_flash"}])]}])
    party = node("Party", FULL, [
        obj(),
        {"type": "ConfettiController",
         "m_sprites": [f"sprite:sticker/confetti/confetti_{i}" for i in range(1, 6)],
         "m_template": ref("Party/Piece"), "m_onStartConfettiEv": recv("Global", "party_go", "StartsWith"),
         "m_onStopConfettiEv": recv("Global", "party_end"), "m_area": ref("Party"), "m_total": 40},
        {"type": "PtdAudio", "m_audioEvs": [dict(recv("Global", "party_go", "StartsWith"), m_sfxs=[sfx("yay")])]}],
        [node("Piece", rect(size=(32, 32)), [image("sticker/confetti/confetti_1"), {"type": "Confetti"}], active=False)])
    banner = node("Banner", rect((0, 1200), (800, 260)), [
        obj(), image("sticker/props/banner"),
        tween("TweenMove", "tw_banner", "m_moveData",
              [{"m_pos": [0, 620], "m_tween": timed(0.5, "OutBack")}, {"m_pos": [0, 620], "m_tween": timed(3.0)},
               {"m_pos": [0, 1200], "m_tween": timed(0.5, "InBack")}]),
        {"type": "PtdVisual", "m_visualEvs": [dict(recv("Global", "party_go", "StartsWith"),
                                                   m_data=[{"m_tweenId": "tw_banner"}],
                                                   m_onDoneTweenEv=send("party_end", "Banner"))]}])
    stats = node("Stats", rect(size=(10, 10)), [
        obj(),
        {"type": "PtdRecordNumber", "m_recordEvs": [dict(recv("Global", "ev_binned"), m_recordIds=["binned"]),
                                                    dict(recv("Global", "ev_stuck"), m_recordIds=["stuck"])]},
        {"type": "PtdRecordString", "m_recordEvs": [dict(recv("Global", "bg_", "StartsWith"), m_recordIds=["selectedbg"],
                                                         m_isTemporary=True)]},
        {"type": "PtdTrackNumber", "m_shouldTrackEvs": [recv("Global", "ev_binned"), recv("Global", "ev_stuck")],
         "m_trackEvs": [{"m_recordId": "binned", "m_threshold": 10, "m_onDoneEv": send("party_go_bin", "Stats")},
                        {"m_recordId": "stuck", "m_threshold": 20, "m_isRepeatable": True,
                         "m_onDoneEv": send("trophy_show", "Stats")}]},
        {"type": "PtdTrackString", "m_trackEvs": [{"m_recordId": "selectedbg", "m_isTemporary": True}]}])
    bridges = node("Bridges", rect(size=(10, 10)), [
        obj(), {"type": "PtdDoneLevelCheck", "m_isOnFirstTime": send("party_go_first", "Bridges")},
        {"type": "PtdRecordLevelSelect"}])
    return [flash, party, banner, stats, bridges]


def scene():
    return {"nodes": [
        # The engine outlives the scene it came with, and its canvas draws the pop-ups (the rate prompt, the
        # grown-up check) over every later scene: without one, a run begun here never shows them.
        node("Engine", comps=[{"type": "Canvas", "sortOrder": 10},
                              {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchMode": "Expand"},
                              {"type": "VantorEngine", "m_systemTemplates": [
            {"template": t} for t in ("SystemPersisters", "SystemAudio", "SystemColoring", "SystemPtd", "SystemRate")]}]),
        node("Starter", comps=[{"type": "SceneStarter", "m_sceneControllerObjs": [{"node": "Controllers/Game"},
                                                                                 {"node": "Controllers/Screen"}]}]),
        node("Controllers", children=[
            node("Game", comps=[{"type": "PtdGameController", "m_screenId": "sticker", "m_mainScreen": ref(""),
                                 "m_objectRoot": ref("DragRoot"), "m_layerGroup": ref("Layer")}]),
            node("Screen", comps=[{"type": "PtdScreenController", "m_mainCanvasScaler": {"node": "Canvas"},
                                   "m_screenModeIphoneX": "Expand", "m_mainMask": {"node": "Canvas/Main"},
                                   "m_gameMainGroup": {"node": "Canvas/Main"}}])]),
        node("Ads", comps=[{"type": "BannerHide"}]),
        node("Canvas", comps=[{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": [1080, 1920],
                                                   "matchMode": "Expand"}],
             children=[node("Main", rect(size=(1080, 1920)), [{"type": "Mask", "enabled": False}], main_children())]),
    ]}


def main():
    out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "scenes" / "Sticker.json"
    text = json.dumps(scene(), indent=1)
    # The root's own path has no trailing name.
    text = text.replace('"Canvas/Main/"', '"Canvas/Main"')
    out.write_text(text + "\n")


if __name__ == "__main__":
    main()
