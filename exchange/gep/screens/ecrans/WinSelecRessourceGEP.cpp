/*
 * Turns the GEP records of one establishment into the rows of a choice list, and the rows picked
 * back into record numbers. A fill goes from Remplir to Reconstruire, which empties Lignes, puts
 * the none row first when asked and lets the derived class's Lister append the rest. A row index
 * holds only until the next fill, so choices are carried over by record number. Valider, the cell
 * texts and the in-use mark all go from row to record through the same vector. The group list
 * keeps a second vector, GroupesEtCompo, which must stay row for row in step with Lignes.
 */
#include "exchange/gep/screens/ecrans/WinSelecRessourceGEP.h"

#include <algorithm>

#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationGroupeDivisionGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "framework/Traduction.h"
#include "model/relations/WinGroupeGEP.h"
#include "model/relations/WinRelationMatiereMatiereGEP.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDivisionGEP.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiereGEP.h"
#include "store/Xi.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

// The last text takes two strings, the number first and the division's name second; the number is
// passed as text so that it can be left empty.
constexpr Traduction::TTexte TextesSelection[] = {
    {"WinSelecRessourceGEPAucune", "< Aucune >"},
    {"WinSelecRessourceGEPAucun", "< Aucun >"},
    {"WinSelecRessourceGEPMatieres", "Matières"},
    {"WinSelecRessourceGEPProfesseurs", "Professeurs"},
    {"WinSelecRessourceGEPClasses", "Classes"},
    {"WinSelecRessourceGEPGroupes", "Groupes"},
    {"WINGEPelevesDe", "%s élèves de %s"},
};

// The indent of a division row under its GEP group.
const std::string RetraitDivision = "       ";

}  // namespace

// ---- The common provider

bool TSelecRessourcesGEP::Valider(TXeSelec&, const std::vector<std::int32_t>& selection) {
  // Emptied first, so that a second validation does not add to the first. The none row is kept as
  // a 0, which tells "none chosen" from an empty choice: with Lignes {0, 12, 15}, the selection
  // {0, 2} gives Choix {0, 15}.
  Choix.clear();
  for (const std::int32_t ligne : selection) {
    if (ligne < 0 || ligne >= NombreLignes() || !PeutSelectionnerLigne(ligne)) continue;
    Choix.push_back(NumeroChoisi(ligne));
  }
  return true;
}

void TSelecRessourcesGEP::Attacher(TXeSelec& selec) {
  Configurer(selec);
  // A division row under a GEP group stands for no choice: were it selected,
  // "Valider" would give none and offer to remove the group's link.
  TZemCustomList& liste = *selec.ListeChoix->ListeInterne();
  // Copied before the assignment below replaces it, so the list's earlier refusals still count.
  // The new handler also holds this provider's address, so the provider must live as long as the
  // list can call it.
  TZemCustomList::TEvenementCellule precedent = liste.SurRequeteSelection;
  liste.SurRequeteSelection = [this, precedent](TZemCustomList& l, TListCoord cellule) {
    const bool permise = !precedent || precedent(l, cellule);
    // Cell rows count the heading rows, provider rows do not: with two heading rows, Y = 5 is row
    // 3.
    return permise && PeutSelectionnerLigne(cellule.Y - l.FixedRows());
  };
}

bool TSelecRessourcesGEP::Remplir(TXeSelec&, std::vector<std::int32_t>& selection, int raison,
                                  int& nombre) {
  // Reason 0 takes the selection as row indexes of the new list; another reason takes it as rows
  // of the old one, to be found again.
  Reconstruire(selection, raison != 0);
  nombre = NombreLignes();
  return false;
}

void TSelecRessourcesGEP::Reconstruire(std::vector<std::int32_t>& selection, bool garderChoix) {
  // The records chosen before, to choose them again once the rows rebuilt.
  std::vector<std::uint32_t> avant;
  // Must be read before Lignes is emptied, since the indexes refer to the old rows. A division row
  // of the group list is remembered as its group.
  if (garderChoix)
    for (const std::int32_t ligne : selection)
      if (ligne >= 0 && ligne < NombreLignes()) avant.push_back(Lignes[static_cast<std::size_t>(ligne)]);
  Lignes.clear();
  if (AvecAucun) Lignes.push_back(0);
  Lister();
  const int nombre = NombreLignes();
  if (!garderChoix) {
    // The list's own first choice, when it is a row.
    std::erase_if(selection, [&](std::int32_t ligne) { return ligne < 0 || ligne >= nombre; });
    return;
  }
  // Rows are found again by record: with old rows {0, 7, 9} and row 2 chosen, 9 is remembered, and
  // new rows {0, 9} give row 1. A record no longer listed drops out. The search stops at the first
  // match, which for a group is its own row and not a division row below it.
  selection.clear();
  for (const std::uint32_t numero : avant) {
    const auto it = std::find(Lignes.begin(), Lignes.end(), numero);
    if (it != Lignes.end()) XeSelec::Ajouter(selection, static_cast<std::int32_t>(it - Lignes.begin()));
  }
}

void TSelecRessourcesGEP::Configurer(TXeSelec& selec) {
  selec.SetCaption(Traduction::Traduire(CleTitre()) + " " + GEPStruc::NomSourceGEP());
  selec.DefinirLargeursColonnes(Largeurs());
}

bool TSelecRessourcesGEP::EnCorrespondance(int ligne) const {
  const std::uint32_t numero = NumeroChoisi(ligne);
  return numero != 0 && Utilise(numero);
}

void TSelecRessourcesGEP::Proposer(std::uint32_t numero) {
  // The relation is looked up only when the filter is on.
  if (SansCorrespondance && Utilise(numero)) return;
  Lignes.push_back(numero);
}

std::uint32_t TSelecRessourcesGEP::NumeroChoisi(int ligne) const {
  // A row out of range gives 0, the same answer as the none row, so callers need no test of their
  // own.
  return ligne >= 0 && ligne < NombreLignes() ? Lignes[static_cast<std::size_t>(ligne)] : 0;
}

std::string TSelecRessourcesGEP::TexteAucun(int colonne, int colonneAucun, const char* cle) const {
  return colonne == colonneAucun ? Traduction::Traduire(cle) : std::string();
}

// ---- Subjects

void TSelecMatiereGEP::Lister() {
  // The walk moves the table's current record, which the callback reads; the guard covers the
  // whole walk. Returning false goes on to the next record.
  TGardePosition garde(WinMatiereGEP::Unite());
  WinMatiereGEP::ParcourirMatieresGEPDEtablissement(Etablissement, [this] {
    if (Offerte()) Proposer(WinMatiereGEP::Unite().NumeroCourant());
    return false;
  });
}

bool TSelecMatiereGEP::Utilise(std::uint32_t numero) const {
  // The callback stops at the first relation, since one is enough to make the record used.
  return WinRelationMatiereMatiereGEP::ParcourirRelationsDeMatiereGEP(numero, [] { return true; });
}

std::string TSelecMatiereGEP::TexteCellule(int colonne, int ligne) const {
  const std::uint32_t m = NumeroChoisi(ligne);
  // The none text goes in the label column, not in the narrow code column before it.
  if (m == 0) return TexteAucun(colonne, 1, "WinSelecRessourceGEPAucune");
  TTableDe<TMatiereGEP>& t = WinMatiereGEP::Unite();
  switch (colonne) {
    case 0: return t.Valeur(m, &TMatiereGEP::Code);
    case 1: return t.Valeur(m, &TMatiereGEP::Libelle);
    case 2: return t.Valeur(m, &TMatiereGEP::LibelleLong);
    default: return {};
  }
}

bool TSelecMatiereGEPSansMatiereEquivalente::Offerte() const {
  // Reads the current record, so it has meaning only inside the walk made by Lister.
  return !WinGEP::MatiereGEPAvecEquivalent(*WinMatiereGEP::Unite().Tampon());
}

// ---- Teachers

void TSelecProfesseurGEP::Lister() {
  TGardePosition garde(WinProfesseurGEP::Unite());
  WinProfesseurGEP::ParcourirProfesseursGEPDEtablissement(Etablissement, [this] {
    Proposer(WinProfesseurGEP::Unite().NumeroCourant());
    return false;
  });
}

bool TSelecProfesseurGEP::Utilise(std::uint32_t numero) const {
  return WinRelationProfesseurProfesseurGEP::ParcourirRelationsDeProfesseurGEP(numero,
                                                                               [] { return true; });
}

std::string TSelecProfesseurGEP::TexteCellule(int colonne, int ligne) const {
  const std::uint32_t p = NumeroChoisi(ligne);
  if (p == 0) return TexteAucun(colonne, 0, "WinSelecRessourceGEPAucun");
  TTableDe<TProfesseurGEP>& t = WinProfesseurGEP::Unite();
  switch (colonne) {
    case 0: return t.Valeur(p, &TProfesseurGEP::Nom);
    case 1: return t.Valeur(p, &TProfesseurGEP::Prenom);
    default: return {};
  }
}

// ---- Classes

void TSelecClasseGEP::Lister() {
  TGardePosition garde(WinDivisionGEP::Unite());
  // The whole divisions come first: the walk ends at the first part.
  WinDivisionGEP::ParcourirDivisionsGEPDEtablissement(Etablissement, [this] {
    if (WinDivisionGEP::Unite().Tampon()->Partie) return true;
    Proposer(WinDivisionGEP::Unite().NumeroCourant());
    return false;
  });
}

bool TSelecClasseGEP::Utilise(std::uint32_t numero) const {
  return WinClasse::ParcourirClassesDeLaDivisionGEP(numero, [] { return true; });
}

std::string TSelecClasseGEP::TexteCellule(int colonne, int ligne) const {
  const std::uint32_t d = NumeroChoisi(ligne);
  if (d == 0) return TexteAucun(colonne, 0, "WinSelecRessourceGEPAucune");
  return colonne == 0 ? WinDivisionGEP::Unite().Valeur(d, &TDivisionGEP::Nom) : std::string();
}

// ---- Compatible groups

// The rows are those of GroupesEtCompo; Lignes holds the GEP group of each
// row (that above it for a division row), so that a choice kept across a
// refill finds its group again.
void TSelecGroupeGEPCompatible::Lister() {
  // Reconstruire empties only Lignes and has already put its none row there; this vector needs the
  // same two steps, or its rows would be shifted by one.
  GroupesEtCompo.clear();
  if (AvecAucun) GroupesEtCompo.push_back({0, false});
  TGardePosition gardeGroupes(WinGroupeGEP::Unite());
  TGardePosition gardeDivisions(WinDivisionGEP::Unite());
  std::vector<std::uint32_t> offerts;
  WinGroupeGEP::ParcourirGroupesGEPDeLEtablissement(Etablissement, [&] {
    const std::uint32_t g = WinGroupeGEP::Unite().NumeroCourant();
    // Proposer is not used because each group needs an entry in both vectors, so its filter is
    // repeated here.
    if (!(SansCorrespondance && Utilise(g)) && WinGEP::GroupeGEPCompatible(g, Groupe))
      offerts.push_back(g);
    return false;
  });
  TTableDe<TDivisionGEP>& divisions = WinDivisionGEP::Unite();
  for (const std::uint32_t g : offerts) {
    // With a none row, group 40 and its divisions 5 and 6 give Lignes {0, 40, 40, 40} beside the
    // numbers 0, 40, 5, 6, the last two marked as divisions.
    Lignes.push_back(g);
    GroupesEtCompo.push_back({g, false});
    // Its divisions: whole ones before parts, each in name order.
    std::vector<std::pair<std::pair<bool, std::string>, std::uint32_t>> composantes;
    WinRelationGroupeDivisionGEP::ParcourirDivisionsGEPDeGroupeGEP(g, [&] {
      const TDivisionGEP& d = *divisions.Tampon();
      // The name is copied because the buffer changes as the walk moves on. False sorts before
      // true, so whole divisions "3A" and "3B" come before a part named "3A".
      composantes.push_back({{d.Partie, d.Nom.str()}, divisions.NumeroCourant()});
      return false;
    });
    std::stable_sort(composantes.begin(), composantes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& c : composantes) {
      Lignes.push_back(g);
      GroupesEtCompo.push_back({c.second, true});
    }
  }
}

bool TSelecGroupeGEPCompatible::Utilise(std::uint32_t numero) const {
  return WinGroupe::ParcourirGroupesDuGroupeGEP(numero, [] { return true; });
}

bool TSelecGroupeGEPCompatible::PeutSelectionnerLigne(int ligne) const {
  // The none row can be chosen; a division row or a row out of range cannot.
  return ligne >= 0 && ligne < static_cast<int>(GroupesEtCompo.size()) &&
         !GroupesEtCompo[static_cast<std::size_t>(ligne)].EstComposante;
}

std::uint32_t TSelecGroupeGEPCompatible::NumeroChoisi(int ligne) const {
  return PeutSelectionnerLigne(ligne) ? GroupesEtCompo[static_cast<std::size_t>(ligne)].Numero : 0;
}

std::uint32_t TSelecGroupeGEPCompatible::GroupeDeLigne(int ligne) const {
  // The base version is named outright to read Lignes, because this class's own NumeroChoisi gives
  // 0 for a division row.
  return TSelecRessourcesGEP::NumeroChoisi(ligne);
}

bool TSelecGroupeGEPCompatible::EnCorrespondance(int ligne) const {
  // Goes by the group, so that division rows carry the same mark as the group above them.
  const std::uint32_t g = GroupeDeLigne(ligne);
  return g != 0 && Utilise(g);
}

std::string TSelecGroupeGEPCompatible::TexteCellule(int colonne, int ligne) const {
  if (colonne != 0 || ligne < 0 || ligne >= static_cast<int>(GroupesEtCompo.size())) return {};
  const TypeGroupesEtCompo& r = GroupesEtCompo[static_cast<std::size_t>(ligne)];
  if (!r.EstComposante) {
    if (r.Numero == 0) return Traduction::Traduire("WinSelecRessourceGEPAucun");
    return WinGroupeGEP::Unite().Valeur(r.Numero, &TGroupeGEP::Nom);
  }
  TTableDe<TDivisionGEP>& divisions = WinDivisionGEP::Unite();
  // A whole division shows its name alone; a part is described by its size and its parent, so 12
  // pupils out of "3A" read "12 élèves de 3A". A size of 0 or a parent not found leaves its place
  // empty.
  if (!divisions.Valeur(r.Numero, &TDivisionGEP::Partie))
    return RetraitDivision + divisions.Valeur(r.Numero, &TDivisionGEP::Nom);
  const std::int32_t effectif = divisions.Valeur(r.Numero, &TDivisionGEP::Effectif);
  const std::uint32_t mere = WinRelationGroupeDivisionGEP::NumeroDivisionGEPDePartie(r.Numero);
  return RetraitDivision + Traduction::TraduireFormat(
                       "WINGEPelevesDe", effectif == 0 ? std::string() : std::to_string(effectif),
                       mere ? divisions.Valeur(mere, &TDivisionGEP::Nom) : std::string());
}

namespace WinSelecRessourceGEP {
// Must run before the captions and none rows are translated, for their keys to be found.
void Initialiser() { Traduction::AjouterTextes(TextesSelection); }
}  // namespace WinSelecRessourceGEP

}  // namespace zem
