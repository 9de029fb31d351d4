#!/usr/bin/env python3
"""Draws the program's pictures into ui/skin/images/ and writes their list
(images.qrc) for the resource compiler.

    scripts/dessiner-images.py

Every picture is drawn here from shapes (polygons, circles, strokes), on a
grid four times finer than the pixels, so that edges are smooth. Pictures
that follow the skin are drawn in the grey colour set (GRIS): the program
moves those colours to the skin's colour set when it loads them as skin
pictures. Run it again after changing a drawing; the PNG files are kept in
the repository.
"""

import math
import os
import struct
import sys
import zlib

FIN = 4  # sub-pixels a pixel, each way

# The grey colour set, lightest (0) to darkest (6).
GRIS = ["#F2F2F2", "#D9D9D9", "#CCCCCC", "#B3B3B3", "#999999", "#737373", "#4D4D4D"]


def couleur(c, alpha=1.0):
    if callable(c):
        return c
    if isinstance(c, str):
        c = c.lstrip("#")
        r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
        return (r, g, b, alpha)
    return c


# --- Shapes: lists of polygons (lists of points), filled by the nonzero rule.

def aire(p):
    return sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1]
               for i in range(len(p))) / 2


def plein(p):
    """The polygon turning the way that fills."""
    return p if aire(p) >= 0 else list(reversed(p))


def trou(p):
    """The polygon turning the way that cuts out."""
    return p if aire(p) < 0 else list(reversed(p))


def rect(x, y, l, h):
    return [plein([(x, y), (x + l, y), (x + l, y + h), (x, y + h)])]


def ellipse(cx, cy, rx, ry, n=48):
    return [plein([(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n))
                   for i in range(n)])]


def cercle(cx, cy, r, n=48):
    return ellipse(cx, cy, r, r, n)


def anneau(cx, cy, r, ri, n=48):
    return cercle(cx, cy, r, n) + [trou(cercle(cx, cy, ri, n)[0])]


def arrondi(x, y, l, h, r, n=8):
    r = min(r, l / 2, h / 2)
    pts = []
    for (ox, oy, a0) in ((x + l - r, y + r, -90), (x + l - r, y + h - r, 0), (x + r, y + h - r, 90),
                         (x + r, y + r, 180)):
        for i in range(n + 1):
            a = math.radians(a0 + 90 * i / n)
            pts.append((ox + r * math.cos(a), oy + r * math.sin(a)))
    return [plein(pts)]


def poly(*points):
    return [plein(list(points))]


def arc(cx, cy, r, a0, a1, n=24):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def trait(points, epaisseur, ferme=False, bouts=True):
    """A line through the points, with round joins and ends."""
    e = epaisseur / 2
    formes = []
    pts = list(points) + ([points[0]] if ferme else [])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d = math.hypot(x1 - x0, y1 - y0) or 1
        nx, ny = -(y1 - y0) / d * e, (x1 - x0) / d * e
        formes.append(plein([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                             (x0 - nx, y0 - ny)]))
    for i, (x, y) in enumerate(pts):
        if bouts or 0 < i < len(pts) - 1:
            formes += cercle(x, y, e, 16)
    return formes


def decaler(formes, dx, dy, echelle=1.0):
    return [[(x * echelle + dx, y * echelle + dy) for (x, y) in p] for p in formes]


# --- The canvas.

class Toile:
    def __init__(self, l, h, fond=None):
        self.l, self.h = l, h
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(l * h)]  # premultiplied
        if fond:
            self.remplir(rect(0, 0, l, h), fond)

    def couverture(self, formes):
        """The share of each pixel the shape covers, 0 to FIN * FIN."""
        comptes = {}
        aretes = []
        for p in formes:
            for i in range(len(p)):
                (x0, y0), (x1, y1) = p[i], p[(i + 1) % len(p)]
                if y0 != y1:
                    aretes.append((x0, y0, x1, y1))
        if not aretes:
            return comptes
        ymin = max(0, int(min(min(a[1], a[3]) for a in aretes) * FIN))
        ymax = min(self.h * FIN, int(max(max(a[1], a[3]) for a in aretes) * FIN) + 1)
        for sy in range(ymin, ymax):
            y = (sy + 0.5) / FIN
            croisements = []
            for (x0, y0, x1, y1) in aretes:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    x = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
                    croisements.append((x, 1 if y1 > y0 else -1))
            croisements.sort()
            enroulement = 0
            for i, (x, sens) in enumerate(croisements):
                avant = enroulement
                enroulement += sens
                if avant == 0 and enroulement != 0:
                    debut = x
                elif avant != 0 and enroulement == 0:
                    sx0 = max(0, int(math.ceil(debut * FIN - 0.5)))
                    sx1 = min(self.l * FIN, int(math.ceil(x * FIN - 0.5)))
                    py = sy // FIN
                    for sx in range(sx0, sx1):
                        k = py * self.l + sx // FIN
                        comptes[k] = comptes.get(k, 0) + 1
        return comptes

    def remplir(self, formes, c, alpha=1.0):
        c = couleur(c, alpha)
        for k, n in self.couverture(formes).items():
            x, y = k % self.l, k // self.l
            r, g, b, a = c(x + 0.5, y + 0.5) if callable(c) else c
            a *= min(n, FIN * FIN) / (FIN * FIN)
            p = self.px[k]
            p[0] = r * a + p[0] * (1 - a)
            p[1] = g * a + p[1] * (1 - a)
            p[2] = b * a + p[2] * (1 - a)
            p[3] = a + p[3] * (1 - a)

    def trait(self, points, epaisseur, c, ferme=False, alpha=1.0):
        self.remplir(trait(points, epaisseur, ferme), c, alpha)

    def png(self):
        lignes = bytearray()  # grown in place: a large picture takes linear time
        for y in range(self.h):
            lignes += b"\x00"
            for x in range(self.l):
                r, g, b, a = self.px[y * self.l + x]
                if a > 0:
                    r, g, b = r / a, g / a, b / a
                lignes += bytes((round(min(255, r)), round(min(255, g)), round(min(255, b)),
                                 round(min(1, a) * 255)))

        def bloc(genre, donnees):
            return (struct.pack(">I", len(donnees)) + genre + donnees +
                    struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))

        return (b"\x89PNG\r\n\x1a\n" +
                bloc(b"IHDR", struct.pack(">IIBBBBB", self.l, self.h, 8, 6, 0, 0, 0)) +
                bloc(b"IDAT", zlib.compress(bytes(lignes), 9)) + bloc(b"IEND", b""))


IMAGES = {}


def image(nom, l=16, h=16):
    def enregistrer(dessin):
        IMAGES[nom] = (l, h, dessin)
        return dessin
    return enregistrer


def degrade(c0, c1, y0, y1):
    a, b = couleur(c0), couleur(c1)

    def f(x, y):
        t = min(1, max(0, (y - y0) / ((y1 - y0) or 1)))
        return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))
    return f


# --- Shared drawings.

VERT, VERT_FONCE = "#3DA646", "#1F7A2A"
ROUGE, ROUGE_FONCE = "#E0393E", "#A31D22"
ORANGE, JAUNE, BLEU, BLEU_CLAIR = "#F08C1E", "#F2C230", "#2F6FC9", "#7DB7F0"
VIOLET, MAGENTA, ROSE, MARRON = "#8A4FC2", "#D13FB5", "#F08FB4", "#8A5A32"


def coche(t, c, epaisseur=2.6, echelle=1.0, dx=0.0, dy=0.0):
    t.trait([(dx + 3 * echelle, dy + 8.5 * echelle), (dx + 6.5 * echelle, dy + 12 * echelle),
             (dx + 13 * echelle, dy + 4 * echelle)], epaisseur * echelle, c)


def croix(t, c, marge=3.5, epaisseur=2.6, taille=16):
    t.trait([(marge, marge), (taille - marge, taille - marge)], epaisseur, c)
    t.trait([(taille - marge, marge), (marge, taille - marge)], epaisseur, c)


def verrou(t, c, fonce, e=1.0, barre=False):
    """A padlock in a box of 16 x 16 scaled by e."""
    t.trait(arc(8 * e, 7 * e, 3.2 * e, 180, 360) + [(11.2 * e, 8 * e)], 1.8 * e, GRIS[5])
    t.trait([(4.8 * e, 8 * e), (4.8 * e, 7 * e)], 1.8 * e, GRIS[5])
    t.remplir(arrondi(2.5 * e, 7.5 * e, 11 * e, 7.5 * e, 1.5 * e), c)
    t.remplir(arrondi(2.5 * e, 7.5 * e, 11 * e, 2 * e, 1 * e), "#FFFFFF", 0.3)
    t.remplir(cercle(8 * e, 10.8 * e, 1.2 * e), fonce)
    if barre:
        t.trait([(2, 14), (14, 2)], 1.6, GRIS[6])


def personne(t, c, dx=0.0, dy=0.0, e=1.0):
    t.remplir(cercle(dx + 8 * e, dy + 4.5 * e, 2.8 * e), c)
    t.remplir(arrondi(dx + 3.5 * e, dy + 8 * e, 9 * e, 7 * e, 3.5 * e), c)


def pinceau(t, c):
    t.trait([(14.5, 1.5), (8.5, 7.5)], 2.6, MARRON)
    t.trait([(8.5, 7.5), (7, 9)], 3.2, GRIS[4])
    t.remplir(poly((5.2, 8.2), (7.8, 10.8), (4, 14.5), (1.5, 14.5), (1.5, 12)), c)


def fiche(t, fond, ligne, x=2.5, y=1.5, l=11, h=13):
    t.remplir(arrondi(x, y, l, h, 1.2), ligne)
    t.remplir(arrondi(x + 1, y + 1, l - 2, h - 2, 0.6), fond)
    for i in range(3):
        t.remplir(rect(x + 2.5, y + 3 + i * 3, l - 5, 1.2), ligne)


def enveloppe(t, fond="#FFFFFF", bord=GRIS[5], x=1.5, y=3.5, l=13, h=9):
    t.remplir(rect(x, y, l, h), bord)
    t.remplir(rect(x + 1, y + 1, l - 2, h - 2), fond)
    t.trait([(x + 1, y + 1), (x + l / 2, y + h / 2 + 1), (x + l - 1, y + 1)], 1.1, bord)


def fleche(t, c, points, epaisseur=2.0, pointe=3.5):
    t.trait(points, epaisseur, c)
    (x0, y0), (x1, y1) = points[-2], points[-1]
    d = math.hypot(x1 - x0, y1 - y0) or 1
    ux, uy = (x1 - x0) / d, (y1 - y0) / d
    t.remplir(poly((x1 + ux * pointe * 0.6, y1 + uy * pointe * 0.6),
                   (x1 - ux * pointe - uy * pointe, y1 - uy * pointe + ux * pointe),
                   (x1 - ux * pointe + uy * pointe, y1 - uy * pointe - ux * pointe)), c)


def dossier(t, c="#F2C14E", bord="#C9962A"):
    t.remplir(poly((1.5, 4), (6, 4), (7.5, 5.5), (14.5, 5.5), (14.5, 13.5), (1.5, 13.5)), bord)
    t.remplir(poly((2.3, 6.5), (13.7, 6.5), (13.7, 12.7), (2.3, 12.7)), c)


def lignes_liste(t, c, marques=()):
    for i in range(4):
        y = 2.5 + i * 3.3
        t.remplir(rect(1.5, y, 13, 2.3), c if i not in marques else BLEU)


def carre_couleur(t, c, taille=16, rayon=2.5):
    t.remplir(arrondi(0.5, 0.5, taille - 1, taille - 1, rayon), c)
    t.remplir(arrondi(0.5, 0.5, taille - 1, (taille - 1) / 2, rayon), "#FFFFFF", 0.25)


# --- Marks and states.

@image("CocheVerte")
def _(t): coche(t, VERT)


@image("CocheGrise")
def _(t): coche(t, GRIS[4])


@image("CocheCroixRouge")
def _(t): croix(t, ROUGE)


def pastille_i_plus(t, c):
    t.remplir(arrondi(0.5, 0.5, 15, 15, 3), c)
    t.remplir(cercle(5, 4.2, 1.3), "#FFFFFF")
    t.remplir(rect(4, 6.5, 2, 6.5), "#FFFFFF")
    t.remplir(rect(8, 8.8, 6, 1.9), "#FFFFFF")
    t.remplir(rect(10.05, 6.75, 1.9, 6), "#FFFFFF")


@image("i+Vert")
def _(t): pastille_i_plus(t, VERT)


@image("i+Rouge")
def _(t): pastille_i_plus(t, ROUGE)


@image("LigneActive")
def _(t):
    t.remplir(cercle(8, 8, 6.5), VERT)
    coche(t, "#FFFFFF", 2.0, 0.7, 2.4, 2.6)


@image("LigneDesactive")
def _(t):
    t.remplir(cercle(8, 8, 6.5), GRIS[4])
    t.remplir(rect(4.5, 7, 7, 2), "#FFFFFF")


@image("BoutonLigneActive")
def _(t):
    for i in range(3):
        t.remplir(rect(6, 3 + i * 4, 9, 2), GRIS[5])
        t.remplir(cercle(3, 4 + i * 4, 1.8), VERT if i != 1 else GRIS[4])


@image("Trombone")
def _(t):
    t.trait([(10, 5)] + arc(8, 5, 2, 0, -180) + [(6, 12)] + arc(8.5, 12, 2.5, 180, 0) +
            [(11, 3.5)] + arc(8, 3.5, 3, 0, -180) + [(5, 10)], 1.2, GRIS[5], alpha=1.0)


@image("VerrouRouge")
def _(t): verrou(t, ROUGE, ROUGE_FONCE)


@image("VerrouVert")
def _(t): verrou(t, VERT, VERT_FONCE)


@image("VerrouRougePetit", 10, 10)
def _(t): verrou(t, ROUGE, ROUGE_FONCE, 10 / 16)


@image("VerrouVertPetit", 10, 10)
def _(t): verrou(t, VERT, VERT_FONCE, 10 / 16)


@image("VerrouRougeBarre")
def _(t): verrou(t, ROUGE, ROUGE_FONCE, barre=True)


@image("VerrouVertBarre")
def _(t): verrou(t, VERT, VERT_FONCE, barre=True)


@image("crayon")
def _(t):
    t.trait([(12.5, 3.5), (5, 11)], 3.6, JAUNE, alpha=1.0)
    t.trait([(14, 2), (12.5, 3.5)], 3.6, ROSE)
    t.remplir(poly((3.4, 9.6), (6.4, 12.6), (2, 14)), "#E8C9A0")
    t.remplir(poly((2.6, 12.2), (3.8, 13.4), (2, 14)), GRIS[6])


@image("EtatPlace")
def _(t):
    t.remplir(cercle(8, 8, 6.5), VERT)
    coche(t, "#FFFFFF", 2.0, 0.7, 2.4, 2.6)


@image("EtatNonPlace")
def _(t): t.remplir(anneau(8, 8, 6.5, 4.8), GRIS[4])


@image("EtatEnEchec")
def _(t):
    t.remplir(cercle(8, 8, 6.5), ROUGE)
    t.trait([(5.5, 5.5), (10.5, 10.5)], 1.8, "#FFFFFF")
    t.trait([(10.5, 5.5), (5.5, 10.5)], 1.8, "#FFFFFF")


@image("PointDExclamation")
def _(t):
    t.remplir(poly((8, 1.5), (15, 14.5), (1, 14.5)), JAUNE)
    t.remplir(poly((8, 1.5), (15, 14.5), (1, 14.5)) + [trou(poly((8, 3.8), (13.2, 13.4), (2.8, 13.4))[0])],
              "#B8860B")
    t.remplir(arrondi(7.1, 6, 1.8, 4.6, 0.8), GRIS[6])
    t.remplir(cercle(8, 12, 1), GRIS[6])


def ancre(t, e=1.0, c=GRIS[6]):
    t.remplir(anneau(8 * e, 3 * e, 1.8 * e, 1 * e), c)
    t.trait([(8 * e, 4.5 * e), (8 * e, 14 * e)], 1.4 * e, c)
    t.trait([(5 * e, 7 * e), (11 * e, 7 * e)], 1.4 * e, c)
    t.trait(arc(8 * e, 9 * e, 5 * e, 20, 160), 1.4 * e, c)


@image("AncreIcone")
def _(t): ancre(t, c=BLEU)


@image("AncrePourGrille", 10, 10)
def _(t): ancre(t, 10 / 16)


@image("PointBleu", 8, 8)
def _(t): t.remplir(cercle(4, 4, 3.2), BLEU)


def point_relief(t, c, clair):
    t.remplir(cercle(5, 5, 4.2), c)
    t.remplir(cercle(4, 3.8, 2), clair, 0.7)


@image("PointBleuEnRelief", 10, 10)
def _(t): point_relief(t, BLEU, BLEU_CLAIR)


@image("PointGrisEnRelief", 10, 10)
def _(t): point_relief(t, GRIS[5], GRIS[1])


@image("SiteSensAutorise")
def _(t):
    t.remplir(cercle(8, 8, 7), VERT)
    fleche(t, "#FFFFFF", [(3.5, 8), (10.5, 8)], 2.2, 3.2)


@image("SiteSensInterdit")
def _(t):
    t.remplir(cercle(8, 8, 7), ROUGE)
    t.remplir(rect(3.5, 6.8, 9, 2.4), "#FFFFFF")


# --- Courses.

@image("CoursPerso")
def _(t): personne(t, BLEU)


@image("CoursPersoMalPrecise")
def _(t): personne(t, ORANGE)


def parent_enfant(t, c):
    personne(t, c, -2.5, 0)
    personne(t, c, 5, 5, 0.65)


@image("CoursPersoFils")
def _(t): parent_enfant(t, BLEU)


@image("CoursPersoFilsMalPrecise")
def _(t): parent_enfant(t, ORANGE)


@image("CoursPrioritairePetit", 10, 10)
def _(t):
    pts = [(5 + (4.5 if i % 2 == 0 else 2) * math.cos(math.radians(-90 + 36 * i)),
            5.3 + (4.5 if i % 2 == 0 else 2) * math.sin(math.radians(-90 + 36 * i))) for i in range(10)]
    t.remplir(poly(*pts), ROUGE)


@image("CoursVariable")
def _(t):
    fleche(t, BLEU, [(8, 8), (14, 8)], 1.8, 3)
    fleche(t, BLEU, [(8, 8), (2, 8)], 1.8, 3)


@image("CoursFixe")
def _(t):
    t.remplir(cercle(8, 5, 3.5), ROUGE)
    t.remplir(cercle(7, 4, 1.2), "#FFFFFF", 0.6)
    t.trait([(8, 8.5), (8, 14.5)], 1.4, GRIS[6])


def co_enseignement(t, c1, c2):
    personne(t, c1, -2.5, 0, 0.85)
    personne(t, c2, 3, 1.5, 0.85)


@image("CoursCoEnseignement")
def _(t): co_enseignement(t, BLEU, VERT)


@image("CoursCoEnseignementSelection")
def _(t): co_enseignement(t, "#FFFFFF", "#D8F5DA")


@image("FicheCours")
def _(t): fiche(t, "#FFFFFF", BLEU)


for nom, c in (("Violet", VIOLET), ("Jaune", JAUNE), ("Marron", MARRON), ("Orange", ORANGE),
               ("Rose", ROSE), ("Rouge", ROUGE), ("Vert", VERT), ("BleuClair", BLEU_CLAIR)):
    image("DiagFicheCours" + nom, 14, 14)(lambda t, c=c: carre_couleur(t, c, 14, 2))


for n in (1, 2, 3):
    def echec(t, n=n):
        for i in range(n):
            fiche(t, "#FFFFFF", GRIS[5], 1.5 + i * 2, 1.5 + (n - 1 - i) * 2, 10, 11)
        t.remplir(cercle(12.5, 12.5, 3.2), ROUGE)
        t.remplir(rect(11.9, 10.6, 1.2, 2.4), "#FFFFFF")
        t.remplir(rect(11.9, 13.6, 1.2, 1.1), "#FFFFFF")
    image("DiagCoursEchec%dFiche%s" % (n, "s" if n > 1 else ""))(echec)


# --- Meetings, absences, services.

NIVEAUX = {"Facultative": "#BEE8BE", "Souhaitee": "#FFE98A", "Prioritaire": "#FFB3A3"}

for nom, c in NIVEAUX.items():
    image("Rencontre" + nom)(lambda t, c=c: carre_couleur(t, c))

for a, ca in NIVEAUX.items():
    for b, cb in NIVEAUX.items():
        def paire(t, ca=ca, cb=cb):
            t.remplir(arrondi(0.5, 0.5, 15, 15, 2.5), GRIS[5])
            t.remplir(poly((1.5, 1.5), (14.5, 1.5), (1.5, 14.5)), ca)
            t.remplir(poly((14.5, 1.5), (14.5, 14.5), (1.5, 14.5)), cb)
        image("Rencontre" + a + b)(paire)


@image("AbsProfMotifAdministratif")
def _(t): carre_couleur(t, "#3461B5")


@image("AbsProfMotifPersonnel")
def _(t): carre_couleur(t, "#9A45A8")


@image("AbsProfRemplacementRNoir")
def _(t):
    t.trait([(4.5, 14), (4.5, 2.5), (8.5, 2.5)] + arc(8.5, 5.75, 3.25, -90, 90) + [(4.5, 9)],
            2.2, "#000000")
    t.trait([(8, 9), (12, 14)], 2.2, "#000000")


for nom, c in (("Rouge", ROUGE), ("Orange", ORANGE), ("Vert", VERT), ("Bleu", BLEU),
               ("BleuClair", BLEU_CLAIR), ("Magenta", MAGENTA), ("Violet", VIOLET)):
    image("Pinceau" + nom)(lambda t, c=c: pinceau(t, c))


def maillon(t, c):
    t.remplir(arrondi(1.5, 4.5, 8, 6, 3) + [trou(arrondi(3, 6, 5, 3, 1.5)[0])], c)
    t.remplir(arrondi(6.5, 5.5, 8, 6, 3) + [trou(arrondi(8, 7, 5, 3, 1.5)[0])], c)


@image("LienEntrePartie")
def _(t): maillon(t, GRIS[5])


@image("LienEntrePartieSelction")
def _(t): maillon(t, "#FFFFFF")


@image("PartieHorsEnseignement")
def _(t):
    # An open book, barred: a part that has no teaching.
    t.remplir(poly((1.5, 4.5), (7.5, 5.5), (7.5, 14), (1.5, 13)), BLEU_CLAIR)
    t.remplir(poly((8.5, 5.5), (14.5, 4.5), (14.5, 13), (8.5, 14)), BLEU_CLAIR)
    t.trait([(1.5, 4.5), (7.5, 5.5), (7.5, 14), (1.5, 13)], 1.0, BLEU, ferme=True)
    t.trait([(8.5, 5.5), (14.5, 4.5), (14.5, 13), (8.5, 14)], 1.0, BLEU, ferme=True)
    t.trait([(2.5, 2.5), (13.5, 15)], 2.2, ROUGE)


@image("BONHOMME")
def _(t): personne(t, GRIS[5])


@image("MonsieurFiche")
def _(t):
    fiche(t, "#FFFFFF", GRIS[4], 5, 3, 10, 12)
    personne(t, BLEU, -3, 1, 0.75)


@image("ModifEnMultiSelection")
def _(t):
    for i in range(3):
        t.remplir(rect(1.5, 3 + i * 4, 9, 2.5), BLEU if i == 1 else GRIS[4])
    t.trait([(14.5, 4.5), (9, 10)], 2.6, JAUNE)
    t.remplir(poly((8, 9), (10, 11), (7, 12)), GRIS[6])


@image("PaletteDesCouleurs")
def _(t):
    t.remplir(ellipse(8, 8.5, 7, 6) + [trou(cercle(10.5, 11.5, 1.5)[0])], "#E8D2A8")
    for (x, y, c) in ((4.5, 7, ROUGE), (7.5, 4.8, JAUNE), (11, 5.5, VERT), (12.5, 8.5, BLEU),
                      (5, 10.5, VIOLET)):
        t.remplir(cercle(x, y, 1.4), c)


@image("Enveloppe")
def _(t): enveloppe(t)


@image("EnvoiCourrier")
def _(t):
    enveloppe(t, x=1, y=4, l=11, h=8)
    fleche(t, VERT, [(9, 13), (14.5, 13)], 1.6, 2.4)


@image("SystemeEnvoiCourrier")
def _(t):
    enveloppe(t, "#FFF6D5", "#B08A2E", 1, 3, 12, 9)
    fleche(t, BLEU, [(10, 13.5), (15, 13.5)], 1.6, 2.4)


# --- Lists, grids, displays.

@image("AfficherCoursSelection")
def _(t): lignes_liste(t, GRIS[3], marques=(1, 2))


@image("AfficherCoursTous")
def _(t): lignes_liste(t, BLEU)


@image("AffichageListe")
def _(t): lignes_liste(t, GRIS[5])


def grille(t, cases=()):
    t.remplir(rect(1.5, 1.5, 13, 13), GRIS[5])
    for i in range(3):
        for j in range(3):
            c = cases[(i, j)] if (i, j) in cases else "#FFFFFF"
            t.remplir(rect(2.5 + i * 4, 2.5 + j * 4, 3.2, 3.2), c)


@image("AffichageContrainteRessource")
def _(t): grille(t, {(0, 0): ROUGE, (1, 2): ROUGE, (2, 1): ORANGE})


@image("AffichageEmploiDuTemps")
def _(t): grille(t, {(0, 1): BLEU, (1, 0): VERT, (2, 2): JAUNE, (1, 1): BLEU})


@image("AffichagePlanning")
def _(t):
    t.remplir(rect(1.5, 1.5, 13, 13), GRIS[1])
    for i, (x, l, c) in enumerate(((2.5, 7, BLEU), (5, 8, VERT), (3.5, 5, ORANGE))):
        t.remplir(rect(x, 3 + i * 4, l, 2.6), c)


@image("AffichageRechercheSalle")
def _(t):
    t.remplir(rect(2.5, 1.5, 8, 13), MARRON)
    t.remplir(cercle(8.8, 8.5, 0.8), JAUNE)
    t.remplir(anneau(10.5, 10.5, 3.6, 2.4), GRIS[6])
    t.trait([(13, 13), (15, 15)], 1.8, GRIS[6])


@image("FlecheVersLeHautPourListe", 12, 12)
def _(t): t.remplir(poly((6, 3), (10.5, 8.5), (1.5, 8.5)), GRIS[6])


@image("FlecheVersLeBasPourListe", 12, 12)
def _(t): t.remplir(poly((1.5, 3.5), (10.5, 3.5), (6, 9)), GRIS[6])


@image("DeployerPourLigne", 12, 12)
def _(t):
    t.remplir(rect(1.5, 1.5, 9, 9), GRIS[5])
    t.remplir(rect(2.5, 2.5, 7, 7), "#FFFFFF")
    t.remplir(rect(3.5, 5.4, 5, 1.2), GRIS[6])
    t.remplir(rect(5.4, 3.5, 1.2, 5), GRIS[6])


@image("DeployerPourLigneSelection", 12, 12)
def _(t):
    t.remplir(rect(1.5, 1.5, 9, 9), "#FFFFFF")
    t.remplir(rect(2.5, 2.5, 7, 7), BLEU)
    t.remplir(rect(3.5, 5.4, 5, 1.2), "#FFFFFF")
    t.remplir(rect(5.4, 3.5, 1.2, 5), "#FFFFFF")


@image("DeployerPourListe")
def _(t):
    for y in (3.5, 8.5):
        t.trait([(3.5, y), (8, y + 4), (12.5, y)], 2, GRIS[6])


@image("DeployerDetailLigne", 12, 12)
def _(t): t.remplir(poly((3.5, 2), (9, 6), (3.5, 10)), GRIS[5])


@image("BtnPleinEcranOuvrir")
def _(t):
    t.remplir(rect(1.5, 1.5, 13, 13) + [trou(rect(3, 3, 10, 10)[0])], GRIS[5])
    fleche(t, BLEU, [(6, 10), (11, 5)], 1.6, 2.6)


@image("BtnPleinEcranFermer")
def _(t):
    t.remplir(rect(1.5, 1.5, 13, 13) + [trou(rect(3, 3, 10, 10)[0])], GRIS[5])
    fleche(t, BLEU, [(11, 5), (6, 10)], 1.6, 2.6)


@image("CumulSans")
def _(t):
    for i in range(3):
        t.remplir(rect(2, 3 + i * 4, 12, 2), GRIS[5])
    t.trait([(2.5, 14), (13.5, 2)], 1.6, GRIS[6])


@image("SystemeDossierParent")
def _(t):
    dossier(t)
    fleche(t, VERT_FONCE, [(8, 12), (8, 7.5)], 1.6, 2.4)


@image("SystemeDernierDossierVisite")
def _(t):
    dossier(t)
    fleche(t, BLEU, [(11.5, 9.5), (5.5, 9.5)], 1.6, 2.4)


@image("SystemeAffichageListe")
def _(t):
    for i in range(4):
        t.remplir(rect(1.5, 2.5 + i * 3.3, 2.3, 2.3), BLEU)
        t.remplir(rect(5, 2.9 + i * 3.3, 9.5, 1.5), GRIS[5])


@image("CorrecteurOrthographe")
def _(t):
    for i, l in enumerate((12, 9, 11)):
        t.remplir(rect(1.5, 2 + i * 3, l, 1.8), GRIS[5])
    coche(t, ROUGE, 2.0, 0.6, 6, 7.5)


# --- The skin's own marks (grey set: they take the skin's colours).

@image("+AjoutItem", 10, 10)
def _(t):
    t.remplir(rect(4, 1.5, 2, 7), GRIS[5])
    t.remplir(rect(1.5, 4, 7, 2), GRIS[5])


@image("AgrandissementFicheCours", 12, 12)
def _(t):
    for (x, y) in ((9.5, 3.5), (9.5, 6.5), (6.5, 6.5), (9.5, 9.5), (6.5, 9.5), (3.5, 9.5)):
        t.remplir(rect(x - 1, y - 1, 2, 2), GRIS[5])


@image("Btn3Points", 16, 12)
def _(t):
    for x in (4, 8, 12):
        t.remplir(cercle(x, 7.5, 1.4), GRIS[6])


@image("TriCurseur", 8, 8)
def _(t): t.remplir(poly((1, 2.5), (7, 2.5), (4, 6.5)), GRIS[5])


@image("CroixPourFermetureFenetre", 12, 12)
def _(t): croix(t, GRIS[6], 3, 1.8, 12)


# --- Prints.

def page(t, l, h, x, y):
    t.remplir(rect(x, y, l, h), GRIS[5])
    t.remplir(rect(x + 1, y + 1, l - 2, h - 2), "#FFFFFF")
    for i in range(int((h - 8) // 4)):
        t.remplir(rect(x + 4, y + 4 + i * 4, l - 8, 1.5), GRIS[3])


@image("ImpPortrait", 32, 32)
def _(t): page(t, 20, 28, 6, 2)


@image("ImpPaysage", 32, 32)
def _(t): page(t, 28, 20, 2, 6)


@image("ImpTriangleNoir", 8, 8)
def _(t): t.remplir(poly((0, 0), (8, 0), (0, 8)), "#000000")


@image("ImpTriangleNoirGdFormat")
def _(t): t.remplir(poly((0, 0), (16, 0), (0, 16)), "#000000")


@image("ImpTriangleGrisGdFormat")
def _(t): t.remplir(poly((0, 0), (16, 0), (0, 16)), GRIS[4])


@image("CARTOUCHEDISCIPLINE", 120, 20)
def _(t):
    t.remplir(arrondi(0.5, 0.5, 119, 19, 6), "#3B5E8C")
    t.remplir(arrondi(1.5, 1.5, 117, 17, 5), degrade("#7FA3D1", "#4A74A8", 1, 18))


# --- Waiting, logo, signature and the picture of the About box.

def sablier(t, e, sable):
    t.remplir(poly((6 * e, 3 * e), (26 * e, 3 * e), (26 * e, 5 * e), (6 * e, 5 * e)), MARRON)
    t.remplir(poly((6 * e, 27 * e), (26 * e, 27 * e), (26 * e, 29 * e), (6 * e, 29 * e)), MARRON)
    verre = poly((8 * e, 5 * e), (24 * e, 5 * e), (17 * e, 16 * e), (24 * e, 27 * e), (8 * e, 27 * e),
                 (15 * e, 16 * e))
    t.remplir(verre, "#DDEEFF")
    t.remplir(poly((11 * e, 9 * e), (21 * e, 9 * e), (16 * e, 15 * e)), sable)
    t.remplir(poly((16 * e, 20 * e), (22 * e, 26.5 * e), (10 * e, 26.5 * e)), sable)
    t.trait([(16 * e, 15 * e), (16 * e, 22 * e)], 0.8 * e, sable)


@image("PATIENCE", 32, 32)
def _(t): sablier(t, 1, "#E0B040")


@image("PATIENCE2", 32, 32)
def _(t): sablier(t, 1, "#D9822B")


def batiment(t, x, y, e, c="#3B5E8C", toit="#B5473A"):
    t.remplir(poly((x, y + 14 * e), (x + 24 * e, y), (x + 48 * e, y + 14 * e)), toit)
    t.remplir(rect(x + 4 * e, y + 14 * e, 40 * e, 22 * e), c)
    for i in range(4):
        t.remplir(rect(x + (8 + i * 9) * e, y + 18 * e, 5 * e, 6 * e), "#F4E6B8")
    t.remplir(rect(x + 20 * e, y + 27 * e, 8 * e, 9 * e), "#F4E6B8")
    t.remplir(anneau(x + 24 * e, y + 8 * e, 3 * e, 2 * e), "#FFFFFF")


@image("LogoParDefaut", 64, 48)
def _(t): batiment(t, 8, 6, 1)


def lettres_zem(t, x, y, h, c):
    e = h / 10
    t.remplir(poly((x, y), (x + 7 * e, y), (x + 7 * e, y + 1.8 * e), (x + 2.6 * e, y + 8.2 * e),
                   (x + 7 * e, y + 8.2 * e), (x + 7 * e, y + 10 * e), (x, y + 10 * e),
                   (x, y + 8.2 * e), (x + 4.4 * e, y + 1.8 * e), (x, y + 1.8 * e)), c)
    x += 8.5 * e
    t.remplir(rect(x, y, 2 * e, 10 * e) + rect(x, y, 6.5 * e, 1.8 * e) +
              rect(x, y + 4.1 * e, 5.5 * e, 1.8 * e) + rect(x, y + 8.2 * e, 6.5 * e, 1.8 * e), c)
    x += 8 * e
    t.remplir(poly((x, y + 10 * e), (x, y), (x + 2.2 * e, y), (x + 4.5 * e, y + 5.5 * e),
                   (x + 6.8 * e, y), (x + 9 * e, y), (x + 9 * e, y + 10 * e), (x + 7 * e, y + 10 * e),
                   (x + 7 * e, y + 4 * e), (x + 5.3 * e, y + 8 * e), (x + 3.7 * e, y + 8 * e),
                   (x + 2 * e, y + 4 * e), (x + 2 * e, y + 10 * e)), c)


@image("AccueilZem2006Signature", 200, 40)
def _(t):
    # Light, for the dark background of the welcome screen.
    lettres_zem(t, 10, 6, 28, "#DDEEF5")
    t.trait([(96 + 3 * i, 24 - 6 * math.sin(i / 5)) for i in range(31)], 2.2, "#E8A33D")


@image("AccueilZem2006", 1000, 680)
def _(t):
    # The welcome screen: the product's name beside a week's timetable, some
    # courses placed, on a deep blue to teal background.
    t.remplir(rect(0, 0, 1000, 680), degrade("#1F3A5F", "#2E7D83", 0, 680))
    x0, y0, l, h = 520, 90, 84, 47.5
    for j in range(8):
        for i in range(5):
            t.remplir(arrondi(x0 + i * l + 3, y0 + j * h + 3, l - 6, h - 6, 4), "#FFFFFF", 0.12)
    for (i, j, n, c) in ((0, 0, 2, JAUNE), (1, 1, 1, ROUGE), (2, 0, 3, VERT), (3, 4, 2, BLEU_CLAIR),
                         (4, 2, 2, VIOLET), (0, 5, 1, BLEU_CLAIR), (1, 4, 3, ORANGE),
                         (4, 6, 2, VERT)):
        t.remplir(arrondi(x0 + i * l + 5, y0 + j * h + 5, l - 10, n * h - 10, 5), c, 0.9)
    lettres_zem(t, 64, 150, 130, "#FFFFFF")
    t.remplir(rect(68, 310, 300, 6), "#B5473A")
    batiment(t, 70, 360, 3.0, "#DDEEF5", "#B5473A")


def glyphe_accueil(t, fond):
    """A welcome-screen button: a white symbol on a coloured disc of 48 x 48."""
    t.remplir(cercle(24, 24, 23), fond)


@image("AccueilBoutonOuvrirUneBase", 48, 48)
def _(t):
    glyphe_accueil(t, "#E09A2B")
    t.trait([(11, 17), (20, 17), (23, 20), (37, 20), (37, 33), (11, 33)], 2.5, "#FFFFFF", True)
    t.trait([(14, 25), (39, 25)], 2.5, "#FFFFFF")


@image("AccueilBoutonConstruireDepuisSconet", 48, 48)
def _(t):
    glyphe_accueil(t, "#3A7CC2")
    t.remplir(anneau(24, 24, 13, 10.5), "#FFFFFF")
    t.trait(ellipse(24, 24, 5.5, 11.8)[0], 2.2, "#FFFFFF", True)
    t.trait([(11, 24), (37, 24)], 2.2, "#FFFFFF")


@image("AccueilBoutonConstruireDepuisGep", 48, 48)
def _(t):
    glyphe_accueil(t, "#5B9B5A")
    t.trait([(14, 14.5), (14, 33.5)], 2.2, "#FFFFFF")
    t.trait([(34, 14.5), (34, 33.5)], 2.2, "#FFFFFF")
    t.trait(arc(24, 14.5, 10, 0, 360), 2.2, "#FFFFFF", True)
    t.trait(arc(24, 24, 10, 0, 180), 2.2, "#FFFFFF")
    t.trait(arc(24, 33.5, 10, 0, 180), 2.2, "#FFFFFF")


@image("AccueilBoutonCreerUneBase", 48, 48)
def _(t):
    glyphe_accueil(t, "#C24E4E")
    t.trait([(15, 11), (28, 11), (33, 16), (33, 37), (15, 37)], 2.5, "#FFFFFF", True)
    t.trait([(24, 19), (24, 31)], 2.5, "#FFFFFF")
    t.trait([(18, 25), (30, 25)], 2.5, "#FFFFFF")


@image("AproposZEM2006", 391, 201)
def _(t):
    t.remplir(rect(0, 0, 391, 201), degrade("#EAF1FA", "#A9C3E6", 0, 201))
    # A week's grid in the background.
    for j in range(6):
        for i in range(5):
            t.remplir(rect(190 + i * 36, 28 + j * 26, 32, 22), "#FFFFFF", 0.55)
    for (i, j, c) in ((0, 1, BLEU), (1, 0, VERT), (2, 3, JAUNE), (3, 2, ORANGE), (4, 4, VIOLET),
                      (1, 4, ROUGE), (3, 0, BLEU_CLAIR)):
        t.remplir(arrondi(191 + i * 36, 29 + j * 26, 30, 20, 3), c, 0.9)
    lettres_zem(t, 28, 60, 58, "#2F4E78")
    t.remplir(rect(28, 132, 140, 3), "#B5473A")
    batiment(t, 36, 145, 0.9)


@image("IconeProgramme", 64, 64)
def _(t):
    # The program's icon: a week's timetable, a few courses placed on it.
    t.remplir(rect(2, 6, 60, 54), BLEU)
    t.remplir(rect(6, 18, 52, 38), "#FFFFFF")
    for i in range(5):
        t.remplir(rect(8 + i * 10, 9, 8, 6), "#FFFFFF")
    for x in (16, 26, 36, 46):
        t.trait([(x + 0.5, 18), (x + 0.5, 56)], 1, GRIS[3])
    for y in (27, 37, 47):
        t.trait([(6, y + 0.5), (58, y + 0.5)], 1, GRIS[3])
    for (col, lig, haut, c) in ((0, 0, 2, "#E8A33D"), (1, 1, 1, "#5BAF5B"), (2, 0, 1, "#D9534F"),
                                (3, 2, 2, BLEU), (4, 1, 1, "#E8A33D"), (1, 3, 1, "#D9534F")):
        t.remplir(rect(7 + col * 10, 19 + lig * 10, 8, haut * 10 - 2), c)


def main():
    racine = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "skin", "images")
    os.makedirs(racine, exist_ok=True)
    for nom, (l, h, dessin) in sorted(IMAGES.items()):
        t = Toile(l, h)
        dessin(t)
        with open(os.path.join(racine, nom + ".png"), "wb") as f:
            f.write(t.png())
    with open(os.path.join(racine, "images.qrc"), "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/images">\n')
        for nom in sorted(IMAGES, key=str.lower):
            f.write("  <file>%s.png</file>\n" % nom)
        f.write("</qresource>\n</RCC>\n")
    print("%d pictures drawn in %s" % (len(IMAGES), os.path.normpath(racine)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
