/*
 * Turns the cost table into printable lines, cutting its levels into strips as wide as the page
 * allows. ConstruireLignes checks the page measures, then has one builder object add strip after
 * strip until the levels run out. The builder carries the position from one strip to the next, and
 * its page breaks depend on the number of lines already added, so lines must be added strictly in
 * print order.
 */
#include "forecast/impressions/WinImpCoutStructurePRV.h"

#include <algorithm>
#include <cmath>

#include "forecast/ui/WinCoutStructurePRV.h"
#include "framework/Traduction.h"

namespace zem::WinImpCoutStructurePRV {

namespace {

using Traduction::Traduire;
using LignesImpression::Coupe;

// T counts the levels printed by earlier strips and C those of the current one. With 12 levels and
// 5 columns, the strips hold the total and levels 1-4, then 5-9, then 10-12.
struct TConstructionCout {
  const TCoutStructure& Cout;
  const int Colonnes;
  const TCouleur Colore;
  TLignesImpCout& Lignes;
  std::int32_t Groupe = 0;
  std::size_t T = 0, C = 0;
  bool Premiere = true;

  // The cell taken by the total column, which only the first strip has.
  std::size_t P() const { return Premiere ? 1 : 0; }
  // Sizes the four vectors to the full strip, so cells past the last level stay blank and white.
  TLigneImpCout Nouvelle(std::uint8_t genre) const {
    TLigneImpCout l;
    l.Genre = genre;
    l.Groupe = Groupe;
    const auto n = static_cast<std::size_t>(Colonnes);
    l.Cases.assign(n, std::string());
    l.Fonds.assign(n, Blanc);
    l.Couleurs.assign(n, Noir);
    l.Gras.assign(n, false);
    return l;
  }
  static void Case(TLigneImpCout& l, std::size_t i, const std::string& texte, TCouleur fond, TCouleur couleur, bool gras) {
    l.Cases[i] = Coupe(texte, 50);
    l.Fonds[i] = fond;
    l.Couleurs[i] = couleur;
    l.Gras[i] = gras;
  }
  // The total column's text and each level column's, in the strip's cells.
  template <class FTotal, class FNiveau>
  void Remplir(TLigneImpCout& l, FTotal total, FNiveau niveau, TCouleur fondNiveau, TCouleur couleurNiveau,
               bool gras) const {
    if (Premiere) Case(l, 0, total(), Colore, Blanc, gras);
    // Levels count from 1 and cells from 0: with T at 4 in the second strip, k = 1 puts level 5 in
    // cell 0.
    for (std::size_t k = 1; k <= C; ++k) Case(l, P() + k - 1, niveau(T + k), fondNiveau, couleurNiveau, gras);
  }

  void NomsNiveaux() {
    TLigneImpCout l = Nouvelle(1);
    l.Titre = Coupe(Traduire("FicCoutStructurePRVNiveau"), 50);
    Remplir(
        l, [] { return Traduire("FicCoutStructurePRVTotal"); },
        [this](std::size_t n) { return Cout.LibelleNiveauCout(n); }, Argent, Noir, true);
    Lignes.Ajouter(std::move(l));
  }
  template <class FTotal, class FNiveau>
  void Chiffres(std::uint8_t genre, const char* cle, FTotal total, FNiveau niveau) {
    TLigneImpCout l = Nouvelle(genre);
    l.Titre = Coupe(Traduire(cle), 50);
    Remplir(l, total, niveau, Colore, Blanc, true);
    Lignes.Ajouter(std::move(l));
  }

  void Bande() {
    ++Groupe;
    // With a single column the first strip holds only the total and C is 0; the next strip has no
    // total, so it takes a level and the loop still advances.
    C = std::min(static_cast<std::size_t>(Colonnes) - P(), Cout.Niveaux().size() - T);
    NomsNiveaux();
    const TCoutStructure& c = Cout;
    Chiffres(2, "FicCoutStructurePRVNbEleves", [&c] { return c.TexteTotalEleves(); },
             [&c](std::size_t n) { return c.TexteNbEleves(n); });
    Chiffres(2, "FicCoutStructurePRVNbClasses", [&c] { return c.TexteTotalClasses(); },
             [&c](std::size_t n) { return c.TexteNbClasses(n); });
    Chiffres(2, "FicCoutStructurePRVEffMoy", [&c] { return c.TexteEffectifMoyenGeneral(); },
             [&c](std::size_t n) { return c.TexteEffectifMoyen(n); });
    Chiffres(3, "FicCoutStructurePRVTotalHeures", [&c] { return c.TexteTotalHeuresGeneral(); },
             [&c](std::size_t n) { return c.TexteTotalNiveau(n); });
    Chiffres(3, "FicCoutStructurePRVHPE", [&c] { return c.TexteHPEGeneral(); },
             [&c](std::size_t n) { return c.TexteHPENiveau(n); });
    const auto L = static_cast<std::uint32_t>(Lignes.LignesParPage());
    for (std::size_t r = 1; r <= c.Lignes().size(); ++r) {
      const zem::TLigneCout& x = c.Lignes()[r - 1];
      const std::uint32_t k = x.EstSousFamille() ? 2 : 1;
      // Each page of the strip under the level names; a family's header
      // with its first subject.
      bool apres = false;
      if (Lignes.Nombre() % L == 0) {
        NomsNiveaux();
        apres = true;
      }
      // A family's header counts for two lines, to keep its first subject with it. With 40 lines a
      // page and 38 used, 2 + 38 reaches 40 and the header moves to the next page, while a subject
      // still fits.
      if (k + Lignes.Nombre() % L >= L) {
        Lignes.CompleterPage();
        NomsNiveaux();
        apres = true;
      }
      TLigneImpCout l = Nouvelle(4);
      l.ApresEntete = apres;
      if (x.EstSousFamille()) {
        l.Titre = Coupe(c.NomSousFamilleLigne(r), 50);
        l.Famille = l.EnteteFamille = true;
      } else {
        l.Matiere = Coupe(c.LibelleMatiereLigne(r), 50);
        l.Modalite = Coupe(c.TexteModaliteCout(r), 5);
        l.Famille = x.ASousFamille();
      }
      // Only a subject under a family is in plain type; family headers and subjects without a
      // family are bold.
      const bool gras = !(l.Famille && !l.EnteteFamille);
      Remplir(
          l, [&c, r] { return c.TexteTotalLigne(r); }, [&c, r](std::size_t n) { return c.TexteCellule(r, n); },
          Blanc, Noir, gras);
      Lignes.Ajouter(std::move(l));
    }
    // Ends the page so that the next strip starts on a new one.
    Lignes.CompleterPage();
    T += C;
    Premiere = false;
  }
};

}  // namespace

double LargeurFixe(int taillePolice) { return (30.0 + 260.0 + 60.0) * taillePolice / 8.0; }
double LargeurValeur(int taillePolice) { return 144.0 * taillePolice / 8.0; }

// At size 10 the fixed columns take 437.5 and a value column 180, so a width of 2800 holds
// trunc(13.125) = 13. The clamp gives at least one column even when the page is too narrow.
int ColonnesParPage(double w10, int taillePolice) {
  const double m = LargeurValeur(taillePolice);
  const double n = m > 0 ? std::trunc((w10 - LargeurFixe(taillePolice)) / m) : 1;
  return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(ColonnesMaximum)));
}

bool ConstruireLignes(const TCoutStructure& cout, int colonnesParPage, bool noirEtBlanc, const TJeuxCouleurs& jeu,
                      TLignesImpCout& lignes) {
  // The page rule divides by the lines a page: refused before any line.
  if (lignes.LignesParPage() <= 0 || colonnesParPage < 1) return false;
  TConstructionCout c{cout, std::min(colonnesParPage, ColonnesMaximum), noirEtBlanc ? Gris : jeu.Couleurs[6],
                      lignes};
  // The body runs once before the test, so a structure without levels still prints its total
  // column.
  do c.Bande();
  while (c.T < cout.Niveaux().size());
  return true;
}

// The texts are the cost display's.
void Initialiser() {}

}  // namespace zem::WinImpCoutStructurePRV
