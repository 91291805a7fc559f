"""The gallery's page of avatars, emojis and props."""

EMOJIS = ("bq1_daxiao", "bq2_hanyan", "bq3_fanzao", "bq4_dahaqian", "bq5_shaoxiang", "bq6_liukoushui", "bq7_yaobaiqi",
          "bq8_damuzhi", "bq9_fanu", "bq10_jiong", "bq11_shihua", "bq12_yun")
PROPS = ("feiwen", "ganbei", "jidan", "zhadan")


def row(nodes, y):
    return [{**node, "pos": [f"{100 * (i + 0.5) / len(nodes):.2f}%", y]} for i, node in enumerate(nodes)]


def skeleton(file, clip):
    return {"type": "skeleton", "file": f"spine/{file}.json", "play": clip}


def sources():
    heads = [{"type": "sprite", "image": f"kw_common/res/head/{n}.png", "size": [96, 96]} for n in range(1, 25)]
    emojis = [skeleton("expression/biaoqingdonghua", clip) for clip in EMOJIS]
    props = [skeleton(f"{name}/{name}", clip) for name in PROPS for clip in ("animation1", "animation2")]
    yield "Showcase.layout.json", {"children": [
        {"style": "room"}, *row(heads[:12], "91%"), *row(heads[12:], "76%"), *row(emojis[:6], "57%"),
        *row(emojis[6:], "38%"), *row(props, "15%")]}
