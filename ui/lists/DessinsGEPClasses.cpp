/*
 * Supplies the titles, the division cell and the division entry for the list of classes matched
 * with GEP classes. The cell and the entry both work on the current record of WinClasse, which the
 * list must have placed on the right class beforehand. The name of the management system and the
 * chooser come from Services, and each has a fallback when absent.
 */
#include "ui/lists/DessinsGEPClasses.h"

#include "framework/Crochets.h"
#include "framework/Traduction.h"
#include "model/resources/WinClasse.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/graphpan.h"

namespace zem::DessinsGEPClasses {
namespace {

const Traduction::TTexte Textes[] = {
    {"FicGepTitreListeNomRessource", "Nom"},
    {"FicGepTitreListeClassesZem", "Classes de la base"},
    {"FicGepTitreListeClasses", "Divisions"},
};

}  // namespace

std::string TexteTitre(int fixes, int ligne, int position) {
  // With a single fixed row each column is titled "Nom". With two, row 1 holds "Nom" and row 0 the
  // group titles: position 0 gives "Classes de la base", position 1 "Divisions GEP" when no system
  // name is supplied.
  if (ligne == 1 || fixes == 1) return Traduction::Traduire("FicGepTitreListeNomRessource");
  if (position == 0) return Traduction::Traduire("FicGepTitreListeClassesZem");
  std::string t = Traduction::Traduire("FicGepTitreListeClasses");
  t += " ";
  t += Services.NomSystemeGestion ? Services.NomSystemeGestion() : std::string("GEP");
  return t;
}

void DessinerTitreListeGEPClasses(TZemCustomList& liste, int colonne, int ligne,
                                  TListZemDrawState, const QRect& rect) {
  TCanevas& cv = liste.Canvas();
  cv.Police.setBold(true);
  // The list gives the column's display position.
  cv.EcrireTexteCellule(rect, 3, 2, TexteTitre(liste.FixedRows(), ligne, colonne), DT_CENTER);
}

void DessinerDivisionGEPClasse(TZemCustomList& liste, int, int, TListZemDrawState,
                               const QRect& rect) {
  TCanevas& cv = liste.Canvas();
  cv.CouleurPinceau = clWhite;
  cv.CouleurPolice = clBlack;
  const TClasse* c = WinClasse::Unite().NumeroCourant() != 0 ? WinClasse::Unite().Tampon() : nullptr;
  cv.EcrireTexteCellule(rect, 3, 2, c && c->DivisionGEP != 0 ? c->NomDivisionGEP.str() : std::string(),
                        DT_LEFT);
}

void EditerDivisionGEPClasse(TZemCustomList& liste, int, int ligne, bool& continuer,
                             TypeToucheDeValidation&) {
  // The creation row is the last fixed row.
  if (ligne < liste.FixedRows()) return;
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  // Tested before the chooser runs, so it reflects the class as it was before the choice. The
  // chooser still opens for a class that has a division, but the entry then does not go on.
  continuer = classe != 0 && WinClasse::Unite().Tampon()->DivisionGEP == 0;
  if (!Services.ChoisirClasseGEP || !Services.ChoisirClasseGEP(classe)) continuer = false;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Crochets::Declarer("DessinsGEPClasses::Services", "zem_ui_lists_ecrans", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, NomSystemeGestion),
                         ZEM_CROCHET(TServices, ChoisirClasseGEP, "FrameDecoCorrespondance"),
                     });
  // Services is emptied here, so hooks must be installed after this call or they are lost.
  Services = {};
}

}  // namespace zem::DessinsGEPClasses
