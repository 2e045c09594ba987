#!/usr/bin/env python3
"""JOX's flight rules, as we decided them, over an independent exact arithmetic.

What it shares with the game is the rules: the same steps in the same order, the same
constants, the same judgements, including the choices we made where the game's design left
room (the touchdown judged on the previous step's position, New ending a climb, ...). What it
does not share is the arithmetic: every number here is an exact fraction, and the hardware
arithmetic the game relies on is emulated explicitly, so a fault in the game's use of the
x87 unit, of single precision or of rounding shows as a difference:

- every operation of a real expression is rounded to a 64-bit significand, nearest-even (the
  x87 unit in extended precision);
- every store into one of the five flight variables is rounded to a 24-bit significand,
  nearest-even, with single precision's subnormal quantum and overflow;
- pixel positions and fuel are rounded to the nearest integer, halves to even, from the
  extended value before any narrowing.

Usage: model.py [SCRIPT] prints what jox-replay should print for the script.
"""

import json
import sys
from fractions import Fraction

ZERO = Fraction(0)


def _round_significand(x, bits, min_quantum_exp=None):
    """x rounded to `bits` significant bits, nearest with ties to even."""
    if x == 0:
        return ZERO
    negative = x < 0
    n, d = abs(x.numerator), x.denominator
    e = n.bit_length() - d.bit_length()  # 2^e <= |x| < 2^(e+1) after the fix-up below
    if (n << -e if e < 0 else n) < (d if e < 0 else d << e):
        e -= 1
    q = e - (bits - 1)  # exponent of the last kept bit
    if min_quantum_exp is not None and q < min_quantum_exp:
        q = min_quantum_exp
    if q >= 0:
        m, r = divmod(n, d << q)
        den = d << q
    else:
        m, r = divmod(n << -q, d)
        den = d
    if 2 * r > den or (2 * r == den and m & 1):
        m += 1
    value = Fraction(m << q) if q >= 0 else Fraction(m, 1 << -q)
    return -value if negative else value


def ext(x):
    """One x87 operation's result: 64-bit significand. Our magnitudes stay far inside the
    extended exponent range, so neither its subnormals nor its overflow can occur."""
    return _round_significand(x, 64)


FLOAT_MAX_EXCLUSIVE = Fraction(2**128)


def single(x):
    """A store into a float variable: 24-bit significand, quantum 2^-149 for subnormals."""
    r = _round_significand(x, 24, -149)
    if abs(r) >= FLOAT_MAX_EXCLUSIVE:
        # Rounding to nearest sends it to infinity, which a flight never reaches.
        raise OverflowError("single-precision overflow")
    return r


def round_half_even(x):
    return round(x)  # Fraction.__round__ rounds exact halves to the even neighbour


def add(a, b):
    return ext(a + b)


def sub(a, b):
    return ext(a - b)


def mul(a, b):
    return ext(a * b)


def div(a, b):
    return ext(a / b)


# The literal 0.00001 as the extended number nearest to it.
STEP = ext(Fraction(1, 100000))
GRAVITY = Fraction(5)
FUEL_FACTOR = Fraction(10)
FLAME_OFFSET = Fraction(30)
DOT = Fraction(10)

PIC_TOP = 7
PIC_HEIGHT = 440
PICRED_HEIGHT = 440
GROUND = 400
FALL_BACK = 403
FUEL_WARNING = 200
FUEL_MAX = 2000

CRASH = "   Dommages irréparables constatés... Retour impossible... C'est un crash..."
HEAVY = "   Gros dégâts constatés. Le retour s'avère problématique..."
SUCCESS = "   Alunissage réussi! Tout les paramètres sont a peu près nominaux. Roger..."
RESCUE = "   Vous êtes sauvé: le module de commande est sur le point de vous recueillir..."
TAKEOFF_CRASH = ("   Dommages irréparables constatés... Même si vous ne pouvez probablement plus "
                 "lire ce message...")
TAKEOFF_DAMAGE = "   Gros dégâts constatés. Il va falloir beaucoup marcher..."
BACK_ALREADY = "   Déjà de retour?"


def format_one_decimal(x, separator="."):
    """The read-out's number: 18 significant digits first, then cut after the first decimal,
    a second decimal of 5 or more raising the magnitude; no sign on a shown zero."""
    x = Fraction(x)
    negative = x < 0
    a = abs(x)
    tenths = 0
    if a != 0:
        # k with 10^k <= a < 10^(k+1)
        k = len(str(a.numerator)) - len(str(a.denominator))
        while Fraction(10) ** k > a:
            k -= 1
        while Fraction(10) ** (k + 1) <= a:
            k += 1
        scaled = a * Fraction(10) ** (17 - k)  # 18 digits before the point
        digits = int(scaled)
        if scaled - digits >= Fraction(1, 2):  # ties away from zero
            digits += 1
        # digits * 10^(k-17) is the 18-digit value; keep its hundredths, dropping the rest
        shift = k - 15
        hundredths = digits * 10**shift if shift >= 0 else digits // 10 ** (-shift)
        tenths = hundredths // 10 + (1 if hundredths % 10 >= 5 else 0)
    text = f"{tenths // 10}{separator}{tenths % 10}"
    return "-" + text if negative and tenths != 0 else text


def hex_float(x):
    """C's "%a" of the value widened to double, as glibc writes it."""
    f = float(x)  # a single-precision value is exact in a double
    assert Fraction(f) == x
    if f == 0:
        return "0x0p+0"
    text = f.hex()  # e.g. '-0x1.4000000000000p+2'
    mantissa, exponent = text.split("p")
    if "." in mantissa:
        mantissa = mantissa.rstrip("0").rstrip(".")
    return f"{mantissa}p{exponent}"


class Flight:
    """The flight state and the controls it touches, with the game's handlers."""

    def __init__(self):
        # The window as it is built, before its creation handler runs.
        self.dt = ZERO
        self.vitesse = ZERO
        self.ypos = ZERO
        self.repere = ZERO
        self.poussee = ZERO
        self.jox_top = 14
        self.jox_visible = True
        self.jox_picture = "jox"
        self.module_top = 401
        self.module_visible = True
        self.base_visible = True
        self.flam1_top = 45
        self.flam1_visible = True
        self.lux_top = 9
        self.nuage_visible = True
        self.limite_height = 98
        self.fuel = FUEL_MAX
        self.dial = "yellow"
        self.slider = 9
        self.engine = False
        self.label1 = "V"
        self.rapport = ""
        self.comdecoll = False
        self.timer1 = True
        self.timer3 = False
        self.timer4 = False
        self.dot = None  # the dot drawn by the latest handler, if any

    # -- controls -------------------------------------------------------------------------

    def set_fuel(self, value):
        self.fuel = max(0, min(FUEL_MAX, value))

    def onpowchange(self):
        self.poussee = single(div(Fraction(10 - self.slider), Fraction(10)))

    def move_slider(self, position):
        if position != self.slider:
            self.slider = position
            self.onpowchange()

    def draw_dot(self):
        self.dot = (round_half_even(self.repere), round_half_even(add(self.repere, DOT)))

    # -- reset and New --------------------------------------------------------------------

    def form_create(self):
        self.limite_height = round_half_even(div(Fraction(PICRED_HEIGHT * 2), Fraction(5)))
        self.ypos = ZERO
        self.flam1_visible = False
        self.repere = ZERO
        self.vitesse = single(Fraction(5))
        self.poussee = single(div(Fraction(10 - self.slider), Fraction(10)))
        self.dt = ZERO
        self.nuage_visible = False
        self.set_fuel(FUEL_MAX)
        self.move_slider(9)
        self.jox_picture = "jox"

    def comnew_click(self):
        self.dial = "yellow"
        self.module_visible = False
        self.base_visible = False
        self.jox_visible = True
        self.engine = False
        self.form_create()
        self.timer1 = True
        self.jox_top = round_half_even(self.ypos)
        self.rapport = ""
        self.draw_dot()  # drawn and wiped at once with the old trail
        # A take-off never runs beside a descent, and none starts in mid-air.
        self.timer4 = False
        self.comdecoll = False

    # -- descent --------------------------------------------------------------------------

    def burn(self):
        self.set_fuel(round_half_even(sub(Fraction(self.fuel), mul(self.poussee, FUEL_FACTOR))))

    def timer1_timer(self):
        self.dt = single(add(self.dt, STEP))
        if self.engine and self.fuel > 0:
            self.burn()
        if self.fuel < FUEL_WARNING:
            self.dial = "red"
        self.chute()

    def move(self, burning):
        """Steps 2 to 10, shared by the descent and the take-off; returns the craft's top."""
        if burning:
            self.vitesse = single(sub(self.vitesse, self.poussee))
            self.flam1_visible = True
        else:
            self.flam1_visible = False
        self.vitesse = single(add(mul(GRAVITY, self.dt), self.vitesse))
        self.ypos = single(add(mul(self.vitesse, self.dt), self.ypos))
        self.repere = single(div(add(Fraction(PIC_HEIGHT * 4), self.ypos), Fraction(5)))
        top = round_half_even(add(Fraction(PIC_TOP), self.ypos))
        self.draw_dot()
        self.flam1_top = round_half_even(add(add(self.ypos, FLAME_OFFSET), Fraction(PIC_TOP)))
        self.lux_top = round_half_even(add(Fraction(PIC_TOP), self.ypos))
        self.label1 = "V: " + format_one_decimal(self.vitesse) + " m/s"
        return top

    def chute(self):
        if self.jox_top >= GROUND:
            self.touchdown()
            return
        self.jox_top = self.move(self.engine and self.fuel > 0)

    def touchdown(self):
        self.timer1 = False
        self.nuage_visible = True
        self.timer3 = True
        self.flam1_visible = False
        if self.vitesse > 10:
            self.rapport = CRASH
            self.jox_picture = "crash"
            self.comdecoll = False
        elif self.vitesse > 5:
            self.rapport = HEAVY
            self.comdecoll = True
        else:
            self.rapport = SUCCESS
            self.comdecoll = True

    # -- take-off -------------------------------------------------------------------------

    def comdecoll_click(self):
        if self.fuel == 0:
            return
        self.vitesse = single(Fraction(-20))
        self.dt = ZERO
        self.jox_visible = False
        self.module_visible = True
        self.base_visible = True
        self.nuage_visible = True
        self.engine = True
        self.move_slider(8)
        self.onpowchange()
        self.timer3 = True
        self.timer4 = True

    @staticmethod
    def rendezvous_line():
        return sub(div(Fraction(PICRED_HEIGHT * 2), Fraction(5)), Fraction(10))

    def timer4_timer(self):
        self.dt = single(add(self.dt, STEP))
        if self.fuel > 0:
            self.burn()
        if self.fuel < FUEL_WARNING:
            self.dial = "red"
        self.decollprog()

    def decollprog(self):
        r = self.rendezvous_line()
        if self.module_top < FALL_BACK and r < self.repere:
            self.module_top = self.move(self.fuel > 0)
            return
        self.timer4 = False
        if r > self.repere:
            self.rapport = RESCUE
            return
        if self.vitesse > 10:
            self.rapport = TAKEOFF_CRASH
            self.jox_picture = "crash"
            self.jox_visible = True
            self.module_visible = False
            self.comdecoll = False  # a wrecked craft cannot take off again
        elif self.vitesse > 5:
            self.rapport = TAKEOFF_DAMAGE
            self.comdecoll = True
        else:
            self.rapport = BACK_ALREADY
            self.comdecoll = True


KEYS = ["round", "timer", "dt", "vitesse", "ypos", "repere", "poussee", "fuel", "slider",
        "engine", "dial", "jox_top", "jox_visible", "jox_picture", "module_top",
        "module_visible", "base_visible", "flam1_top", "flam1_visible", "lux_top", "dot",
        "readout", "report", "takeoff_button"]


def state(round_number, timer, f, dot):
    """One output line as an ordered dict, in jox-replay's key order."""
    values = {
        "round": round_number,
        "timer": timer,
        "dt": hex_float(f.dt),
        "vitesse": hex_float(f.vitesse),
        "ypos": hex_float(f.ypos),
        "repere": hex_float(f.repere),
        "poussee": hex_float(f.poussee),
        "fuel": f.fuel,
        "slider": f.slider,
        "engine": f.engine,
        "dial": f.dial,
        "jox_top": f.jox_top,
        "jox_visible": f.jox_visible,
        "jox_picture": f.jox_picture,
        "module_top": f.module_top,
        "module_visible": f.module_visible,
        "base_visible": f.base_visible,
        "flam1_top": f.flam1_top,
        "flam1_visible": f.flam1_visible,
        "lux_top": f.lux_top,
        "dot": list(dot) if dot is not None else None,
        "readout": f.label1,
        "report": f.rapport,
        "takeoff_button": f.comdecoll,
    }
    return {k: values[k] for k in KEYS}


def line_text(entry):
    return json.dumps(entry, ensure_ascii=False)


class ScriptError(Exception):
    pass


def parse(text):
    """The commands of a valid script, as (verb, argument) pairs."""
    commands = []
    for number, raw in enumerate(text.split("\n"), start=1):
        words = raw.replace("\t", " ").split(" ")
        words = [w for w in words if w]
        if not words or words[0].startswith("#"):
            continue

        def integer(low, high):
            if len(words) != 2 or not words[1].lstrip("-").isdigit():
                raise ScriptError(f"line {number}: bad argument")
            value = int(words[1])
            if not low <= value <= high:
                raise ScriptError(f"line {number}: out of range")
            return value

        verb = words[0]
        if verb == "engine" and len(words) == 2 and words[1] in ("on", "off"):
            commands.append(("engine", words[1] == "on"))
        elif verb == "slider":
            commands.append(("slider", integer(0, 10)))
        elif verb == "run":
            commands.append(("run", integer(1, 10_000_000)))
        elif verb in ("new", "takeoff", "print") and len(words) == 1:
            commands.append((verb, None))
        else:
            raise ScriptError(f"line {number}: bad command")
    return commands


class Replay:
    """Plays commands against the model and collects jox-replay's lines as dicts."""

    def __init__(self):
        self.flight = Flight()
        self.flight.form_create()
        self.round = 0
        self.lines = []

    def tick(self, timer, handler):
        self.flight.dot = None
        handler()
        self.lines.append(state(self.round, timer, self.flight, self.flight.dot))

    def perform(self, verb, argument):
        f = self.flight
        if verb == "engine":
            f.engine = argument
        elif verb == "slider":
            f.move_slider(argument)
        elif verb == "new":
            f.comnew_click()
        elif verb == "takeoff":
            if f.comdecoll:
                f.comdecoll_click()
        elif verb == "print":
            self.lines.append(state(self.round, "none", f, None))
        elif verb == "run":
            for _ in range(argument):
                if not f.timer1 and not f.timer4:
                    self.round += argument - _  # idle rounds still count
                    break
                self.round += 1
                if f.timer1:
                    self.tick("descent", f.timer1_timer)
                if f.timer4:
                    self.tick("takeoff", f.timer4_timer)

    def play(self, text):
        for verb, argument in parse(text):
            self.perform(verb, argument)
        return self.lines


def main():
    text = open(sys.argv[1], encoding="utf-8").read() if len(sys.argv) > 1 else sys.stdin.read()
    for entry in Replay().play(text):
        print(line_text(entry))


if __name__ == "__main__":
    main()
