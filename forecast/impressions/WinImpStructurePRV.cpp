/*
 * Turns the structures display into lines for printing: one walk over the visible rows makes each
 * current in turn, copies its texts cut to length and picks its colours and bold by column. The
 * subject of the last header is carried from row to row, and the line added last decides whether a
 * structure counts as grouped, so the rows must be taken in display order. A total line closes the
 * list, and the page heading is built apart.
 */
#include "forecast/impressions/WinImpStructurePRV.h"

#include "model/forecast/WinAffStructurePrev.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/resources/WinNiveau.h"

namespace zem::WinImpStructurePRV {

namespace {

using Traduction::Traduire;

const Traduction::TTexte TextesImpStructurePRV[] = {
    {"FicImpStructurePRVNiveau", "Niveau"},
    {"FicImpStructurePRVSelonClasse", "(selon les effectifs des classes prévisionnelles)"},
    {"FicImpStructurePRVSelonMEF", "(selon les effectifs des formations)"},
};

using LignesImpression::Coupe;

// Paints the columns from premiere to derniere, both included and counted from 1, so column 1
// lands in Fonds[0].
void Colonnes(TLigneStructure& l, int premiere, int derniere, TCouleur fond) {
  for (int c = premiere; c <= derniere; ++c) l.Fonds[static_cast<std::size_t>(c - 1)] = fond;
}

}  // namespace

// Columns 4 to 10 have their own case; 11, like any other number, gives the weighted needs. The
// reference points into the line and lasts no longer than it does.
const std::string& TLigneStructure::Texte(int c) const {
  switch (c) {
    case 4: return Effectif;
    case 5: return HeuresClasse;
    case 6: return NbClasses;
    case 7: return HeuresDedoublees;
    case 8: return HeuresReduites;
    case 9: return NbGroupes;
    case 10: return Besoins;
    default: return BesoinsPonderes;
  }
}

// The display's data is not const because the walk moves its current row; the lines are appended
// to what the list already holds.
bool ConstruireLignes(TInfosAffichageStructurePrev& d, const TJeuxCouleurs& jeu,
                      TLignesStructure& lignes) {
  if (lignes.LignesParPage() <= 0) return false;
  const bool parClasse = d.ParClasse;
  const TCouleur c2 = jeu.Couleurs[2], c4 = jeu.Couleurs[4];
  std::string matiere;
  const std::uint32_t visibles = d.NombreLignesVisibles();
  for (std::uint32_t n = 1; n <= visibles; ++n) {
    // The rows as the display reads them: the row made current, not the
    // records it stands for.
    d.TInfosAffichageStructurePrev::AllerALaLigne(n);
    const TLigneStructurePrev* x = d.LigneCourante();
    if (!x) continue;
    // Read before the new line is added. With kinds 1, 0, 0, 2, 0 in class mode, both structures
    // after the discipline total are grouped, the second through the first; the header breaks the
    // chain, so the last one is not.
    const bool suite = !lignes.Vide() && (lignes.Derniere().TypeLigne == 1 || lignes.Derniere().Regroupee);
    TLigneStructure l;
    l.Genre = 1;
    l.TypeLigne = x->NiveauLigne;
    const bool entete = l.TypeLigne == 2 || l.TypeLigne == 3;
    const bool structure = d.EstLigneStructure();
    // Backgrounds.
    if (parClasse) {
      // A discipline total leaves column 1 white, and a structure stays white throughout, as the
      // constructor filled it.
      if (l.TypeLigne == 1) Colonnes(l, 2, NombreColonnes, c2);
      else if (entete) Colonnes(l, 1, NombreColonnes, c4);
    } else if (!structure) {
      Colonnes(l, 1, NombreColonnes, c2);
    } else if (entete) {
      // The cells the user types in stay white.
      Colonnes(l, 1, NombreColonnes, c2);
      // The white cells must come after the fill of the whole row, which would cover them: column
      // 2, then 9 for a group or 6 otherwise.
      Colonnes(l, 2, 2, Blanc);
      Colonnes(l, x->EstGroupe ? 9 : 6, x->EstGroupe ? 9 : 6, Blanc);
    }
    // Styles.
    if (entete) {
      // In formation mode only columns 1 to 3, 10 and 11 of a header stay bold.
      l.Gras.fill(true);
      if (!parClasse)
        for (int c = 4; c <= 9; ++c) l.Gras[static_cast<std::size_t>(c - 1)] = false;
    }
    // Font colours: a headcount given to no row in grey; too many classes in red.
    if (parClasse && l.TypeLigne == 0 && x->EffectifAttribue < 0) l.Couleurs[3] = Gris;
    if (d.EstEnExces())
      for (int c : {6, 9, 10, 11}) l.Couleurs[static_cast<std::size_t>(c - 1)] = Rouge;
    l.Indentee = d.EstDansSousMatiere();
    // Texts: a header gives its subject to the rows below it.
    if (entete) {
      // Kept uncut outside the loop. Rows before the first header have an empty subject, and a
      // sub-subject header replaces the subject as a subject header does.
      matiere = d.TexteMatiere();
      l.Matiere = Coupe(matiere, 50);
    } else {
      l.Matiere = Coupe(matiere, 50);
    }
    l.Modalite = Coupe(d.TexteModalite(), 5);
    l.Discipline = Coupe(d.TexteDiscipline(), 50);
    l.Mef = Coupe(parClasse && l.TypeLigne == 0 ? d.TexteClasses() : d.TexteMEF(), 50);
    // The sign reads from the formations' headcount to the row's: 28 against 30 gives "<", 30
    // against 28 gives ">", and equal counts leave it empty.
    if (parClasse && l.TypeLigne == 3) {
      l.EffectifClasses = Coupe(std::to_string(x->EffectifMEF), 10);
      // One character assigned, not a literal: GCC 12's optimiser misreads the
      // literal's copy as overlapping.
      if (x->EffectifMEF != x->Effectif)
        l.Comparaison.assign(1, x->EffectifMEF < x->Effectif ? '<' : '>');
      else
        l.Comparaison.clear();
    }
    l.Effectif = Coupe(d.TexteEffectif(), 10);
    l.HeuresClasse = Coupe(d.TexteDureeClasse(), 10);
    l.NbClasses = Coupe(d.TexteNombreClasses(), 10);
    l.HeuresDedoublees = Coupe(d.TexteDureeDedoublee(), 10);
    l.HeuresReduites = Coupe(d.TexteDureeReduite(), 10);
    l.NbGroupes = Coupe(d.TexteNombreGroupes(), 10);
    l.Besoins = Coupe(d.TexteBesoins(), 10);
    l.BesoinsPonderes = Coupe(d.TexteBesoinsPonderes(), 10);
    if (parClasse && l.TypeLigne == 0) l.Regroupee = suite;
    lignes.Ajouter(std::move(l));
  }
  // Added even when no row is visible, so a list that was not refused always ends with a total.
  TLigneStructure total;
  total.Genre = 2;
  total.Matiere = Coupe(Traduire("WinAffStructurePrevTotalBesoins"), 50);
  total.Besoins = Coupe(TCustomTime::DureeEnChaine(d.TotalBesoins, false, false), 10);
  total.BesoinsPonderes = Coupe(TCustomTime::DureeEnChaine(d.TotalBesoinsPonderes, false, false), 10);
  total.Fonds.fill(jeu.Couleurs[6]);
  total.Gras.fill(true);
  lignes.Ajouter(std::move(total));
  return true;
}

std::string TitreNiveau(std::uint32_t niveau, bool parClasse) {
  std::string t = Traduire("FicImpStructurePRVNiveau");
  t += " ";
  t += WinNiveau::LibelleNiveau(niveau);
  t += "  ";
  t += Traduire(parClasse ? "FicImpStructurePRVSelonClasse" : "FicImpStructurePRVSelonMEF");
  return t;
}

void Initialiser() { Traduction::AjouterTextes(TextesImpStructurePRV); }

}  // namespace zem::WinImpStructurePRV
