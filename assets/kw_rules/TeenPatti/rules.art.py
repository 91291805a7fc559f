"""The rules of Teen Patti as one scrolling page, with example hands."""

from artlib.examples import draw_example

WIDTH = 976
CARD_SCALE = 0.64
FADE, TOP_FADE = 48, 24

INTRO = ("Up to five players put the boot into the pot and are dealt three cards each, face down. They bet in turn. "
         "The last player left in the round, or the one with the better hand at the show, wins the pot.")

# Name, meaning, cards. The best comes first.
HANDS = [
    ("1. Set", "Three cards of one rank. Three aces are the best.", "As Ah Ac"),
    ("2. Pure Run", "Three cards in a row, all of one suit.", "9h 10h Jh"),
    ("3. Run", "Three cards in a row, of mixed suits.", "5c 6d 7s"),
    ("4. Color", "Three cards of one suit that are not in a row.", "3d 8d Kd"),
    ("5. Pair", "Two cards of one rank. The third card breaks a tie.", "Qs Qh 4c"),
    ("6. High Card", "None of the others. The highest card counts first.", "Ac 9d 5s"),
]
TIES = "Between two hands of one kind the higher cards win. The ace ranks highest and the two lowest."

MOVES = [
    ("Blind", "Bet without having looked at your cards: the current stake, or twice that to raise it."),
    ("See", "Look at your cards. For the rest of the round your bets are chaals."),
    ("Chaal", "The bet of a player who has seen: twice the blind stake, or four times to raise it."),
    ("Pack", "Give up the round. What you have bet stays in the pot."),
    ("Side Show", "Once you have both seen your cards, ask the player before you to compare hands. "
                  "If that player agrees, the lower hand is out of the round."),
    ("Show", "When only two players are left, either may pay for a show. The better hand takes the pot."),
]

LIMITS = [
    ("Boot", "What every player pays into the pot before the deal."),
    ("Max Blinds", "How many blind bets you may make in one round."),
    ("Chaal Limit", "The most that a single bet can be."),
    ("Pot Limit", "When the pot reaches this amount, the round ends and the remaining hands are compared."),
]

VARIANTS = [
    ("Joker", "Every hand holds a joker, which stands for any card. This hand is a set of kings.", "red* Ks Kd"),
    ("AK47", "All aces, kings, fours and sevens are wild. This hand is a pure run.", "4c* 8h 9h"),
]


def heading(words):
    return {"size": [WIDTH, 56], "children": [{"style": ["amount", "left"], "text": words, "fontSize": 26, "pos": [0, 22]}]}


def paragraph(words):
    return {"style": "body", "text": words, "size": [WIDTH, 0], "align": "left", "lineSpacing": 1.15}


def term(name, meaning):
    return {"style": "listRow", "size": [WIDTH, 72], "children": [
        {"style": ["heading", "left"], "text": name, "fontSize": 22, "pos": [24, "50%"]},
        {"style": ["muted", "left"], "text": meaning, "size": [WIDTH - 208, 64], "pos": [184, "50%"]}]}


def picture_name(words):
    return "hand_" + words.replace("*", "").replace(" ", "_")


def example(name, meaning, words):
    return {"style": "listRow", "size": [WIDTH / 2 - 4, 136], "children": [
        {"type": "sprite", "image": f"kw_rules/TeenPatti/{picture_name(words)}.png", "pos": [90, "50%"]},
        {"style": ["heading", "left"], "text": name, "pos": [184, 106]},
        {"style": ["muted", "left"], "text": meaning, "size": [284, 76], "valign": "top", "pos": [184, 48]}]}


def in_pairs(examples):
    for left, right in zip(examples[::2], examples[1::2]):
        yield {"size": [WIDTH, 136], "children": [{**example(*left), "pos": ["25%-2", "50%"]},
                                                  {**example(*right), "pos": ["75%+2", "50%"]}]}


def sources():
    for _, _, words in HANDS + VARIANTS:
        yield picture_name(words) + ".svg", draw_example(words, CARD_SCALE)

    page = [{"size": [WIDTH, TOP_FADE - 8]}, paragraph(INTRO),
            heading("Hands, from best to worst"), *in_pairs(HANDS), paragraph(TIES),
            heading("Your moves"), *(term(*move) for move in MOVES),
            heading("Table limits"), *(term(*limit) for limit in LIMITS),
            heading("Variants"), *in_pairs(VARIANTS),
            # Room for the first and last rows to clear the fades.
            {"size": [WIDTH, FADE - 8]}]
    panel = {"style": "popup", "name": "contentBg", "size": [WIDTH + 80, 656], "children": [
        {"style": "popupTitle", "text": "How to Play Teen Patti"},
        {"style": "popupRule"},
        {"style": "closeButton", "name": "btnClose"},
        {"type": "listView", "name": "listview", "size": [WIDTH, 528], "pos": ["50%", 288], "gap": 8, "scrollBar": False,
         "children": page},
        # The page fades out at its edges, so that a cut line reads as more to scroll to.
        {"type": "panel", "size": [WIDTH, TOP_FADE], "anchor": [0.5, 1], "pos": ["50%", 552],
         "skin": {"fill": ["#2E1D63", "#2D1D6100"]}},
        {"type": "panel", "size": [WIDTH, FADE], "anchor": [0.5, 0], "pos": ["50%", 24],
         "skin": {"fill": ["#1E124500", "#1D1142"]}}]}
    yield "TeenPattiRulesLayer.layout.json", {"children": [{"style": "mask", "name": "bg", "children": [panel]}]}
