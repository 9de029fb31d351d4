#pragma once
// The display sizes at work: the current display laid out again when a
// list's columns changed, the size applied to the two lists of the parts of
// classes display, and the side panels of the displays that have one
// placed from the display area and a width per size.
//
// The size itself is chosen by the display framework on each layout
// (WinAffichage::ChoisirTailleAffichage, its tables of thresholds, row
// heights and fonts); it sets TailleCourante, IndiceTailleCourante and the
// display area that these routines read.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace zem {

class TXeSkinListe;

namespace FicTaill {

// The width of the first column of the parts display's lists, and of the
// second and third of its list of parts, by width size.
inline constexpr std::array<int, 7> LargeursPartitions{95, 105, 95, 130, 160, 170, 170};
inline constexpr std::array<int, 7> LargeursColonnesParties{43, 50, 50, 55, 55, 55, 55};

// The lists of the parts of classes display while it exists (null otherwise).
inline TXeSkinListe* ListePartitions = nullptr;
inline TXeSkinListe* ListePartiesDivision = nullptr;

// The current display laid out again (its size chosen again, its list
// given it) when the current list is of a kind whose columns the user sets
// (subjects, teachers, classes, groups, rooms, courses, formations) and the
// main parameters window is not open.
void RedisposerAffichageCourant();
// The current size applied to the parts display's lists: font, first
// column's width (the parts' 20 less), the parts' second and third columns,
// row height.
void AppliquerTailleListePartitions();
void AppliquerTailleListeParties();

// The side panel of a display: its width at each width size (a second table
// for the display's other mode, chosen by `Variante`), its top, what its
// width and height add to that width and to the display area's height.
struct TPanneau {
  const char* Affichage;
  std::array<int, 7> Largeurs;
  std::array<int, 7> LargeursVariante;
  int Haut;
  int AjoutLargeur;
  int AjoutHauteur;
};
// The panels the displays place this way.
const std::array<TPanneau, 12>& Panneaux();
// A display's panel while the display exists: its widget, and the choice of
// its other width table (absent: never); a panel whose display is in its
// full-area mode takes the whole area.
void EnregistrerPanneau(const std::string& affichage, QWidget* panneau,
                        std::function<bool()> variante = {},
                        std::function<bool()> pleineZone = {});
void RetirerPanneau(const std::string& affichage);
// The bounds of every registered panel from the display area and the width
// size: left W - w, its top, width w + its addition, height H + its addition.
void DisposerPanneauxAffichages();
// Nothing: the resize handlers of some lists call it.
void AjusterPanneau(QWidget* controle);

void Initialiser();
void Finaliser();

}  // namespace FicTaill
}  // namespace zem
