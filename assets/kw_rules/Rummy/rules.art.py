"""The eight pages of the Rummy rules, with their example hands."""

from artlib.examples import draw_example, example_width
from artlib.palette import GAIN as GOOD, GOLD, LOSS as BAD, MUTED as PLAIN

# Tab, rules, and examples as (cards, caption, colour). A card is its rank and suit; "*" marks it wild.
PAGES = [
    ("Basics", [
        "Two or five players sit at a table. The game uses two decks, and everyone is dealt 13 cards.",
        "Arrange all your cards in sequences and sets of three cards or more. The first to do so wins.",
        "A winning hand needs at least two sequences, and one of them must be pure.",
    ], [("Qs Ks As", "Pure sequence", GOOD), ("4d 5d 7c*", "Second sequence", GOOD), ("9h 9s 9d", "Set", GOOD),
        ("2c 3c 4c 5c", "Sequence", GOOD)]),
    ("Jokers", [
        "After the deal one card is cut and shown under the closed deck. Every card of its rank is wild.",
        "Printed jokers are always wild. When the cut card is a printed joker, the aces are wild too.",
        "A wild card wears a star, scores no points and can stand for any card in a sequence or a set.",
    ], [("7h*", "The cut card", PLAIN), ("7s* 7h* 7c* 7d*", "Every seven is wild", PLAIN),
        ("red* black*", "Printed jokers", PLAIN), ("4s 7d* 6s", "Stands for the five", GOOD)]),
    ("Pure Runs", [
        "A pure sequence is three or more cards of one suit in a row, with no wild card standing in.",
        "The ace may be low or high, but a sequence never runs on from the king to the two.",
        "A wild card that keeps its own suit and rank leaves the sequence pure.",
    ], [("Ad 2d 3d", "Ace low", GOOD), ("Jc Qc Kc Ac", "Ace high", GOOD), ("6h 7h* 8h", "Still pure", GOOD),
        ("Ks As 2s", "Invalid", BAD)]),
    ("Sequences", [
        "In any other sequence, wild cards fill the gaps or lengthen the run. You may use several.",
        "The other cards must be of one suit, and none of them may appear twice.",
        "Such a sequence counts only once your hand also holds a pure sequence.",
    ], [("9h red* Jh", "Fills a gap", GOOD), ("4s 5s 7h*", "Lengthens the run", GOOD),
        ("10d 7c* black* Kd", "Two wild cards", GOOD), ("3c 4h 5c", "Mixed suits", BAD)]),
    ("Sets", [
        "A set is three or more cards of one rank, each of a different suit.",
        "Wild cards may stand in for the missing suits. The same card may not appear twice.",
        "Sets count only once your hand holds two sequences, one of them pure.",
    ], [("9s 9h 9c", "Three suits", GOOD), ("Ks Kh Kc Kd", "Four suits", GOOD), ("5d 5c 7h*", "With a wild card", GOOD),
        ("5s 5s 5h", "Same card twice", BAD)]),
    ("Your Turn", [
        "Draw one card: tap the closed deck, or take the top card of the open deck.",
        "Then discard one: select it and tap Discard, or drag it onto the open deck.",
        "Rearrange at any time: drag a card to another group, or select several and tap Group.",
    ], [("back", "1. Draw", PLAIN), ("5h 6h 7h 8h", "2. Build your groups", PLAIN), ("Kc", "3. Discard", PLAIN)]),
    ("Finishing", [
        "When 13 of your 14 cards are in valid groups, select the last one and tap Finish.",
        "You can also drag that card onto the finish slot. Then check your groups and tap Declare.",
        "Once a player has finished, the others have 30 seconds to group their cards and declare.",
    ], [("3h 4h 5h 6h", "Pure sequence", GOOD), ("10s Js red*", "Sequence", GOOD), ("Ac Ad As", "Set", GOOD),
        ("8d 8c 8h", "Set", GOOD), ("2c", "Finish card", PLAIN)]),
    ("Scoring", [
        "The winner scores 0. The others count every card outside their valid groups, up to 80 points.",
        "Without a pure sequence all your cards count. Each point costs the table's base bet.",
        "You may drop instead of drawing: that costs 20 points on your first turn and 40 later.",
    ], [("As Kh Qc Jd 10s", "10 points each", PLAIN), ("2d 5c 9h", "Their number", PLAIN),
        ("7c* red*", "0 points", GOOD), ("Kc 8d 3s", "Invalid: 21 points", BAD)]),
]

PAGE_WIDTH, TAB_WIDTH = 1104, 137


def rule_line(row, rule):
    y = f"100%-{24 + 48 * row}"
    return [{"type": "panel", "size": [10, 10], "pos": [20, y], "skin": {"fill": GOLD, "radius": 5}},
            {"style": ["body", "left"], "text": rule, "pos": [40, y]}]


def example_nodes(number, examples):
    """Spread evenly across the page."""
    gap = (PAGE_WIDTH - sum(example_width(words) for words, _, _ in examples)) / (len(examples) + 1)
    left = gap
    for index, (words, caption, color) in enumerate(examples, 1):
        x = round(left + example_width(words) / 2)
        yield {"type": "sprite", "image": f"kw_rules/Rummy/example_{number}_{index}.png", "pos": [x, 148]}
        yield {"style": "body", "font": "semibold", "text": caption, "textColor": color, "pos": [x, 44]}
        left += example_width(words) + gap


def page(number, rules, examples):
    well = {"style": "well", "size": ["100%", 256], "pos": ["50%", 128], "children": list(example_nodes(number, examples))}
    return {"name": f"panel_{number}", "size": [PAGE_WIDTH, 416], "pos": ["50%", 240], "visible": number == 1,
            "children": [*(node for row, rule in enumerate(rules) for node in rule_line(row, rule)), well]}


def tab(number, caption):
    mark = {"type": "panel", "name": "selectedStatus", "size": ["100%", "100%"], "z": 1,
            "skin": {"fill": ["#FFE49A", "#D99A2B"], "radius": 12},
            "children": [{"style": "heading", "text": caption, "fontSize": 20, "textColor": "#3A2406"}]}
    return {"style": "tab", "name": f"btn_{number}", "text": caption, "fontSize": 20, "size": [TAB_WIDTH, 56],
            "pos": [4 + TAB_WIDTH * (number - 0.5), "50%"], "children": [mark]}


def sources():
    tabs, pages = [], []
    for number, (caption, rules, examples) in enumerate(PAGES, 1):
        tabs.append(tab(number, caption))
        pages.append(page(number, rules, examples))
        for index, (words, _, _) in enumerate(examples, 1):
            yield f"example_{number}_{index}.svg", draw_example(words)

    panel = {"style": "popup", "name": "contentBg", "size": [PAGE_WIDTH + 64, 640], "children": [
        {"style": "popupTitle", "text": "How to Play Rummy"},
        {"style": "popupRule", "size": [PAGE_WIDTH, 2]},
        {"style": "closeButton", "name": "btnClose"},
        {"style": "tabBar", "name": "panelTabs", "size": [PAGE_WIDTH, 64], "pos": ["50%", "100%-136"], "children": tabs},
        *pages]}
    yield "RummyRulesLayer.layout.json", {"children": [{"style": "mask", "name": "bg", "children": [panel]}]}
