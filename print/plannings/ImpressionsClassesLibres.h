#pragma once
// What the two prints of the free-classes display share: the display's
// choices as the prints read them (a screen installs the reading), the
// ranges of its week computed as the display computes them, the dated days
// of that week, and the fitting of a title to its width.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "print/plannings/WinPermanenceClasse.h"

namespace zem::ImpressionsClassesLibres {

// The free-classes display's choices: its first week, the motifs and time
// ranges ticked, whether it shows the classes' names.
struct TAffichage {
  int Semaine = 1;
  std::uint8_t Motifs = 0;
  std::uint8_t PlagesHoraires = 0;
  bool AvecNomClasse = false;
};

struct TServices {
  // The display's choices while it is the current display form; none
  // otherwise (nothing to print then).
  std::function<std::optional<TAffichage>()> AffichageCourant;
};
inline TServices Services;

std::optional<TAffichage> AffichageCourant();

// Whether a class other than the default one is extracted: the prints'
// population is empty otherwise.
bool ClasseExtraite();

// The ranges of the display's week over the display's population (the
// extracted classes), so that the paper shows the classes of the screen.
void Calculer(TPermanenceClasse& permanence, const TAffichage& affichage);

// "<day> <dd/mm/yyyy>" for a worked day (its rank, from 0) of a week.
std::string TexteJour(int semaine, int rang);
// The worked days premier..dernier (ranks from 0) of a week with their
// dates: one day alone, else "du <first> au <last>".
std::string TexteJours(int semaine, int premier, int dernier);

// A title fitted to a width on the print's canvas (its font as set): kept
// at `hauteur` when `num`/`den` of its width is below `largeur`; otherwise
// from `reprise` lowered by 1 until it is, never below 1; still too wide at
// 1, the text is cut until it fits. Gives the height set.
std::int32_t AjusterTitre(std::string& texte, std::int32_t hauteur, std::int32_t reprise,
                          std::int32_t largeur, int num, int den);

// The entry of either print: nothing extracted, or a last printed place
// before the first, shows the message of its key and prints nothing;
// otherwise the run under the print wait window, with the text of one key
// on the printer and of the other in the preview.
struct TCles {
  const char* AucuneDonnee;
  const char* SaisieIncorrecte;
  const char* ImpressionEnCours;
  const char* VeuillezPatienter;
};
void Lancer(const TCles& cles, bool placesEnOrdre, const std::function<void()>& run);

// A job of either print, from its settings: the sheet turned, the document
// titled, the page state's margins (and with `noms` the row titles' width)
// in pixels, the font's family; the text sizes, header options and row
// titles' width are the caller's, set before. Ended, whatever stops the
// drawing, when it goes.
struct TMiseEnRoute {
  bool Portrait = false;
  std::string Titre;
  std::int32_t MargeGauche = 0, MargeHaut = 0, MargeDroite = 0, MargeBas = 0;
  std::string Police;
  bool Noms = false;
};
class TTravail {
 public:
  explicit TTravail(const TMiseEnRoute& m);
  ~TTravail();
  TTravail(const TTravail&) = delete;
  TTravail& operator=(const TTravail&) = delete;
};

void Initialiser();

}  // namespace zem::ImpressionsClassesLibres
