/*
 * Turns the subjects of a choice into printable lines. Matieres picks the numbers and puts them in
 * order; ConstruireLignes reads each record and composes its texts, while NombreMatieres only
 * takes the size of that same choice. The sort column is kept in WinTri's shared state and read
 * anew at each call.
 */
#include "print/lists/WinImpStructureMatiereListe.h"

#include <algorithm>

#include "app/noyau/WinAffichage.h"
#include "framework/Format.h"
#include "model/UniteTable.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "store/Xi.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinTri.h"

namespace zem::WinImpStructureMatiereListe {

namespace {

using LignesImpression::Coupe;
// Names the same list to WinAffichage for the selection and to WinAffFamille for the family shown.
constexpr std::uint8_t ListeMatieres = 1;

// The subjects of a choice, the default one left out, in the print's
// order: its sort column's key, then label and code.
std::vector<std::uint32_t> Matieres(std::uint8_t choix,
                                    const std::function<std::vector<std::uint32_t>()>& selection) {
  std::vector<std::uint32_t> v;
  TUniteTable& u = WinMatiere::Unite();
  if (!u.Handle()) return v;
  const std::uint32_t parDefaut = u.NumeroParDefaut();
  // Read through the label and code index, this order is the base that the sort below keeps
  // between equal keys.
  std::vector<std::uint32_t> parNom;
  for (Xi::TCurseurXi c(u.Handle(), WinMatiere::IndexLibelleCode); c.Suivant();)
    if (c.Numero() != parDefaut) parNom.push_back(c.Numero());
  // Walks parNom and not the selection: the name order is kept, a number selected twice comes
  // once, and the default subject stays out even if selected.
  if (choix == 2) {
    const std::vector<std::uint32_t> s = selection ? selection() : std::vector<std::uint32_t>{};
    for (const std::uint32_t m : parNom)
      if (std::find(s.begin(), s.end(), m) != s.end()) v.push_back(m);
  } else {
    for (const std::uint32_t m : parNom) {
      const TMatiere* r = WinMatiere::Unite().Vue().Si(m);
      if (r && (choix == 0 || r->EstExtraite)) v.push_back(m);
    }
  }
  const std::uint8_t tri = ColonneTri();
  // Keys are computed once per subject, before sorting. With keys 2, 1, 2 for subjects A, B, C in
  // name order, the result is B, A, C.
  std::vector<std::pair<std::int32_t, std::uint32_t>> cles;
  cles.reserve(v.size());
  for (const std::uint32_t m : v) cles.push_back({WinTri::CalculerCleTriMatiere(m, tri), m});
  // Stable: equal keys keep the name order.
  std::stable_sort(cles.begin(), cles.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = cles[i].second;
  return v;
}

}  // namespace

// ColCouleur has no case although IndiceDessine accepts it: its value is the line's Couleur, not a
// text.
const std::string& TLigneImpMatiere::Texte(std::uint8_t indice) const {
  static const std::string vide;
  switch (indice) {
    case ColCode: return Code;
    case ColLibelle: return Libelle;
    case ColDiscipline: return Discipline;
    case ColEffectifParGroupe: return EffectifParGroupe;
    case ColFamille: return Famille;
    default: return vide;
  }
}

std::uint8_t IndiceDessine(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneMatiere(nom);
  return i >= ColCouleur && i <= ColFamille ? i : 0;
}

bool EstObligatoire(std::string_view nom) {
  const std::uint8_t i = WinColon::IndiceColonneMatiere(nom);
  return i == ColCode || i == ColLibelle;
}

// An index past ColFamille falls back to the label; 0 passes and goes to the key computation as it
// is.
std::uint8_t ColonneTri() {
  const std::uint8_t c = WinTri::Etat().Reglages.Matieres[1];
  return c <= ColFamille ? c : ColLibelle;
}

void DefinirColonneTri(std::uint8_t indice) {
  WinTri::Etat().Reglages.Matieres[1] = indice;
  WinTri::Etat().MatieresATrier = true;
}

// Copies the window's selection, whose positions start at 1.
std::vector<std::uint32_t> Selectionnees() {
  std::vector<std::uint32_t> v;
  const TListeNumeros& s = WinAffichage::InfosListe(ListeMatieres).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
  return v;
}

// `groupe` serves only to find the family shown. The result counts the lines added by this call,
// whatever the container held before.
std::uint32_t ConstruireLignes(std::uint8_t choix, std::uint8_t groupe, TLignesImpMatiere& lignes,
                               std::function<std::vector<std::uint32_t>()> selection) {
  const std::uint32_t famille = WinAffFamille::FamilleAffichee(groupe, ListeMatieres);
  std::uint32_t compteur = 0;
  for (const std::uint32_t m : Matieres(choix, selection)) {
    const TMatiere* r = WinMatiere::Unite().Vue().Si(m);
    if (!r) continue;
    TLigneImpMatiere& l = lignes.Ajouter();
    // Raised after the record test, so the numbers printed have no gaps.
    l.Compteur = ++compteur;
    l.Couleur = r->CouleurMatiere;
    l.Code = r->Code.str();
    l.Libelle = r->Libelle.str();
    l.Discipline = Coupe(WinDiscipline::NomEtLibelleDiscipline(r->Discipline, " "), 8);
    // A size of 0 prints as "-", while 24 prints as "24".
    l.EffectifParGroupe = r->EffectifParGroupe != 0 ? Coupe(IntToStr(r->EffectifParGroupe), 6) : "-";
    // Family 0 means that none is shown, and the column stays empty.
    l.Famille = famille != 0 ? Coupe(WinAffFamille::NomSousFamilleDeLElement(famille, m), 9) : std::string();
  }
  return compteur;
}

std::uint32_t NombreMatieres(std::uint8_t choix, std::function<std::vector<std::uint32_t>()> selection) {
  return static_cast<std::uint32_t>(Matieres(choix, selection).size());
}

}  // namespace zem::WinImpStructureMatiereListe
